#ifndef RECORDROWWINDOW_H
#define RECORDROWWINDOW_H

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

class QTableWidget;
class QWidget;

// The rows of a viewer's record list that have a widget, kept to the view
// and a few rows around it: a list of a real backup holds far more records
// than widgets can be afforded for. Walks start where the user looks; rows
// that leave the view give their widget back (the record's cached pointer
// is reset, as for a row never built) into a pool, and a row that comes
// into view takes one from there and binds its record to it, so a scroll
// step neither makes nor polishes widgets. What a row shows besides its
// record (tick, highlight, hidden state) lives in the records, the viewer
// and the table. It also keeps the tick counts of the selection report, so
// a tick does not count every record again.
class RecordRowWindow
{
public:
    // How the viewer's rows are reached, by table row.
    struct Rows
    {
        std::function<int()> count;
        // The core has a record there; an empty place is no record.
        std::function<bool(int)> isPlace;
        // The row widget cached on the record, or null.
        std::function<QWidget*(int)> widget;
        // Builds the row's widget (or binds the record to Reused()), places
        // it in column 0 and caches it.
        std::function<void(int)> build;
        // Resets the record's cached pointer (the widget goes with the cell).
        std::function<void(int)> forget;
        // Whether the record matches what the list shows now.
        std::function<bool(int)> matches;
        std::function<bool(int)> checked;
        // Shows the record's tick on the row's widget.
        std::function<void(int)> showTick;
    };

    // More row widgets than a viewer ever has at once: a walk keeps only the
    // view and its margins built.
    static constexpr int MAX_ROW_WIDGETS = 160;
    // Shown rows kept built above and below the view.
    static constexpr int VIEW_MARGIN = 4;

    // Without a list it is only a placeholder, replaced before any walk.
    explicit RecordRowWindow(QTableWidget* list);
    ~RecordRowWindow();
    RecordRowWindow(RecordRowWindow&&) noexcept;
    RecordRowWindow& operator=(RecordRowWindow&&) noexcept;
    void SetRows(Rows rows);

    // A widget a row gave back, for build to bind its record to, or null
    // when none is free (build then makes one).
    template <class Row>
    Row* Reused()
    {
        return static_cast<Row*>(TakeFree());
    }

    // Every row gives its widget back and every record it gave one forgets
    // it: the viewer is going, and a later viewer on the same records
    // must not find widgets that are gone.
    void ReleaseAll();

    // The first shown row at the top of the view, or -1 when none is shown.
    int TopRow() const;

    // The lazy walk: the shown rows from VIEW_MARGIN above row nStart to
    // VIEW_MARGIN below the view get a widget; every visited row that is
    // not hidden yet is shown or hidden by matches (a hidden row is shown
    // again only by ShowMatches). A jump thus shows no blank rows. While
    // bClickFirst is set the first shown row visited is clicked (clearing
    // it) unless bMayClick is false. Rows outside the visited ones give
    // their widgets back. Returns whether any visited row matched.
    bool Walk(int nStart, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click);

    // The list for strFilter, whose test is matches: a filter other than the
    // one shown last first sets the hidden state of every row (ShowMatches);
    // then the walk runs from the row at the top of the view.
    bool Fill(const QString& strFilter, std::function<bool(int)> matches, bool& bClickFirst, bool bMayClick,
              const std::function<void(int)>& click);

    // Every row shown or hidden by matches, in one pass and without
    // laying out the list per row. Returns whether any row is shown.
    bool ShowMatches();

    // Tick counts for the selection report.
    void Ticked(bool bBefore, bool bAfter);
    // Every record was just ticked or unticked: the built rows, which are
    // the view and its margins, show it now; rows built later take it from
    // their records.
    void AllTicked(bool bChecked);
    // The report for the kept counts (counted once, on first use).
    quint64 SelectionReport();

private:
    void SetMatches(std::function<bool(int)> matches);
    bool Place(int nRow, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click);
    void ReleaseOutside(int nFirst, int nLast);
    void Release(int nRow);
    QWidget* TakeFree();
    void Count();
    void ShowTickIfStale(int nRow);

    QTableWidget* m_pList;
    Rows m_rows;
    class Pool;
    std::unique_ptr<Pool> m_pPool;
    // Row -> the select-all round whose tick its widget shows.
    std::map<int, unsigned> m_mapBuilt;
    unsigned m_nTickRound = 0;
    QString m_strFilter;
    bool m_bCounted = false;
    qint64 m_nTotal = 0;
    qint64 m_nChecked = 0;
};

#endif // RECORDROWWINDOW_H
