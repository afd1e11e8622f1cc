#include "RecordListRows.h"

#include "CellLayoutAhead.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QTableWidget>

#include <utility>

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

RecordListRows::RecordListRows(QTableWidget* list, Rows rows)
    : m_pList(list)
    , m_rows(std::move(rows))
    , m_pool(list)
{
}

int RecordListRows::TopRow() const
{
    return m_pList->rowAt(0);
}

int RecordListRows::RowsKept(const QTableWidget* list)
{
    const int nRowHeight = qMax(1, list->verticalHeader()->defaultSectionSize());
    const int nPerView = list->viewport()->height() / nRowHeight + 1;
    return VIEW_MARGIN + qMax(nPerView + VIEW_MARGIN, MIN_ROWS_PER_WALK);
}

int RecordListRows::RecordAt(int nRow) const
{
    return m_binding.RecordAt(nRow);
}

int RecordListRows::RowOf(int nRecord) const
{
    return m_binding.RowOf(nRecord);
}

void RecordListRows::BindAll()
{
    ReleaseAll();
    m_binding.BindAll(m_rows.count());
    m_pList->setRowCount(m_binding.Rows());
}

void RecordListRows::Bind(std::vector<int> shown)
{
    // The current row stays on its record; while its record is not shown
    // the current row waits on the next one, and the record is kept.
    const int nCurrentRow = m_pList->currentRow();
    QItemSelectionModel* selection = m_pList->selectionModel();
    // Still waiting: the record is not shown and the current row has not
    // moved off the next one.
    const bool bParked = m_nCurrentRecord >= 0 && RowOf(m_nCurrentRecord) < 0
                         && nCurrentRow == m_binding.RowFrom(m_nCurrentRecord);
    if (!bParked) {
        m_nCurrentRecord = RecordAt(nCurrentRow);
        m_bCurrentSelected = m_nCurrentRecord >= 0 && selection->isRowSelected(nCurrentRow, QModelIndex());
    }
    ReleaseAll();
    if (!m_vecHidden.empty()) {
        HeaderBatch batch(m_pList);
        for (int row : m_vecHidden)
            m_pList->setRowHidden(row, false);
        m_vecHidden.clear();
    }
    m_binding.Bind(std::move(shown));
    {
        // The walk after the binding builds the rows; one the scroll bar
        // would start now would click from rows not laid out yet.
        const QScopedValueRollback<bool> binding(m_bBinding, true);
        m_pList->setRowCount(m_binding.Rows());
        // The scroll range follows the rows now, before a walk asks for
        // the row at the top.
        m_pList->doItemsLayout();
        if (m_nCurrentRecord < 0)
            return;
        // Moving the current row scrolls no list.
        const bool bAutoScroll = m_pList->hasAutoScroll();
        m_pList->setAutoScroll(false);
        const int nRow = RowOf(m_nCurrentRecord);
        if (nRow >= 0) {
            selection->setCurrentIndex(m_pList->model()->index(nRow, 0),
                                       m_bCurrentSelected ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                          : QItemSelectionModel::NoUpdate);
        } else {
            selection->clearSelection();
            const int nNext = m_binding.RowFrom(m_nCurrentRecord);
            if (nNext < m_binding.Rows())
                selection->setCurrentIndex(m_pList->model()->index(nNext, 0), QItemSelectionModel::NoUpdate);
        }
        m_pList->setAutoScroll(bAutoScroll);
    }
}

bool RecordListRows::Shows(int nRow)
{
    const int nRecord = RecordAt(nRow);
    // Bound rows are matches already; in the whole list a visited row that
    // does not show is hidden for good.
    const bool bShown = nRecord >= 0 && m_rows.isPlace(nRecord) && (!m_binding.IsAll() || m_rows.matches(nRecord));
    if (!bShown) {
        m_pList->setRowHidden(nRow, true);
        m_vecHidden.push_back(nRow);
    }
    return bShown;
}

void RecordListRows::Place(int nRow, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click)
{
    const int nRecord = RecordAt(nRow);
    if (!m_rows.widget(nRecord)) {
        m_rows.build(nRecord, nRow);
        m_mapBuilt[nRow] = m_nTickRound;
        if (QWidget* widget = m_pList->cellWidget(nRow, 0)) {
            m_pool.Keep(widget, nRow);
            LayOutCellsAhead(m_pList);
        }
    } else {
        ShowTickIfStale(nRow);
    }
    if (bClickFirst && bMayClick) {
        bClickFirst = false;
        click(nRow);
    }
}

bool RecordListRows::Walk(int nStart, bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click)
{
    if (m_bBinding)
        return true;
    const int nCount = m_binding.Rows();
    std::vector<int> vecKept;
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
        const int nWanted = RowsKept(m_pList) - VIEW_MARGIN;
        int nBelow = 0;
        for (int row = nFrom; row < nCount && nBelow < nWanted; ++row) {
            if (m_pList->isRowHidden(row) || !Shows(row))
                continue;
            vecKept.push_back(row);
            if (row >= nStart)
                ++nBelow;
        }
    }
    // The rows left behind give their widgets first, so that a jump reuses
    // them instead of making more.
    if (vecKept.empty()) {
        ReleaseAll();
        return false;
    }
    ReleaseOutside(vecKept.front(), vecKept.back());
    for (int row : vecKept)
        Place(row, bClickFirst, bMayClick, click);
    return true;
}

void RecordListRows::ReleaseOutside(int nFirst, int nLast)
{
    while (!m_mapBuilt.empty() && m_mapBuilt.begin()->first < nFirst)
        Release(m_mapBuilt.begin()->first);
    while (!m_mapBuilt.empty() && m_mapBuilt.rbegin()->first > nLast)
        Release(m_mapBuilt.rbegin()->first);
}

void RecordListRows::Release(int nRow)
{
    QWidget* widget = m_pList->cellWidget(nRow, 0);
    m_rows.forget(RecordAt(nRow), nRow);
    if (widget) {
        m_pool.Free(widget);
        widget->hide();
    }
    m_pList->removeCellWidget(nRow, 0);
    m_mapBuilt.erase(nRow);
}

void RecordListRows::ReleaseAll()
{
    while (!m_mapBuilt.empty())
        Release(m_mapBuilt.begin()->first);
}

bool RecordListRows::Fill(bool& bClickFirst, bool bMayClick, const std::function<void(int)>& click)
{
    return Walk(qMax(TopRow(), 0), bClickFirst, bMayClick, click);
}

void RecordListRows::ShowAllTicks()
{
    ++m_nTickRound;
    // A walk keeps only the rows around the view built.
    for (auto& built : m_mapBuilt)
        ShowTickIfStale(built.first);
}

void RecordListRows::ShowTickIfStale(int nRow)
{
    auto it = m_mapBuilt.find(nRow);
    if (it == m_mapBuilt.end() || it->second == m_nTickRound)
        return;
    it->second = m_nTickRound;
    m_rows.showTick(RecordAt(nRow));
}
