// The chat viewer's message pane over a conversation of 100,000 messages:
// its scroll bar spans the whole conversation, so one drag or one key
// reaches either end or the middle, the wheel still scrolls by pixels, and
// bubbles exist only near the view.

#include "ChatViewer.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <algorithm>

using namespace chatfakes;

namespace {
const int kMessages = 100000;
// A view of 510 pixels keeps a few screens of bubbles, whatever the length.
const int kMostBubbles = 120;
}

class tst_CThirdAppWinFrame_conversation : public QObject
{
    Q_OBJECT

private:
    struct Viewer : ChatViewer
    {
        explicit Viewer(ChatApplication& app) : ChatViewer(app)
        {
            window.show();
            QCoreApplication::processEvents();
        }
        QScrollBar* Bar() { return Pane()->verticalScrollBar(); }
        // The messages whose text shows in the pane's view, by index, with
        // where each stands in it.
        QMap<int, int> Shown()
        {
            QMap<int, int> shown;
            const QMap<QString, int> texts = ShownTexts();
            for (auto it = texts.cbegin(); it != texts.cend(); ++it)
                shown.insert(it.key().mid(8).toInt(), it.value());
            return shown;
        }
        // The user takes the bar's thumb and lets it go at fraction of the
        // track (1: its end).
        void DragThumbTo(double fraction)
        {
            QScrollBar* bar = Bar();
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = Qt::Vertical;
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
            const QPoint grab = thumb.center();
            const int span = groove.height() - thumb.height();
            // Past the track's end when dragged to an end, as a user does.
            const int past = fraction >= 1 ? 50 : fraction <= 0 ? -50 : 0;
            const QPoint to(grab.x(), groove.top() + (grab.y() - thumb.top()) + int(fraction * span) + past);
            QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grab);
            QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
            QCoreApplication::processEvents();
        }
        // Clicked into, the pane takes the keys.
        void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
        {
            QTest::mouseClick(Pane()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QCoreApplication::processEvents();
        }
        void Wheel(int notches)
        {
            QWidget* view = Pane()->viewport();
            const QPoint at = view->rect().center();
            QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            QCoreApplication::processEvents();
        }
        // The last message's bubble ends inside the view, at its bottom.
        bool EndShown()
        {
            const QMap<int, int> shown = Shown();
            return shown.contains(kMessages - 1) && shown.lastKey() == kMessages - 1;
        }
    };

    ChatApplication m_app{APP_TYPE_VIBER};

    // The texts shown are consecutive messages, top to bottom.
    static bool InOrder(const QMap<int, int>& shown)
    {
        int previous = -1;
        int top = INT_MIN;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            if ((previous >= 0 && it.key() != previous + 1) || it.value() <= top)
                return false;
            previous = it.key();
            top = it.value();
        }
        return !shown.isEmpty();
    }

private slots:
    void initTestCase()
    {
        Conversation& chat = m_app.AddConversation(QStringLiteral("long"));
        chat.messages.reserve(kMessages);
        for (int i = 0; i < kMessages; ++i)
            chat.AddMessage(QStringLiteral("message %1").arg(i)).self = i % 3 == 0;
    }

    void oneDragReachesEitherEnd()
    {
        Viewer viewer(m_app);
        QVERIFY(viewer.Shown().contains(0));
        QVERIFY(viewer.Bar()->maximum() > 0);

        viewer.DragThumbTo(1);
        QVERIFY2(viewer.EndShown(), qPrintable(QString::number(viewer.Shown().lastKey())));
        QCOMPARE(viewer.Bar()->value(), viewer.Bar()->maximum());
        QVERIFY(InOrder(viewer.Shown()));
        QVERIFY(viewer.Bubbles() <= kMostBubbles);

        // The end stays put: dragging there again shows the same.
        const QMap<int, int> atEnd = viewer.Shown();
        viewer.DragThumbTo(1);
        QCOMPARE(viewer.Shown(), atEnd);

        viewer.DragThumbTo(0);
        QCOMPARE(viewer.Shown().firstKey(), 0);
        QCOMPARE(viewer.Bar()->value(), 0);
        QVERIFY(viewer.Bubbles() <= kMostBubbles);
    }

    void keysReachEitherEnd()
    {
        Viewer viewer(m_app);
        const QMap<int, int> atStart = viewer.Shown();
        viewer.Key(Qt::Key_End);
        QVERIFY(viewer.EndShown());
        QVERIFY(viewer.Bubbles() <= kMostBubbles);
        // Letting go of the key leaves the open conversation as it is.
        QCOMPARE(viewer.window.findChild<QLabel*>(QStringLiteral("LabelName"))->text(), QStringLiteral("long"));
        viewer.Key(Qt::Key_Home);
        QCOMPARE(viewer.Shown(), atStart);
    }

    void dragToTheMiddleShowsTheMiddle()
    {
        Viewer viewer(m_app);
        viewer.DragThumbTo(0.5);
        const QMap<int, int> shown = viewer.Shown();
        QVERIFY(InOrder(shown));
        QVERIFY2(qAbs(shown.firstKey() - kMessages / 2) < kMessages / 100, qPrintable(QString::number(shown.firstKey())));
        QVERIFY(viewer.Bubbles() <= kMostBubbles);

        // Other jumps keep the bubbles as few.
        for (double fraction : {0.1, 0.9, 0.3, 1.0, 0.7, 0.0})
            viewer.DragThumbTo(fraction);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(viewer.Bubbles() <= kMostBubbles);
    }

    // Where bubbles are built, the wheel and a small move of the bar scroll
    // them by pixels.
    void smallStepsScrollByPixels()
    {
        Viewer viewer(m_app);
        viewer.DragThumbTo(0.5);
        const QMap<int, int> before = viewer.Shown();
        QPointer<VLMessageControl> kept = viewer.window.findChild<VLMessageControl*>();
        viewer.Wheel(1);
        const QMap<int, int> after = viewer.Shown();
        const int step = QApplication::wheelScrollLines() * 20;
        int common = 0;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.contains(it.key())) {
                QCOMPARE(it.value(), before[it.key()] - step);
                ++common;
            }
        }
        QVERIFY(common > 3);
        QVERIFY(kept);

        // Back up by the wheel, and a few units of the bar: a few pixels.
        viewer.Wheel(-1);
        QCOMPARE(viewer.Shown(), before);
        QScrollBar* bar = viewer.Bar();
        bar->setValue(bar->value() + 3);
        QCoreApplication::processEvents();
        const QMap<int, int> nudged = viewer.Shown();
        for (auto it = nudged.cbegin(); it != nudged.cend(); ++it) {
            if (before.contains(it.key())) {
                const int moved = before[it.key()] - it.value();
                QVERIFY2(moved > 0 && moved < 20, qPrintable(QString::number(moved)));
            }
        }
        QVERIFY(kept);
    }
};

QTEST_MAIN(tst_CThirdAppWinFrame_conversation)
#include "tst_CThirdAppWinFrame_conversation.moc"
