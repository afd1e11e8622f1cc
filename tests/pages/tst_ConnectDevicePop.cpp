/*
 * Tests three widgets by building them, sending them input and reading back child widgets found by
 * object name: a help dialog for an unrecognized device, a prompt to connect a device, and a
 * device panel. The helpers in the unnamed namespace send mouse and tool tip events straight to a
 * widget, so no real pointer is needed. Tests make their widgets on the stack, except the closing
 * test, where ShowDeviceConnectionHelp brings up the dialog itself. Where a test counts surviving
 * objects, pending deferred deletions are delivered first.
 */
#include <QtTest>

#include <QLabel>
#include <QMovie>
#include <QToolButton>
#include <QToolTip>

#include "ConnectDevicePop.h"
#include "DeviceConnectionHelp.h"
#include "ModalSeam.h"
#include "iPhoneInformationView.h"

namespace {

// sendEvent delivers before it returns, so callers can check the result on the next line. The
// global position is worked out from where the target is now, so once a drag has moved the window,
// the same local point maps to a different global one.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// By Qt's convention a move has no button of its own and lists the held one in buttons, while a
// release no longer lists the button that was let go.
void Drag(QWidget* target, Qt::MouseButton button, const QPoint& by)
{
    const QPoint start(10, 10);
    SendMouse(target, QEvent::MouseButtonPress, start, button, button);
    SendMouse(target, QEvent::MouseMove, start + by, Qt::NoButton, button);
    SendMouse(target, QEvent::MouseButtonRelease, start + by, button, Qt::NoButton);
}

// The tool tip a user gets after resting the pointer at a point of the label.
QString TipAt(QLabel* label, const QPoint& at)
{
    // The move comes first because a label finds the link under the pointer from move events; the
    // help event then asks for the tip at that point.
    SendMouse(label, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &help);
    // A widget without a tip leaves the request unaccepted.
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

QList<DeviceConnectionHelp*> OpenHelpDialogs()
{
    // A dialog released with deleteLater stays among the top-level widgets until its deletion is
    // delivered, so without this line it would still be counted as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<DeviceConnectionHelp*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<DeviceConnectionHelp*>(w))
            open << help;
    return open;
}

} // namespace

class tst_ConnectDevicePop : public QObject
{
    Q_OBJECT

private slots:
    void init() { ModalSeam::clearAnswers(); }

    void helpDialogTexts()
    {
        DeviceConnectionHelp help;
        QCOMPARE(help.windowTitle(), QStringLiteral("Device is connected but unrecognized"));
        QVERIFY(help.windowFlags() & Qt::FramelessWindowHint);
        auto* link = help.findChild<QLabel*>("label_5");
        QVERIFY(link->openExternalLinks());
        QVERIFY(link->text().contains(QLatin1String("<a href=\"https://")));
        QVERIFY(link->text().contains(QLatin1String("Velmora Fixwell</a>")));
        QCOMPARE(help.findChild<QLabel*>("label_3")->text(),
                 QStringLiteral("Disconnect your device. Restart this program and plug in your device again."));
        QCOMPARE(help.findChild<QLabel*>("label_4")->text(),
                 QStringLiteral("Use another USB cable to connect your device with another USB port."));
    }

    // The link names the repair tool's web site when the pointer rests on
    // it, and the rest of the line has no tip.
    void helpLinkToolTip()
    {
        DeviceConnectionHelp help;
        help.show();
        // The scan below runs over the label's width, which is settled once the window has been
        // laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* line = help.findChild<QLabel*>("label_5");
        // Probes the line every 4 pixels at half the text height and keeps the distinct tips. The
        // test need not know where the link starts, yet it notices a second text.
        QStringList tips;
        for (int x = 2; x < line->width(); x += 4) {
            const QString tip = TipAt(line, QPoint(x, line->fontMetrics().height() / 2));
            if (!tip.isEmpty() && !tips.contains(tip))
                tips << tip;
        }
        QCOMPARE(tips, QStringList{"Velmora Fixwell official website"});
        // The sweep has crossed the link by now, so this also checks that the tip is gone once the
        // pointer is back on plain text.
        QCOMPARE(TipAt(line, QPoint(2, 2)), QString());
    }

    // The title bar drags with any button; the body does not, and one
    // dialog's press does not drag another.
    void helpDialogDrag()
    {
        DeviceConnectionHelp first;
        DeviceConnectionHelp second;
        first.move(100, 100);
        second.move(300, 300);
        first.show();
        second.show();
        auto* firstBar = first.findChild<QWidget*>("widget");
        auto* secondBar = second.findChild<QWidget*>("widget");

        // From (100, 100), a drag by (30, 40) ends at (130, 140); the drag on the body must then
        // leave that position alone.
        Drag(firstBar, Qt::RightButton, QPoint(30, 40));
        QCOMPARE(first.pos(), QPoint(130, 140));
        Drag(first.findChild<QWidget*>("widget_2"), Qt::LeftButton, QPoint(50, 50));
        QCOMPARE(first.pos(), QPoint(130, 140));

        // The first bar stays pressed while the move goes to the second one. If the dialogs shared
        // their press state, the second would leave (300, 300).
        SendMouse(firstBar, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        SendMouse(secondBar, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(second.pos(), QPoint(300, 300));
        SendMouse(firstBar, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    }

    // The close button ends the modal run, and the dialog goes with it.
    void helpDialogClosesAndIsDeleted()
    {
        bool closed = false;
        // ShowDeviceConnectionHelp blocks until the dialog closes, so the click is queued
        // beforehand and runs in the dialog's event loop. Capturing closed by reference works
        // because this function is still waiting at that moment.
        QTimer::singleShot(0, [&closed] {
            auto* help = qobject_cast<DeviceConnectionHelp*>(QApplication::activeModalWidget());
            if (!help)
                return;
            QTest::mouseClick(help->findChild<QToolButton*>("btn_close"), Qt::LeftButton);
            closed = true;
        });
        ShowDeviceConnectionHelp();
        QVERIFY(closed);
        QVERIFY(OpenHelpDialogs().isEmpty());
    }

    void connectPromptTexts()
    {
        ConnectDevicePop pop;
        pop.SetTitle("Velmora Tessel Pro");
        QCOMPARE(pop.size(), QSize(425, 426));
        QCOMPARE(pop.findChild<QLabel*>("label")->text(), QStringLiteral("Please Connect Your iOS Device"));
        QCOMPARE(pop.findChild<QLabel*>("label_Note")->text(),
                 QStringLiteral("Please connect your iOS device to the computer."));
    }

    void connectPromptKeepsOneMovie()
    {
        ConnectDevicePop pop;
        auto* gif = pop.findChild<QLabel*>("label_Gif");
        const QString path = QCoreApplication::applicationDirPath() + "/Resources/Skin/GIF/Connect.gif";
        // Setting the same path twice must leave one movie under the label, and it must be the one
        // the label plays. A replaced movie left attached would make the count 2.
        pop.SetGif(path);
        pop.SetGif(path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto movies = gif->findChildren<QMovie*>();
        QCOMPARE(movies.size(), 1);
        QCOMPARE(gif->movie(), movies.first());
        QCOMPARE(movies.first()->fileName(), path);
    }

    // A device that becomes usable hides the prompt, which ends its run.
    void connectPromptEndsWhenHidden()
    {
        ConnectDevicePop pop;
        // hide() chooses no result, so the run must end as Rejected. Passing the prompt as context
        // drops the call if the prompt is destroyed first.
        QTimer::singleShot(0, &pop, [&pop] { pop.hide(); });
        QCOMPARE(ModalSeam::exec(&pop), int(QDialog::Rejected));
        QVERIFY(!pop.isVisible());
    }

    void connectPromptDoesNotMove()
    {
        ConnectDevicePop pop;
        pop.move(200, 200);
        pop.show();
        Drag(pop.findChild<QWidget*>("widget_Title"), Qt::LeftButton, QPoint(40, 40));
        QCOMPARE(pop.pos(), QPoint(200, 200));
    }

    // ---- device panel of the result pages ----

    void panelStartsWithoutCapacity()
    {
        iPhoneInformationView panel;
        // Children of a window that is not shown report isVisible() as false, so without this line
        // the checks for hidden widgets would prove nothing.
        panel.show();
        QCOMPARE(panel.findChild<QLabel*>("label_connectStatus")->text(),
                 QStringLiteral("Please connect your iOS device."));
        QCOMPARE(panel.findChild<QLabel*>("label_image")->size(), QSize(162, 332));
        for (const char* hidden : {"progressBar", "label_used", "label_usedValue", "label_remain", "label_remainValue"})
            QVERIFY2(!panel.findChild<QWidget*>(hidden)->isVisible(), hidden);

        panel.SetUsedPercent(40);
        panel.SetUsedText("20.00GB");
        panel.SetAvailableText("12.00GB");
        panel.ShowCapacity();
        QVERIFY(panel.findChild<QWidget*>("progressBar")->isVisible());
        QCOMPARE(panel.findChild<QLabel*>("label_usedValue")->text(), QStringLiteral("20.00GB"));
        QCOMPARE(panel.findChild<QLabel*>("label_remainValue")->text(), QStringLiteral("12.00GB"));
    }

    // Replaying the animation page after page keeps one movie alive.
    void panelKeepsOneMovie()
    {
        iPhoneInformationView panel;
        auto* image = panel.findChild<QLabel*>("label_image");
        // Mixes replay, stop, play and a still image, so a movie left behind by one of these steps
        // shows up in the final count. Only the last name, e.gif, may remain.
        panel.ReplayMovie("a.gif");
        panel.ReplayMovie("b.gif");
        panel.StopMovie();
        panel.PlayMovie("c.gif");
        panel.SetImage("d.png");
        panel.ReplayMovie("e.gif");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto movies = image->findChildren<QMovie*>();
        QCOMPARE(movies.size(), 1);
        QCOMPARE(movies.first()->fileName(), QStringLiteral("e.gif"));
        QCOMPARE(image->movie(), movies.first());
    }

    void panelConnectTextIsPlain()
    {
        iPhoneInformationView panel;
        // Read as rich text, this would lose its tags and show a bold x, so the format is checked
        // as well as the text.
        panel.SetConnectText("<b>x</b> has been connected.");
        auto* line = panel.findChild<QLabel*>("label_connectStatus");
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(line->text(), QStringLiteral("<b>x</b> has been connected."));
    }
};

QTEST_MAIN(tst_ConnectDevicePop)
#include "tst_ConnectDevicePop.moc"
