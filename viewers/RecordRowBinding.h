#ifndef RECORDROWBINDING_H
#define RECORDROWBINDING_H

#include <vector>

// Which record each table row of a list shows: every record in order (row n
// shows record n), or the records a search kept, in ascending order. A
// list thus holds only as many table rows as it shows, and a filter costs
// the rows in view instead of a hidden flag per record.
class RecordRowBinding
{
public:
    void BindAll(int nCount);
    // records must be ascending.
    void Bind(std::vector<int> records);

    bool IsAll() const { return m_bAll; }
    int Rows() const;
    // The record row nRow shows, or -1 outside the list.
    int RecordAt(int nRow) const;
    // The row that shows nRecord, or -1 when none does.
    int RowOf(int nRecord) const;
    // The first row that shows nRecord or a later record; Rows() when none.
    int RowFrom(int nRecord) const;

private:
    bool m_bAll = true;
    int m_nAll = 0;
    std::vector<int> m_records;
};

#endif // RECORDROWBINDING_H
