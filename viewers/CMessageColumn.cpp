#include "CMessageColumn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace {
const qint64 kPageMessages = 10;
// Bubbles are kept within this many pixels of the view (at least one view
// height) and released beyond twice that, so a small scroll back and forth
// rebuilds nothing.
const int kMinimumReach = 300;
// A conversation of up to this many pages is built whole and scrolls by
// pixels like any other scroll area.
const qint64 kWholePages = 5;
// One wheel line, arrow click or arrow key, as a scroll area steps.
const int kLineStep = 20;
// The unit of a conversation whose first pages drew nothing.
const double kDefaultMessageHeight = 40;
// Leaves room above the bar's range for the correction at its end.
const double kMostUnits = double(1 << 30);
}

CMessageColumn::CMessageColumn(QScrollArea* pArea, QVBoxLayout* pLayout, QObject* parent)
    : QObject(parent)
    , m_pArea(pArea)
    , m_pBar(pArea->verticalScrollBar())
    , m_pLayout(pLayout)
{
    // The area would tie its bar to the sheet's height, which a long
    // conversation outgrows; the sheet holds only the bubbles near the view
    // and the column places it.
    m_pSheet = m_pArea->takeWidget();
    m_pSheet->setParent(m_pArea->viewport());
    m_pSheet->show();
    m_pBar->setSingleStep(kLineStep);
    connect(m_pBar, &QScrollBar::valueChanged, this, [this](int nValue) {
        if (!m_bSyncing)
            ShowValue(nValue);
    });
    connect(m_pBar, &QScrollBar::actionTriggered, this, &CMessageColumn::OnAction);
    m_pArea->installEventFilter(this);
    m_pArea->viewport()->installEventFilter(this);
    m_pBar->installEventFilter(this);
    SyncBar();
}

bool CMessageColumn::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_pArea->viewport()) {
            // A taller or shorter view ends elsewhere.
            m_bEndKnown = false;
            Settle();
            SyncBar();
        }
        break;
    case QEvent::Wheel:
        if (watched == m_pArea->viewport() || watched == m_pBar)
            return OnWheel(event);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched == m_pArea)
            return OnKey(event);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CMessageColumn::Open(qint64 nMessages)
{
    Reset();
    m_nMessages = std::max<qint64>(nMessages, 0);
    m_nPages = (m_nMessages + kPageMessages - 1) / kPageMessages;
    if (m_nPages == 0)
        return;
    m_bWhole = m_nPages <= kWholePages;
    StartAt(0);
    while (m_bWhole && NextPage() < m_nPages)
        BuildPage(false);
    m_nViewTop = 0;
    Settle();

    // The bar's unit: the messages built now, on average.
    qint64 height = 0;
    for (const Page& page : qAsConst(m_vecLive))
        height += page.height;
    const qint64 built = std::min(NextPage() * kPageMessages, m_nMessages) - m_nFirstPage * kPageMessages;
    m_dMessageHeight = height > 0 && built > 0 ? double(height) / double(built) : kDefaultMessageHeight;
    m_dUnitsPerMessage = std::min(double(m_nMessages) * m_dMessageHeight, kMostUnits) / double(m_nMessages);
    SyncBar();
}

void CMessageColumn::AddBubble(QWidget* pBubble)
{
    const int at = m_nBuilding >= 0 ? m_nInsertAt++ : m_pLayout->count();
    // Shown now rather than when the event loop gets to it, so the page can
    // be measured at once.
    m_pLayout->insertWidget(at, pBubble);
    pBubble->show();
    if (m_nBuilding >= 0)
        m_vecLive[m_nBuilding].bubbles.append(pBubble);
}

void CMessageColumn::Reset()
{
    m_vecLive.clear();
    m_nFirstPage = 0;
    m_nMessages = 0;
    m_nPages = 0;
    m_nViewTop = 0;
    m_bWhole = false;
    m_bEndKnown = false;
    m_dWheelRest = 0;
    Place();
    SyncBar();
}

void CMessageColumn::ScrollToStart()
{
    if (m_vecLive.isEmpty())
        return;
    if (m_nFirstPage > 0)
        StartAt(0);
    m_nViewTop = 0;
    Settle();
    SyncBar();
}

void CMessageColumn::ScrollToEnd()
{
    if (m_vecLive.isEmpty())
        return;
    if (NextPage() < m_nPages)
        StartAt(m_nPages - 1);
    // Past the end: settling brings the last bubble to the view's bottom.
    m_nViewTop = SheetHeight();
    Settle();
    SyncBar();
}

void CMessageColumn::ScrollBy(int nPixels)
{
    if (m_vecLive.isEmpty())
        return;
    m_nViewTop += nPixels;
    Settle();
    SyncBar();
}

void CMessageColumn::BuildPage(bool bFront)
{
    const qint64 index = bFront ? m_nFirstPage - 1 : NextPage();
    const int at = bFront ? 0 : m_vecLive.size();
    m_vecLive.insert(at, Page());
    m_nBuilding = at;
    m_nInsertAt = bFront ? 0 : LiveBubbles();
    emit Signal_BuildPage(index * kPageMessages, index * kPageMessages + PageMessages(index));
    m_nBuilding = -1;
    Page& page = m_vecLive[at];
    page.height = Measure(page);
    if (bFront) {
        --m_nFirstPage;
        // What the view shows moved down by the new page.
        m_nViewTop += page.height;
    }
}

void CMessageColumn::ReleasePage(bool bFront)
{
    const Page page = bFront ? m_vecLive.takeFirst() : m_vecLive.takeLast();
    for (QWidget* bubble : page.bubbles) {
        emit Signal_BubbleReleased(bubble);
        m_pLayout->removeWidget(bubble);
        delete bubble;
    }
    if (bFront) {
        ++m_nFirstPage;
        m_nViewTop -= page.height;
    }
}

void CMessageColumn::ReleaseAll()
{
    while (!m_vecLive.isEmpty())
        ReleasePage(false);
}

void CMessageColumn::StartAt(qint64 nPage)
{
    // A jump: nothing built is near, so the column starts over there.
    ReleaseAll();
    m_nFirstPage = nPage;
    BuildPage(false);
}

void CMessageColumn::Settle()
{
    if (!m_vecLive.isEmpty()) {
        const int view = ViewHeight();
        const int reach = Reach();
        // Filling can meet an end, whose clamp uncovers room on the other
        // side; a second round fills that.
        for (int round = 0; round < 3; ++round) {
            while (m_nFirstPage > 0 && m_nViewTop - LiveTop() < reach)
                BuildPage(true);
            while (NextPage() < m_nPages && LiveBottom() < m_nViewTop + view + reach)
                BuildPage(false);
            if (!Clamp())
                break;
        }
        while (!m_bWhole && m_vecLive.size() > 1 && LiveTop() + m_vecLive.first().height < m_nViewTop - 2 * reach)
            ReleasePage(true);
        while (!m_bWhole && m_vecLive.size() > 1
               && LiveBottom() - m_vecLive.last().height > m_nViewTop + view + 2 * reach)
            ReleasePage(false);
    }
    Place();
}

bool CMessageColumn::Clamp()
{
    const qint64 before = m_nViewTop;
    if (NextPage() == m_nPages)
        m_nViewTop = std::min<qint64>(m_nViewTop, SheetHeight() - ViewHeight());
    if (m_nFirstPage == 0)
        m_nViewTop = std::max<qint64>(m_nViewTop, 0);
    return m_nViewTop != before;
}

void CMessageColumn::Place()
{
    m_pSheet->setGeometry(0, int(-m_nViewTop), m_pArea->viewport()->width(), std::max(SheetHeight(), ViewHeight()));
}

void CMessageColumn::SyncBar()
{
    const QScopedValueRollback<bool> syncing(m_bSyncing, true);
    const int view = ViewHeight();
    if (m_vecLive.isEmpty()) {
        m_pBar->setRange(0, 0);
    } else if (m_bWhole) {
        m_pBar->setPageStep(view);
        m_pBar->setRange(0, std::max(0, SheetHeight() - view));
        m_pBar->setValue(int(m_nViewTop));
    } else {
        const int step = std::max(1, int(view * m_dUnitsPerMessage / m_dMessageHeight));
        int maximum = m_bEndKnown ? m_nEndValue
                                  : std::max(1, int(double(m_nMessages) * m_dUnitsPerMessage) - step);
        int value = 0;
        if (AtEnd()) {
            // The end is where the last message was shown, now it was.
            m_nEndValue = std::max(1, int(ValueOfView()));
            m_bEndKnown = true;
            maximum = value = m_nEndValue;
        } else if (!AtStart()) {
            value = int(ValueOfView());
            // Short of the end, whatever the estimate said.
            maximum = std::max(maximum, value + 1);
        }
        m_pBar->setPageStep(step);
        m_pBar->setRange(0, maximum);
        m_pBar->setValue(value);
    }
}

void CMessageColumn::ShowValue(int nValue)
{
    if (m_vecLive.isEmpty())
        return;
    if (m_bWhole) {
        m_nViewTop = nValue;
        Settle();
        return;
    }
    if (nValue >= m_pBar->maximum()) {
        ScrollToEnd();
        return;
    }
    if (nValue <= 0) {
        ScrollToStart();
        return;
    }
    const double at = std::min(double(nValue) / m_dUnitsPerMessage, double(m_nMessages));
    const qint64 page = std::min(qint64(at / double(kPageMessages)), m_nPages - 1);
    const double into = std::clamp((at - double(page * kPageMessages)) / double(PageMessages(page)), 0.0, 1.0);
    if (page < m_nFirstPage || page >= NextPage())
        StartAt(page);
    qint64 top = LiveTop();
    for (qint64 k = m_nFirstPage; k < page; ++k)
        top += m_vecLive[int(k - m_nFirstPage)].height;
    m_nViewTop = top + qint64(into * m_vecLive[int(page - m_nFirstPage)].height);
    Settle();
    // The bar follows a drag by itself, unless it went past the last message.
    if (AtEnd())
        SyncBar();
}

void CMessageColumn::OnAction(int nAction)
{
    // Steps move the bubbles by pixels; the bar follows.
    switch (nAction) {
    case QAbstractSlider::SliderSingleStepAdd: ScrollBy(kLineStep); break;
    case QAbstractSlider::SliderSingleStepSub: ScrollBy(-kLineStep); break;
    case QAbstractSlider::SliderPageStepAdd: ScrollBy(ViewHeight()); break;
    case QAbstractSlider::SliderPageStepSub: ScrollBy(-ViewHeight()); break;
    case QAbstractSlider::SliderToMinimum: ScrollToStart(); break;
    case QAbstractSlider::SliderToMaximum: ScrollToEnd(); break;
    default: break;
    }
}

bool CMessageColumn::OnWheel(QEvent* event)
{
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->angleDelta().y() == 0 && wheel->pixelDelta().y() == 0)
        return false;
    int pixels = 0;
    if (!wheel->pixelDelta().isNull()) {
        pixels = -wheel->pixelDelta().y();
    } else {
        // A fine-grained wheel sends parts of a notch; they add up.
        m_dWheelRest -= wheel->angleDelta().y() / 120.0 * QApplication::wheelScrollLines() * kLineStep;
        pixels = int(m_dWheelRest);
        m_dWheelRest -= pixels;
    }
    ScrollBy(pixels);
    wheel->accept();
    return true;
}

bool CMessageColumn::OnKey(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        if (key->matches(QKeySequence::MoveToStartOfDocument)) {
            ScrollToStart();
            return true;
        }
        if (key->matches(QKeySequence::MoveToEndOfDocument)) {
            ScrollToEnd();
            return true;
        }
        return false;
    }
    // A key that scrolled the pane is not the conversation list's to act on
    // when it is let go.
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

qint64 CMessageColumn::PageMessages(qint64 nPage) const
{
    return std::min(kPageMessages, m_nMessages - nPage * kPageMessages);
}

bool CMessageColumn::AtStart() const
{
    return m_nFirstPage == 0 && m_nViewTop <= 0;
}

bool CMessageColumn::AtEnd() const
{
    return NextPage() == m_nPages && m_nViewTop >= SheetHeight() - ViewHeight();
}

int CMessageColumn::LiveTop() const
{
    QLayout* sheet = m_pSheet->layout();
    return sheet ? sheet->contentsMargins().top() : 0;
}

int CMessageColumn::LiveBubbles() const
{
    int bubbles = 0;
    for (const Page& page : m_vecLive)
        bubbles += page.bubbles.size();
    return bubbles;
}

qint64 CMessageColumn::LiveBottom() const
{
    qint64 bottom = LiveTop();
    for (const Page& page : m_vecLive)
        bottom += page.height;
    return bottom;
}

int CMessageColumn::SheetHeight() const
{
    // The bubbles' layout first, so the sheet asks it for its new size.
    m_pLayout->activate();
    return m_pSheet->sizeHint().height();
}

int CMessageColumn::ViewHeight() const
{
    return m_pArea->viewport()->height();
}

int CMessageColumn::Reach() const
{
    return std::max(ViewHeight(), kMinimumReach);
}

double CMessageColumn::ValueOfView() const
{
    // The message at the view's top, and how far into it, in bar units.
    qint64 top = LiveTop();
    for (int k = 0; k < m_vecLive.size(); ++k) {
        const int height = m_vecLive[k].height;
        if (height > 0 && m_nViewTop < top + height) {
            const qint64 page = m_nFirstPage + k;
            const double into = std::clamp(double(m_nViewTop - top) / height, 0.0, 1.0);
            return (double(page * kPageMessages) + into * double(PageMessages(page))) * m_dUnitsPerMessage;
        }
        top += height;
    }
    return double(std::min(NextPage() * kPageMessages, m_nMessages)) * m_dUnitsPerMessage;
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
