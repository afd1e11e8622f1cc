#include "CMessageColumn.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {
// Bubbles are kept within this many pixels of the view (at least one view
// height) and released beyond twice that, so a small scroll back and forth
// rebuilds nothing.
const int kMinimumReach = 300;
// A short conversation keeps all its bubbles: pages are released only once
// the column has more than this many.
const int kKeptPages = 5;

int LayoutHeight(qint64 nHeight)
{
    return int(std::min<qint64>(nHeight, QWIDGETSIZE_MAX));
}
}

CMessageColumn::CMessageColumn(QScrollArea* pArea, QVBoxLayout* pLayout, QObject* parent)
    : QObject(parent)
    , m_pArea(pArea)
    , m_pLayout(pLayout)
    , m_pAbove(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
    , m_pBelow(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed))
{
    // A spacer takes no spacing of its own, so an empty one changes nothing.
    m_pLayout->insertItem(0, m_pAbove);
    m_pLayout->addItem(m_pBelow);
    // A taller view reaches further.
    m_pArea->viewport()->installEventFilter(this);
}

bool CMessageColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_pArea->viewport())
        FollowView();
    return QObject::eventFilter(watched, event);
}

void CMessageColumn::AppendPage(qint64 nStart, qint64 nEnd)
{
    Page page;
    page.start = nStart;
    page.end = nEnd;
    m_vecPages.append(page);
    const int index = m_vecPages.size() - 1;
    Build(index, m_pLayout->count() - 1);
    if (m_nEndLive == index) {
        ++m_nEndLive;
    } else {
        // Below pages that are already released: it is only measured.
        m_nBelowHeight += m_vecPages[index].height;
        Release(index);
    }
    FollowView();
    UpdateSpacers();
}

void CMessageColumn::AddBubble(QWidget* pBubble)
{
    const int at = m_nBuilding >= 0 ? m_nInsertAt++ : m_pLayout->count() - 1;
    // Shown now rather than when the event loop gets to it, so the page can
    // be measured at once.
    m_pLayout->insertWidget(at, pBubble);
    pBubble->show();
    if (m_nBuilding >= 0)
        m_vecPages[m_nBuilding].bubbles.append(pBubble);
}

void CMessageColumn::Reset()
{
    m_vecPages.clear();
    m_nFirstLive = 0;
    m_nEndLive = 0;
    m_nAboveHeight = 0;
    m_nBelowHeight = 0;
    UpdateSpacers();
}

void CMessageColumn::FollowView()
{
    if (m_bFollowing || m_vecPages.size() <= kKeptPages)
        return;
    m_bFollowing = true;
    const QWidget* column = m_pLayout->parentWidget();
    const qint64 viewTop = qint64(m_pArea->verticalScrollBar()->value()) - (column ? column->y() : 0);
    const qint64 viewBottom = viewTop + m_pArea->viewport()->height();
    const qint64 reach = Reach();

    while (m_nFirstLive < m_nEndLive && m_nAboveHeight + m_vecPages[m_nFirstLive].height < viewTop - 2 * reach) {
        m_nAboveHeight += m_vecPages[m_nFirstLive].height;
        Release(m_nFirstLive++);
    }
    while (m_nFirstLive < m_nEndLive && LiveBottom() - m_vecPages[m_nEndLive - 1].height > viewBottom + 2 * reach) {
        m_nBelowHeight += m_vecPages[m_nEndLive - 1].height;
        Release(--m_nEndLive);
    }
    if (m_nFirstLive == m_nEndLive)
        JumpTo(viewTop);

    while (m_nFirstLive > 0 && m_nAboveHeight > viewTop - reach) {
        const int page = --m_nFirstLive;
        m_nAboveHeight -= m_vecPages[page].height;
        Build(page, 1);
    }
    while (m_nEndLive < m_vecPages.size() && LiveBottom() < viewBottom + reach) {
        const int page = m_nEndLive++;
        m_nBelowHeight -= m_vecPages[page].height;
        Build(page, m_pLayout->count() - 1);
    }
    UpdateSpacers();
    m_bFollowing = false;
}

void CMessageColumn::Build(int nPage, int nInsertAt)
{
    m_nBuilding = nPage;
    m_nInsertAt = nInsertAt;
    emit Signal_BuildPage(m_vecPages[nPage].start, m_vecPages[nPage].end);
    m_nBuilding = -1;
    m_vecPages[nPage].height = Measure(m_vecPages[nPage]);
}

void CMessageColumn::Release(int nPage)
{
    const QVector<QWidget*> bubbles = std::move(m_vecPages[nPage].bubbles);
    m_vecPages[nPage].bubbles.clear();
    for (QWidget* bubble : bubbles) {
        emit Signal_BubbleReleased(bubble);
        m_pLayout->removeWidget(bubble);
        delete bubble;
    }
}

int CMessageColumn::Measure(const Page& page) const
{
    if (page.bubbles.isEmpty())
        return 0;
    // The builder's finishing calls came after each bubble joined the
    // column, and the layouts inside a bubble pass a change up only when the
    // event loop gets to them: they are brought up to date from the inside
    // out first, or the page would be measured at its size before them.
    for (QWidget* bubble : page.bubbles) {
        const QList<QWidget*> inner = bubble->findChildren<QWidget*>();
        for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
            if (QLayout* layout = (*it)->layout())
                layout->activate();
        }
        if (QLayout* own = bubble->layout())
            own->activate();
        bubble->updateGeometry();
    }
    m_pLayout->activate();
    // In a box layout every shown item but the first is preceded by the
    // spacing; counting it with each bubble makes page heights add up.
    int height = 0;
    for (const QWidget* bubble : page.bubbles) {
        if (!bubble->isHidden())
            height += bubble->height() + m_pLayout->spacing();
    }
    return height;
}

void CMessageColumn::UpdateSpacers()
{
    const int above = LayoutHeight(m_nAboveHeight);
    const int below = LayoutHeight(m_nBelowHeight);
    if (m_pAbove->sizeHint().height() == above && m_pBelow->sizeHint().height() == below)
        return;
    m_pAbove->changeSize(0, above, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pBelow->changeSize(0, below, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pLayout->invalidate();
}

int CMessageColumn::Reach() const
{
    return std::max(m_pArea->viewport()->height(), kMinimumReach);
}

qint64 CMessageColumn::LiveBottom() const
{
    qint64 bottom = m_nAboveHeight;
    for (int page = m_nFirstLive; page < m_nEndLive; ++page)
        bottom += m_vecPages[page].height;
    return bottom;
}

void CMessageColumn::JumpTo(qint64 nViewTop)
{
    // Every page is released: start again from the one at the view's top.
    qint64 top = 0;
    int page = 0;
    while (page < m_vecPages.size() - 1 && top + m_vecPages[page].height <= nViewTop)
        top += m_vecPages[page++].height;
    m_nFirstLive = page;
    m_nEndLive = page;
    m_nAboveHeight = top;
    qint64 below = 0;
    for (int rest = page; rest < m_vecPages.size(); ++rest)
        below += m_vecPages[rest].height;
    m_nBelowHeight = below;
}
