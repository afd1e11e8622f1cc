#ifndef SCANRECORDSELECTION_H
#define SCANRECORDSELECTION_H

#include <Qt>
#include <QVector>
#include <QtGlobal>

class IDataApplication;
class IDataMedia;
class IDataScanResult;
struct ScanCategoryRow;

// Which records, calls and files of a scan result are ticked. It holds no
// widgets: the scan page calls it when a box is clicked and shows on its
// boxes what it answers, as a view does with its selection model. The
// ticks themselves live in the scan result.
class ScanRecordSelection
{
public:
    // The order in which a record and its messages are ticked.
    enum RecordOrder
    {
        MESSAGES_FIRST, // each message, then its record: a category box's click
        RECORD_FIRST    // the record, then its messages: every application at once
    };

    // The select-all box over the category boxes: clear while nothing is
    // ticked, ticked when the states add up to every enabled box ticked,
    // partly ticked otherwise. A disabled box counts only with its state.
    class Tally
    {
    public:
        void Add(int nState, bool bEnabled)
        {
            if (bEnabled)
                ++m_nEnabled;
            m_nStateSum += nState;
        }
        Qt::CheckState State() const;

    private:
        qint64 m_nEnabled = 0;
        qint64 m_nStateSum = 0;
    };

    ScanRecordSelection() = default;

    void SetScanResult(IDataScanResult* pResult) { m_pResult = pResult; }
    IDataScanResult* ScanResult() const { return m_pResult; }

    // The entry a row of records stands for, counts and ticks: the first of
    // its type with records (for the Viber call table, with calls); null
    // when there is none or no scan result.
    IDataApplication* RowEntry(const ScanCategoryRow& row) const;
    // The same by type: the first entry with records, or with calls.
    IDataApplication* FirstEntryWithRecords(int nType, bool bCalls) const;
    // The first entry of an application type, records or not.
    IDataApplication* FirstEntryOfType(int nType) const;
    // Every entry of an application type, in scan order.
    QVector<IDataApplication*> EntriesOfType(int nType) const;
    // The same over the media entries of a kind: the first with files, the
    // first at all, and every one in scan order.
    IDataMedia* FirstMediaWithFiles(int nKind) const;
    IDataMedia* FirstMediaOfKind(int nKind) const;
    QVector<IDataMedia*> MediaOfKind(int nKind) const;
    static quint64 ViberCallCount(IDataApplication* pApp);

    // What a category box stands for, ticked or cleared: its entry's
    // records, the calls of every Viber entry or the files of every media
    // entry of its kind.
    void SelectCategory(const ScanCategoryRow& row, bool check);
    // Every record of the entry with its messages and their attachments.
    static void SelectRecords(IDataApplication* pApp, bool check, RecordOrder eOrder = MESSAGES_FIRST);
    // The records of every application entry, each record before its
    // messages.
    void SelectAllApplications(bool check);
    // Every file of every media entry of the kind.
    void SelectMedia(int nKind, bool check);
    // Every call of every entry of the type.
    void SelectCalls(int nType, bool check);
    // Where an application's attachments have no box of their own, they
    // are restored with it: ticked while the application is chosen.
    void FollowAttachments(const ScanCategoryRow& app, bool bAppChosen);

private:
    IDataScanResult* m_pResult = nullptr;
};

#endif // SCANRECORDSELECTION_H
