#ifndef RECORDROWWINDOW_H
#define RECORDROWWINDOW_H

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>

class QTableWidget;
class QWidget;

// The rows of a viewer's record list that have a widget, kept near the
// view: a list of a real backup holds far more records than widgets can be
// afforded for. Walks start where the user looks, rows far from the view
// give their widget back (the record's cached pointer is reset, as for a
// row never built) and get a new one when they come back; what a row shows
// besides its record (tick, highlight, hidden state) lives in the records,
// the viewer and the table. It also keeps the tick counts of the selection
// report, so a tick does not count every record again.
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
        // Builds the row's widget, places it in column 0 and caches it.
        std::function<void(int)> build;
        // Resets the record's cached pointer (the widget goes with the cell).
        std::function<void(int)> forget;
        // Whether the record matches what the list shows now.
        std::function<bool(int)> matches;
        std::function<bool(int)> checked;
        // Shows the record's tick on the row's widget.
        std::function<void(int)> showTick;
    };

    // More widgets than this and the rows farthest from the view lose theirs.
    static constexpr int MAX_ROW_WIDGETS = 160;

    explicit RecordRowWindow(QTableWidget* list);
    void SetRows(Rows rows);

    // The first shown row at the top of the view, or -1 when none is shown.
    int TopRow() const;

    // The lazy walk: from a page above row nStart on, rows without a widget
    // get one, at most a page of them (rows that have one do not count);
    // every visited row is shown or hidden by matches. The rows on screen
    // then get their widgets too, so a jump shows no blank rows. While bClickFirst is set
    // the first shown row visited is clicked (clearing it) unless bMayClick
    // is false. Rows far from the view give their widgets back. Returns
    // whether any visited row matched.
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
    // Every record was just ticked or unticked: the widgets on and near the
    // screen show it now, the others when a walk next reaches them (a
    // widget off screen comes into view by a scroll, which walks); a list
    // short enough to keep every widget shows it on all of them.
    void AllTicked(bool bChecked);
    // The report for the kept counts (counted once, on first use).
    quint64 SelectionReport();

private:
    void SetMatches(std::function<bool(int)> matches);
    bool Place(int nRow, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click, int& nCreated);
    void ReleaseFar(int nTop, int nBottom);
    void Count();
    void ShowTickIfStale(int nRow);

    QTableWidget* m_pList;
    Rows m_rows;
    // Row -> the select-all round whose tick its widget shows.
    std::map<int, unsigned> m_mapBuilt;
    unsigned m_nTickRound = 0;
    QString m_strFilter;
    bool m_bCounted = false;
    qint64 m_nTotal = 0;
    qint64 m_nChecked = 0;
};

#endif // RECORDROWWINDOW_H
