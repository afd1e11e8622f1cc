#include "RecordRowWindow.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QTableWidget>
#include <QVector>

#include <utility>

#include "ViewerContract.h"

namespace {
// Hiding or showing a row resizes its header section, and a header that
// updates itself then works out the place of every section again. With its
// updates off it only marks them, so a pass over many rows costs one
// layout, not one per row.
class HeaderBatch
{
public:
    explicit HeaderBatch(QTableWidget* list)
        : m_pHeader(list->verticalHeader())
        , m_bWasEnabled(m_pHeader->updatesEnabled())
    {
        m_pHeader->setUpdatesEnabled(false);
    }
    ~HeaderBatch() { m_pHeader->setUpdatesEnabled(m_bWasEnabled); }
    HeaderBatch(const HeaderBatch&) = delete;
    HeaderBatch& operator=(const HeaderBatch&) = delete;

private:
    QHeaderView* m_pHeader;
    bool m_bWasEnabled;
};
} // namespace

// The widgets rows gave back, and a guard for every widget the window
// keeps: the table deletes a cell widget it lets go of once control is back
// in the event loop, and by then the widget may show another row.
class RecordRowWindow::Pool : public QObject
{
public:
    explicit Pool(QTableWidget* list) : m_pList(list) {}

    void Keep(QWidget* widget, int nRow)
    {
        if (!m_rowOf.contains(widget))
            widget->installEventFilter(this);
        m_rowOf.insert(widget, nRow);
    }
    void Free(QWidget* widget)
    {
        m_rowOf.insert(widget, -1);
        m_free.append(widget);
    }
    QWidget* Take()
    {
        return m_free.isEmpty() ? nullptr : m_free.takeLast();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        auto it = m_rowOf.find(watched);
        if (it == m_rowOf.end())
            return false;
        // Free, or placed again by a walk: it stays.
        if (it.value() < 0 || m_pList->cellWidget(it.value(), 0) == watched)
            return true;
        // The table let go of it by itself (its rows went): it may go.
        m_rowOf.erase(it);
        return false;
    }

private:
    QTableWidget* m_pList;
    QHash<QObject*, int> m_rowOf;
    QVector<QWidget*> m_free;
};

RecordRowWindow::~RecordRowWindow() = default;
RecordRowWindow::RecordRowWindow(RecordRowWindow&&) noexcept = default;
RecordRowWindow& RecordRowWindow::operator=(RecordRowWindow&&) noexcept = default;

RecordRowWindow::RecordRowWindow(QTableWidget* list)
    : m_pList(list)
    , m_pPool(list ? std::make_unique<Pool>(list) : nullptr)
{
    // No rows until the viewer says how to reach them.
    m_rows.count = [] { return 0; };
    m_rows.isPlace = [](int) { return false; };
    m_rows.widget = [](int) -> QWidget* { return nullptr; };
    m_rows.build = [](int) {};
    m_rows.forget = [](int) {};
    m_rows.matches = [](int) { return false; };
    m_rows.checked = [](int) { return false; };
    m_rows.showTick = [](int) {};
}

void RecordRowWindow::SetRows(Rows rows)
{
    m_rows = std::move(rows);
}

int RecordRowWindow::TopRow() const
{
    return m_pList->rowAt(0);
}

QWidget* RecordRowWindow::TakeFree()
{
    return m_pPool->Take();
}

bool RecordRowWindow::Place(int nRow, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click)
{
    // Walks visit shown rows only.
    const bool bMatch = m_rows.isPlace(nRow) && m_rows.matches(nRow);
    if (!bMatch)
        m_pList->setRowHidden(nRow, true);
    if (bMatch && !m_rows.widget(nRow)) {
        m_rows.build(nRow);
        m_mapBuilt[nRow] = m_nTickRound;
        if (QWidget* widget = m_pList->cellWidget(nRow, 0))
            m_pPool->Keep(widget, nRow);
    } else if (bMatch) {
        ShowTickIfStale(nRow);
    }
    if (bMatch && bClickFirst && bMayClick) {
        bClickFirst = false;
        click(nRow);
    }
    return bMatch;
}

bool RecordRowWindow::Walk(int nStart, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click)
{
    const int nCount = m_rows.count();
    bool bAnyMatch = false;
    int nFirst = nCount;
    int nLast = -1;
    {
        HeaderBatch batch(m_pList);
        // A few shown rows above, so that a step back up finds them built.
        int nFrom = qBound(0, nStart, nCount);
        for (int nAbove = 0; nFrom > 0 && nAbove < VIEW_MARGIN;) {
            --nFrom;
            if (!m_pList->isRowHidden(nFrom))
                ++nAbove;
        }
        // Then as many shown rows as the view holds and a few more, a page
        // at least (a view not laid out yet is small): a step builds the
        // rows it brings in, the first as any later one.
        const int nRowHeight = qMax(1, m_pList->verticalHeader()->defaultSectionSize());
        const int nPerView = m_pList->viewport()->height() / nRowHeight + 1;
        const int nWanted = qMax(nPerView + VIEW_MARGIN, MAX_ROWS_PER_FILL);
        int nBelow = 0;
        for (int row = nFrom; row < nCount && nBelow < nWanted; ++row) {
            if (m_pList->isRowHidden(row))
                continue;
            if (!Place(row, bClickFirst, bMayClick, click))
                continue;
            bAnyMatch = true;
            nFirst = qMin(nFirst, row);
            nLast = row;
            if (row >= nStart)
                ++nBelow;
        }
    }
    ReleaseOutside(nFirst, nLast);
    return bAnyMatch;
}

void RecordRowWindow::ReleaseOutside(int nFirst, int nLast)
{
    while (!m_mapBuilt.empty() && m_mapBuilt.begin()->first < nFirst)
        Release(m_mapBuilt.begin()->first);
    while (!m_mapBuilt.empty() && m_mapBuilt.rbegin()->first > nLast)
        Release(m_mapBuilt.rbegin()->first);
}

void RecordRowWindow::Release(int nRow)
{
    QWidget* widget = m_pList->cellWidget(nRow, 0);
    m_rows.forget(nRow);
    if (widget) {
        m_pPool->Free(widget);
        widget->hide();
    }
    m_pList->removeCellWidget(nRow, 0);
    m_mapBuilt.erase(nRow);
}

void RecordRowWindow::ReleaseAll()
{
    while (!m_mapBuilt.empty())
        Release(m_mapBuilt.begin()->first);
}

void RecordRowWindow::SetMatches(std::function<bool(int)> matches)
{
    m_rows.matches = std::move(matches);
}

bool RecordRowWindow::Fill(const QString& strFilter, std::function<bool(int)> matches, bool& bClickFirst,
                           bool bMayClick, const std::function<void(int)>& click)
{
    SetMatches(std::move(matches));
    if (strFilter != m_strFilter) {
        m_strFilter = strFilter;
        ShowMatches();
    }
    return Walk(qMax(TopRow(), 0), bClickFirst, bMayClick, click);
}

bool RecordRowWindow::ShowMatches()
{
    const int nCount = m_rows.count();
    bool bAnyMatch = false;
    HeaderBatch batch(m_pList);
    for (int row = 0; row < nCount; ++row) {
        // Most rows of a search fail the test: it goes first.
        const bool bMatch = m_rows.matches(row) && m_rows.isPlace(row);
        if (m_pList->isRowHidden(row) == bMatch)
            m_pList->setRowHidden(row, !bMatch);
        bAnyMatch |= bMatch;
    }
    return bAnyMatch;
}

void RecordRowWindow::Count()
{
    const int nCount = m_rows.count();
    m_nTotal = 0;
    m_nChecked = 0;
    for (int row = 0; row < nCount; ++row) {
        if (!m_rows.isPlace(row))
            continue;
        ++m_nTotal;
        m_nChecked += m_rows.checked(row) ? 1 : 0;
    }
    m_bCounted = true;
}

void RecordRowWindow::Ticked(bool bBefore, bool bAfter)
{
    if (m_bCounted && bBefore != bAfter)
        m_nChecked += bAfter ? 1 : -1;
}

void RecordRowWindow::AllTicked(bool bChecked)
{
    if (m_bCounted)
        m_nChecked = bChecked ? m_nTotal : 0;
    ++m_nTickRound;
    // A walk keeps only the rows around the view built.
    for (auto& built : m_mapBuilt)
        ShowTickIfStale(built.first);
}

void RecordRowWindow::ShowTickIfStale(int nRow)
{
    auto it = m_mapBuilt.find(nRow);
    if (it == m_mapBuilt.end() || it->second == m_nTickRound)
        return;
    it->second = m_nTickRound;
    m_rows.showTick(nRow);
}

quint64 RecordRowWindow::SelectionReport()
{
    if (!m_bCounted)
        Count();
    return ::SelectionMessage(quint64(m_nTotal), quint64(m_nChecked));
}
