#include "CApplicationSearchThread.h"

#include "contract/IDataApplication.h"
#include "contract/IDataConversation.h"
#include "contract/IDataMessage.h"
#include "contract/ModuleMessage.h"
#include "contract/VelmoraWindow.h"
#include "OneLineText.h"

CApplicationSearchThread::CApplicationSearchThread(QObject* parent) : QThread(parent)
{
}

void CApplicationSearchThread::SetSearchParams(IDataApplication* pApplication, QString strSearch,
                                               SearchMatchFlag* pResults, qint64 nCount, qint64 nSearchNumber,
                                               void* hWindow)
{
    if (!pApplication || !pResults)
        return;
    m_pApp = pApplication;
    m_strSearch = strSearch;
    m_pResults = pResults;
    m_nCount = nCount;
    m_nSearchNumber = nSearchNumber;
    m_hWindow = hWindow;
}

void CApplicationSearchThread::SetRunning(bool bRunning)
{
    m_bStopRequested = !bRunning;
    m_bRunning = bRunning;
}

bool CApplicationSearchThread::IsRunning()
{
    return m_bRunning && !m_bStopRequested;
}

void CApplicationSearchThread::run()
{
    m_bRunning = true;
    if (!m_pApp || !m_pResults)
        return;
    // The flag array has the length the window counted; a different count
    // means the records are not the ones the flags stand for.
    if (m_nCount < 0 || m_pApp->GetRecordCount() != quint64(m_nCount))
        return;
    for (qint64 i = 0; i < m_nCount; ++i) {
        if (!IsRunning())
            return;
        IDataConversation* conversation = static_cast<IDataConversation*>(m_pApp->GetRecord(i));
        const bool match = MatchConversation(conversation);
        // A miss after a stop may be a walk cut short: its flag stays as it was.
        if (!match && !IsRunning())
            return;
        m_pResults[i].store(match ? 1 : 0);
    }
    if (IsRunning())
        KVTSendMessage(m_hWindow, MSG_SEARCH_DONE, quint64(m_nSearchNumber), 0);
}

bool CApplicationSearchThread::MatchConversation(IDataConversation* pConversation)
{
    // The stop is looked at between messages too: one conversation may hold
    // hundreds of thousands, and the window waits for the stop on the GUI
    // thread.
    return Matches(pConversation, m_strSearch, &m_bStopRequested);
}

bool CApplicationSearchThread::Matches(IDataConversation* pConversation, const QString& strSearch,
                                       const std::atomic<bool>* pStop)
{
    if (!pConversation)
        return false;
    if (strSearch.isEmpty())
        return true;
    // A text is also found as its bubble shows it, with the marks that
    // could reorder it dropped and its controls shown.
    const auto hit = [&strSearch](const QString& text) {
        return text.contains(strSearch, Qt::CaseInsensitive)
               || (!OneLineText::IsCleanLines(text) && OneLineText::Lines(text).contains(strSearch, Qt::CaseInsensitive));
    };
    if (hit(pConversation->GetSearchText3()) || hit(pConversation->GetPhoneNumber())
        || hit(pConversation->GetName()) || hit(pConversation->GetSearchText4())
        || hit(pConversation->GetSearchText1()))
        return true;
    const quint64 count = pConversation->GetMessageCount();
    for (quint64 i = 0; i < count; ++i) {
        if (pStop && pStop->load(std::memory_order_relaxed))
            return false;
        IDataMessage* message = pConversation->GetMessage(qint64(i));
        if (message && hit(message->GetContent()))
            return true;
    }
    return false;
}
