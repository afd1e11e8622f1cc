#ifndef RECORDLISTROWS_H
#define RECORDLISTROWS_H

#include <functional>
#include <map>
#include <vector>

#include "RecordRowBinding.h"
#include "RowWidgetPool.h"

class QTableWidget;
class QWidget;

// The rows of a viewer's record list that have a widget, kept to the view
// and a few rows around it: a list of a real backup holds far more records
// than widgets can be afforded for. The table holds one row per record
// shown (RecordRowBinding): a search binds the rows to its matches, so
// hiding and showing cost the rows in view. Walks start where the user
// looks; rows that leave the view give their widget back (the record's
// cached pointer is reset, as for a row never built) into a RowWidgetPool,
// and a row that comes into view takes one from there and binds its record
// to it. What a row shows besides its record (tick, highlight) lives in the
// records and the viewer.
class RecordListRows
{
public:
    // How the viewer's records are reached, by record index; build and
    // forget also get the table row that shows the record.
    struct Rows
    {
        // Records in the core's list.
        std::function<int()> count;
        // The core has a record there; an empty place is no record.
        std::function<bool(int)> isPlace;
        // The row widget cached on the record, or null.
        std::function<QWidget*(int)> widget;
        // Builds the record's widget (or binds the record to Reused()),
        // places it in column 0 of the row and caches it.
        std::function<void(int nRecord, int nRow)> build;
        // Resets the record's cached pointer (the widget goes with the cell).
        std::function<void(int nRecord, int nRow)> forget;
        // Whether the record shows in the whole list (it is asked only
        // while every record has its row).
        std::function<bool(int)> matches;
        // Shows the record's tick on its row's widget (the record has one).
        std::function<void(int nRecord)> showTick;
    };

    // Shown rows kept built above and below the view.
    static constexpr int VIEW_MARGIN = 4;
    // Shown rows a walk builds from where it starts, however short the view.
    static constexpr int MIN_ROWS_PER_WALK = 20;

    // list is the viewer's table; its rows follow BindAll and Bind.
    RecordListRows(QTableWidget* list, Rows rows);

    // A widget a row gave back, for build to bind its record to, or null
    // when none is free (build then makes one).
    template <class Row>
    Row* Reused()
    {
        return static_cast<Row*>(m_pool.Take());
    }

    // Every row gives its widget back and every record it gave one forgets
    // it: the viewer is going, and a later viewer on the same records
    // must not find widgets that are gone.
    void ReleaseAll();

    // The table gets a row per record (row n shows record n); records that
    // do not show are hidden as walks reach them.
    void BindAll();
    // The table gets a row per record of shown (ascending), which all show.
    // The built rows give their widgets back; the table's current row
    // stays on its record (waiting on the next shown one while its record
    // is not shown). Walks started meanwhile (the scroll bar clamping) do
    // nothing: the caller walks after it.
    void Bind(std::vector<int> shown);
    // The record table row nRow shows, or -1.
    int RecordAt(int nRow) const;
    // The table row that shows nRecord, or -1.
    int RowOf(int nRecord) const;

    // The first shown row at the top of the view, or -1 when none is shown.
    int TopRow() const;
    // The most rows a walk keeps built for list's view as it is now: the
    // view and VIEW_MARGIN above and below, MIN_ROWS_PER_WALK below its
    // start at least.
    static int RowsKept(const QTableWidget* list);

    // The lazy walk: the shown rows from VIEW_MARGIN above row nStart to
    // VIEW_MARGIN below the view (MIN_ROWS_PER_WALK at least) get a widget;
    // while every record has its row, a visited row whose record does not
    // show is hidden. A jump thus shows no blank rows. While bClickFirst is set the
    // first shown row visited is clicked (clearing it; click gets the table
    // row) unless bMayClick is false. Rows outside the visited ones give
    // their widgets back. Returns whether any visited row is shown.
    bool Walk(int nStart, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click);
    // The walk from the row at the top of the view.
    bool Fill(bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click);

    // Every record was just ticked or unticked: the built rows, which are
    // the view and its margins, show it now; rows built later take it from
    // their records.
    void ShowAllTicks();

private:
    // Whether a visited row shows; one that does not is hidden.
    bool Shows(int nRow);
    void Place(int nRow, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click);
    void ReleaseOutside(int nFirst, int nLast);
    void Release(int nRow);
    void ShowTickIfStale(int nRow);

    QTableWidget* m_pList;
    Rows m_rows;
    RecordRowBinding m_binding;
    RowWidgetPool m_pool;
    // Row -> the select-all round whose tick its widget shows.
    std::map<int, unsigned> m_mapBuilt;
    // The record of the table's current row, kept while it is not shown
    // (the current row waits on the next shown one meanwhile).
    int m_nCurrentRecord = -1;
    bool m_bCurrentSelected = false;
    // A binding under way: walks wait for the one after it.
    bool m_bBinding = false;
    // Rows a walk hid while every record has its row.
    std::vector<int> m_vecHidden;
    unsigned m_nTickRound = 0;
};

#endif // RECORDLISTROWS_H
