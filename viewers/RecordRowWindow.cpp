#include "RecordRowWindow.h"

#include <QHeaderView>
#include <QTableWidget>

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

RecordRowWindow::RecordRowWindow(QTableWidget* list) : m_pList(list)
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

bool RecordRowWindow::Place(int nRow, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click,
                            int& nCreated)
{
    const bool bPlace = m_rows.isPlace(nRow);
    if (bPlace && !m_rows.widget(nRow)) {
        m_rows.build(nRow);
        m_mapBuilt[nRow] = m_nTickRound;
        ++nCreated;
    } else if (bPlace) {
        ShowTickIfStale(nRow);
    }
    const bool bMatch = bPlace && m_rows.matches(nRow);
    if (m_pList->isRowHidden(nRow) == bMatch)
        m_pList->setRowHidden(nRow, !bMatch);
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
    int nTop = -1;
    int nBottom = -1;
    {
        HeaderBatch batch(m_pList);
        int nCreated = 0;
        // From a page above, so that scrolling back up finds rows too.
        for (int row = qMax(nStart - MAX_ROWS_PER_FILL, 0); row < nCount && nCreated < MAX_ROWS_PER_FILL; ++row)
            bAnyMatch |= Place(row, bClickFirst, bMayClick, click, nCreated);

        // The rows on screen, as many as the viewport holds.
        const int nRowHeight = qMax(1, m_pList->verticalHeader()->defaultSectionSize());
        const int nPerView = m_pList->viewport()->height() / nRowHeight + 1;
        nTop = TopRow();
        int nShown = 0;
        for (int row = qMax(nTop, 0); nTop >= 0 && row < nCount && nShown < nPerView; ++row) {
            if (m_pList->isRowHidden(row))
                continue;
            if (Place(row, bClickFirst, bMayClick, click, nCreated)) {
                bAnyMatch = true;
                ++nShown;
            }
            nBottom = row;
        }
    }
    ReleaseFar(nTop < 0 ? 0 : nTop, nBottom < 0 ? nTop : nBottom);
    return bAnyMatch;
}

void RecordRowWindow::ReleaseFar(int nTop, int nBottom)
{
    while (int(m_mapBuilt.size()) > MAX_ROW_WIDGETS) {
        const int nFirst = m_mapBuilt.begin()->first;
        const int nLast = m_mapBuilt.rbegin()->first;
        const int nRow = nTop - nFirst >= nLast - nBottom ? nFirst : nLast;
        if (nRow >= nTop && nRow <= nBottom)
            break;
        m_rows.forget(nRow);
        // The table deletes the widget once control is back in the event
        // loop: it may be the sender of what led here.
        m_pList->removeCellWidget(nRow, 0);
        m_mapBuilt.erase(nRow);
    }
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
    // A list short enough to keep every widget may never walk again.
    const bool bAll = m_rows.count() <= MAX_ROW_WIDGETS;
    const int nTop = qMax(TopRow(), 0);
    const int nRowHeight = qMax(1, m_pList->verticalHeader()->defaultSectionSize());
    const int nNear = 2 * (m_pList->viewport()->height() / nRowHeight + 1);
    for (auto& built : m_mapBuilt) {
        if (bAll || (built.first >= nTop - nNear && built.first <= nTop + 2 * nNear))
            ShowTickIfStale(built.first);
    }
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
