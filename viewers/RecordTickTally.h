#ifndef RECORDTICKTALLY_H
#define RECORDTICKTALLY_H

#include <QtGlobal>

#include <functional>

// How many of a list's records there are and how many are ticked, for the
// selection report a viewer sends after a tick. The records are counted
// once, for the first report, and then followed tick by tick, so a tick in
// a long list does not count every record again. It holds no widgets and
// no ticks: those live in the records.
class RecordTickTally
{
public:
    // How the records are reached, by index.
    struct Records
    {
        std::function<int()> count;
        // The core has a record there; an empty place counts neither way.
        std::function<bool(int)> isPlace;
        std::function<bool(int)> checked;
    };

    explicit RecordTickTally(Records records);

    // One record's tick went from bBefore to bAfter.
    void Ticked(bool bBefore, bool bAfter);
    // Every record was just ticked or unticked.
    void AllTicked(bool bChecked);
    // MSG_SELECT_ALL when every record is ticked (so also when there are
    // none), MSG_SELECT_NONE when none is, else MSG_SELECT_PARTIAL.
    quint64 SelectionReport();

private:
    void Count();

    Records m_records;
    bool m_bCounted = false;
    qint64 m_nTotal = 0;
    qint64 m_nChecked = 0;
};

#endif // RECORDTICKTALLY_H
