#include "ModalSeam.h"
#include "VLMessageBox.h"
#include "VLStyleButton.h"
#include "iCloudDownloadView.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(QList<qulonglong>)

namespace {
struct Page
{
    explicit Page(int id = 2) : view(id, nullptr) { view.resize(811, 636); view.show(); }
    QString percent() { return view.findChild<QLabel*>(QStringLiteral("label_ProgressValue"))->text(); }
    int bar() { return view.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(); }
    VLStyleButton* stop() { return view.findChild<VLStyleButton*>(QStringLiteral("pushButton_stop")); }
    iCloudDownloadView view;
};
} // namespace

class tst_iCloudDownloadView : public QObject
{
    Q_OBJECT

private slots:
    void init() { ModalSeam::clearAnswers(); ModalSeam::clearShown(); }

    // The first non-zero report is the total, later ones add up.
    void percentageFromReports_data()
    {
        QTest::addColumn<QList<qulonglong>>("reports");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("bar");
        QTest::newRow("zeros ignored, half") << QList<qulonglong>{ 0, 1000000, 0, 500000 } << "50%" << 50;
        QTest::newRow("under one percent") << QList<qulonglong>{ 1000000, 5000 } << "0%" << 0;
        QTest::newRow("two increments") << QList<qulonglong>{ 1000000, 250000, 250000 } << "50%" << 50;
        QTest::newRow("99 shown") << QList<qulonglong>{ 1024000, 1023000 } << "99%" << 99;
        QTest::newRow("reaching the total keeps the last") << QList<qulonglong>{ 1000000, 500000, 500000 } << "50%" << 50;
        QTest::newRow("passing the total keeps the last") << QList<qulonglong>{ 1000000, 300000, 5000000 } << "29%" << 29;
        QTest::newRow("total under 1024") << QList<qulonglong>{ 1000, 500, 400 } << "0%" << 0;
        QTest::newRow("total 1023, huge increment") << QList<qulonglong>{ 1023, 1ull << 40 } << "0%" << 0;
        QTest::newRow("only the total") << QList<qulonglong>{ 1000000 } << "0%" << 0;
        QTest::newRow("nothing but zeros") << QList<qulonglong>{ 0, 0 } << "0%" << 0;
        QTest::newRow("64-bit sizes") << QList<qulonglong>{ 1ull << 42, 1ull << 41 } << "50%" << 50;
    }

    void percentageFromReports()
    {
        QFETCH(QList<qulonglong>, reports);
        QFETCH(QString, shown);
        QFETCH(int, bar);
        Page p;
        p.view.StartDownload(2);
        for (qulonglong report : reports)
            p.view.slotProgressBarValue(report);
        QCOMPARE(p.percent(), shown);
        QCOMPARE(p.bar(), bar);
    }

    void newDownloadStartsOver()
    {
        Page p;
        p.view.StartDownload(1);
        p.view.slotProgressBarValue(1024000);
        p.view.slotProgressBarValue(614400);
        QCOMPARE(p.percent(), QStringLiteral("60%"));
        p.view.StartDownload(2);
        QCOMPARE(p.percent(), QStringLiteral("0%"));
        QCOMPARE(p.bar(), 0);
        p.view.slotProgressBarValue(2048000); // the new total
        p.view.slotProgressBarValue(512000);
        QCOMPARE(p.percent(), QStringLiteral("25%"));
    }

    void stopReportsTheCurrentBackup()
    {
        Page p(1);
        QSignalSpy stop(&p.view, &iCloudDownloadView::signalStopDownload);
        p.view.StartDownload(1);
        QTest::mouseClick(p.stop(), Qt::LeftButton);
        p.view.StartDownload(5); // the page reused for backup 5
        QTest::mouseClick(p.stop(), Qt::LeftButton);
        QCOMPARE(stop.count(), 2);
        QCOMPARE(stop.at(0).first().toInt(), 1);
        QCOMPARE(stop.at(1).first().toInt(), 5);
        QCOMPARE(p.view.GetDownloadId(), 5);
    }

    void stopQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("finishedBefore");
        QTest::addColumn<bool>("stop");
        QTest::newRow("Stop") << int(VLMessageBox::Button_Ok) << false << true;
        QTest::newRow("Continue") << int(VLMessageBox::Button_Cancel) << false << false;
        QTest::newRow("box closed") << 0 << false << false;
        QTest::newRow("Stop after the download ended") << int(VLMessageBox::Button_Ok) << true << false;
    }

    void stopQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, finishedBefore);
        QFETCH(bool, stop);
        Page p;
        p.view.StartDownload(2);
        p.view.slotProgressBarValue(1024000);
        p.view.slotProgressBarValue(409600);
        if (finishedBefore)
            p.view.slotDownloadFinished();
        ModalSeam::queueAnswer(answer);
        QCOMPARE(p.view.ConfirmStop(), stop);
        QCOMPARE(ModalSeam::lastShown(), QStringLiteral("Are you sure that you want to stop downloading?"));
        QCOMPARE(p.percent(), QStringLiteral("40%"));
    }

    // The download may end while the question is open (its loop runs core
    // events); Stop then has nothing to stop.
    void downloadEndingDuringTheQuestion()
    {
        Page p;
        p.view.StartDownload(2);
        QStringList buttons;
        QTimer::singleShot(0, &p.view, [&] {
            auto* box = qobject_cast<VLMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (auto* button : box->findChildren<VLStyleButton*>())
                if (button->isVisibleTo(box) && !button->text().isEmpty())
                    buttons << button->text();
            p.view.slotDownloadFinished();
            QTest::mouseClick(box->findChild<VLStyleButton*>(QStringLiteral("pushButton_ok")), Qt::LeftButton);
        });
        QVERIFY(!p.view.ConfirmStop());
        buttons.sort();
        QCOMPARE(buttons, (QStringList{ QStringLiteral("Continue"), QStringLiteral("Stop") }));
    }
};

QTEST_MAIN(tst_iCloudDownloadView)
#include "tst_iCloudDownloadView.moc"
