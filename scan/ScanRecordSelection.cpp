/*
 * Looks up entries of a scan result by type and writes ticks straight into the records, messages,
 * attachments, files and calls it reaches. The lookups by type run through one template walk,
 * FindOfType, which serves application and media lists alike through a pair of member pointers.
 * The Select methods build on those lookups and keep no state of their own, so a later query sees
 * whatever the result holds by then. Without a scan result lookups answer null or an empty list,
 * and selecting does nothing.
 */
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


// Each box adds its Qt::CheckState value: 0 clear, 1 partial, 2 ticked. Three enabled boxes with
// two ticked and one clear give 4 against a full sum of 6, so the answer is partly ticked.
Qt::CheckState ScanRecordSelection::Tally::State() const
{
    // This test has to come first: with no box added, 0 would also equal 2 * 0 and the answer
    // would be Checked.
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

namespace {

// One list of a scan result: its application entries or its media entries.
template <class Entry>
struct EntryList
{
    // Called through the interface pointer, so the calls still dispatch to the result's own
    // overrides.
    quint64 (IDataScanResult::*count)();
    Entry* (IDataScanResult::*at)(quint64);
};
const EntryList<IDataApplication> kApplications = { &IDataScanResult::GetApplicationCount, &IDataScanResult::GetApplication };
const EntryList<IDataMedia> kMedia = { &IDataScanResult::GetMediaCount, &IDataScanResult::GetMedia };

// The entries of the list whose type is nType, in scan order, each offered
// to accept until it takes one; that one, or null.
template <class Entry, class Accept>
Entry* FindOfType(IDataScanResult* pResult, const EntryList<Entry>& list, int nType, Accept accept)
{
    if (!pResult)
        return nullptr;
    // The count is asked again on each round, so entries that a running scan publishes during the
    // walk are reached too.
    for (quint64 i = 0; i < (pResult->*list.count)(); ++i) {
        Entry* pEntry = (pResult->*list.at)(i);
        // The null test covers a result cleared between the count and the fetch. Accept runs last,
        // so the predicates may use the entry without testing it.
        if (pEntry && pEntry->GetType() == nType && accept(pEntry))
            return pEntry;
    }
    return nullptr;
}

template <class Entry>
Entry* FirstOfType(IDataScanResult* pResult, const EntryList<Entry>& list, int nType)
{
    return FindOfType(pResult, list, nType, [](Entry*) { return true; });
}

// The vector holds plain pointers into the scan result and passes on no ownership.
template <class Entry>
QVector<Entry*> AllOfType(IDataScanResult* pResult, const EntryList<Entry>& list, int nType)
{
    QVector<Entry*> entries;
    // Taking none, the lookup passes every entry of the type.
    FindOfType(pResult, list, nType, [&entries](Entry* pEntry) {
        entries.append(pEntry);
        return false;
    });
    return entries;
}

} // namespace

IDataApplication* ScanRecordSelection::FirstEntryWithRecords(int nType, bool bCalls) const
{
    // Entries without content are passed over: if the first Viber entry has 0 calls and the second
    // 12, a lookup with bCalls answers the second.
    return FindOfType(m_pResult, kApplications, nType, [bCalls](IDataApplication* pApp) {
        return (bCalls ? ViberCallCount(pApp) : pApp->GetRecordCount()) != 0;
    });
}

IDataApplication* ScanRecordSelection::FirstEntryOfType(int nType) const
{
    return FirstOfType(m_pResult, kApplications, nType);
}

QVector<IDataApplication*> ScanRecordSelection::EntriesOfType(int nType) const
{
    return AllOfType(m_pResult, kApplications, nType);
}

IDataMedia* ScanRecordSelection::FirstMediaWithFiles(int nKind) const
{
    return FindOfType(m_pResult, kMedia, nKind, [](IDataMedia* pMedia) { return pMedia->GetFileCount() != 0; });
}

IDataMedia* ScanRecordSelection::FirstMediaOfKind(int nKind) const
{
    return FirstOfType(m_pResult, kMedia, nKind);
}

QVector<IDataMedia*> ScanRecordSelection::MediaOfKind(int nKind) const
{
    return AllOfType(m_pResult, kMedia, nKind);
}

quint64 ScanRecordSelection::ViberCallCount(IDataApplication* pApp)
{
    // An entry may have no call list at all, which counts the same as an empty one.
    const std::vector<SViberCallRecord>* pCalls = pApp->GetViberCalls();
    return pCalls ? pCalls->size() : 0;
}

void ScanRecordSelection::SelectCategory(const ScanCategoryRow& row, bool check)
{
    switch (row.eData) {
    case SCAN_DATA_RECORDS:
        // Only the one entry the row stands for is ticked, unlike calls and media below, where
        // every entry of the type is. RowEntry may answer null, which SelectRecords accepts.
        SelectRecords(RowEntry(row), check);
        break;
    case SCAN_DATA_VIBER_CALLS:
        // Every Viber entry's calls, not only the first entry's.
        SelectCalls(row.nType, check);
        break;
    case SCAN_DATA_MEDIA:
        SelectMedia(row.nType, check);
        break;
    // Rows of these two kinds change no tick here.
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
        // Exactly one of the two eOrder tests holds, so each record is set once, either before or
        // after its messages.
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
    // Entries are passed on untested because SelectRecords returns at once on null.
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
            // The loop needs the reference: a copy of the call would take the tick and leave the
            // entry's list unchanged.
            for (SViberCallRecord& call : *pCalls)
                call.m_bChecked = check;
        }
    }
}

void ScanRecordSelection::FollowAttachments(const ScanCategoryRow& app, bool bAppChosen)
{
    // A row id of 0 means the application has no attachments. Whether the attachment row has a box
    // on the page is not tested here, so the caller must decide when to call this.
    if (app.nAttachmentRow)
        SelectMedia(app.nAttachmentKind, bAppChosen);
}
