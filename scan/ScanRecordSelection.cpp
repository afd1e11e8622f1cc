#include "ScanRecordSelection.h"

#include "ScanCategoryTable.h"
#include "contract/IDataApplication.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataMedia.h"
#include "contract/IDataMediaFile.h"
#include "contract/IDataMessage.h"
#include "contract/IDataRecord.h"
#include "contract/IDataScanResult.h"
#include "contract/SViberCallRecord.h"


Qt::CheckState ScanRecordSelection::Tally::State() const
{
    if (m_nStateSum == 0)
        return Qt::Unchecked;
    if (m_nStateSum == 2 * m_nEnabled)
        return Qt::Checked;
    return Qt::PartiallyChecked;
}

IDataApplication* ScanRecordSelection::RowEntry(const ScanCategoryRow& row) const
{
    return FirstEntryWithRecords(row.nType, row.eData == SCAN_DATA_VIBER_CALLS);
}

template <class Accept>
IDataApplication* ScanRecordSelection::FindEntry(int nType, Accept accept) const
{
    if (!m_pResult)
        return nullptr;
    for (quint64 i = 0; i < m_pResult->GetApplicationCount(); ++i) {
        IDataApplication* pApp = m_pResult->GetApplication(i);
        if (pApp && pApp->GetType() == nType && accept(pApp))
            return pApp;
    }
    return nullptr;
}

template <class Accept>
IDataMedia* ScanRecordSelection::FindMedia(int nKind, Accept accept) const
{
    if (!m_pResult)
        return nullptr;
    for (quint64 i = 0; i < m_pResult->GetMediaCount(); ++i) {
        IDataMedia* pMedia = m_pResult->GetMedia(i);
        if (pMedia && pMedia->GetType() == nKind && accept(pMedia))
            return pMedia;
    }
    return nullptr;
}

IDataApplication* ScanRecordSelection::FirstEntryWithRecords(int nType, bool bCalls) const
{
    return FindEntry(nType, [bCalls](IDataApplication* pApp) {
        return (bCalls ? ViberCallCount(pApp) : pApp->GetRecordCount()) != 0;
    });
}

IDataApplication* ScanRecordSelection::FirstEntryOfType(int nType) const
{
    return FindEntry(nType, [](IDataApplication*) { return true; });
}

QVector<IDataApplication*> ScanRecordSelection::EntriesOfType(int nType) const
{
    QVector<IDataApplication*> entries;
    // Taking none, the lookup passes every entry of the type.
    FindEntry(nType, [&entries](IDataApplication* pApp) {
        entries.append(pApp);
        return false;
    });
    return entries;
}

IDataMedia* ScanRecordSelection::FirstMediaWithFiles(int nKind) const
{
    return FindMedia(nKind, [](IDataMedia* pMedia) { return pMedia->GetFileCount() != 0; });
}

IDataMedia* ScanRecordSelection::FirstMediaOfKind(int nKind) const
{
    return FindMedia(nKind, [](IDataMedia*) { return true; });
}

QVector<IDataMedia*> ScanRecordSelection::MediaOfKind(int nKind) const
{
    QVector<IDataMedia*> media;
    FindMedia(nKind, [&media](IDataMedia* pMedia) {
        media.append(pMedia);
        return false;
    });
    return media;
}

quint64 ScanRecordSelection::ViberCallCount(IDataApplication* pApp)
{
    const std::vector<SViberCallRecord>* pCalls = pApp->GetViberCalls();
    return pCalls ? pCalls->size() : 0;
}

void ScanRecordSelection::SelectCategory(const ScanCategoryRow& row, bool check)
{
    switch (row.eData) {
    case SCAN_DATA_RECORDS:
        SelectRecords(RowEntry(row), check);
        break;
    case SCAN_DATA_VIBER_CALLS:
        // Every Viber entry's calls, not only the first entry's.
        SelectCalls(row.nType, check);
        break;
    case SCAN_DATA_MEDIA:
        SelectMedia(row.nType, check);
        break;
    case SCAN_DATA_NONE:
    case SCAN_DATA_ACCOUNT:
        break;
    }
}

void ScanRecordSelection::SelectRecords(IDataApplication* pApp, bool check, RecordOrder eOrder)
{
    if (!pApp)
        return;
    // One pass: each record with its messages and their attachments, the
    // same ticks a chat viewer's select-all sets.
    const quint64 nRecords = pApp->GetRecordCount();
    for (quint64 i = 0; i < nRecords; ++i) {
        IDataRecord* pRecord = pApp->GetRecord(static_cast<qint64>(i));
        if (!pRecord)
            continue;
        if (eOrder == RECORD_FIRST)
            pRecord->SetChecked(check);
        const quint64 nMessages = pRecord->GetMessageCount();
        for (quint64 j = 0; j < nMessages; ++j) {
            IDataMessage* pMessage = pRecord->GetMessage(static_cast<qint64>(j));
            if (!pMessage)
                continue;
            pMessage->SetChecked(check);
            const quint64 nAttachments = pMessage->GetAttachmentCount();
            for (quint64 a = 0; a < nAttachments; ++a) {
                if (IDataAttachment* pAttachment = pMessage->GetAttachment(static_cast<qint64>(a)))
                    pAttachment->SetChecked(check);
            }
        }
        if (eOrder == MESSAGES_FIRST)
            pRecord->SetChecked(check);
    }
}

void ScanRecordSelection::SelectAllApplications(bool check)
{
    if (!m_pResult)
        return;
    for (quint64 i = 0; i < m_pResult->GetApplicationCount(); ++i)
        SelectRecords(m_pResult->GetApplication(i), check, RECORD_FIRST);
}

void ScanRecordSelection::SelectMedia(int nKind, bool check)
{
    for (IDataMedia* pMedia : MediaOfKind(nKind)) {
        for (quint64 j = 0; j < pMedia->GetFileCount(); ++j) {
            if (IDataMediaFile* pFile = pMedia->GetFile(j))
                pFile->SetChecked(check);
        }
    }
}

void ScanRecordSelection::SelectCalls(int nType, bool check)
{
    for (IDataApplication* pApp : EntriesOfType(nType)) {
        if (std::vector<SViberCallRecord>* pCalls = pApp->GetViberCalls()) {
            for (SViberCallRecord& call : *pCalls)
                call.m_bChecked = check;
        }
    }
}

void ScanRecordSelection::FollowAttachments(const ScanCategoryRow& app, bool bAppChosen)
{
    if (app.nAttachmentRow)
        SelectMedia(app.nAttachmentKind, bAppChosen);
}
