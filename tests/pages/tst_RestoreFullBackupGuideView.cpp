/*
 * Drives a real RestoreFullBackupGuideView the way a user would and checks what it shows and which
 * signals it emits. Every test gets a new page, sized 950 x 632 and shown before the test body
 * runs, so geometry, visibility and mouse clicks are real. Child widgets are reached by object
 * name, which ties these tests to the names set in the page. Signals are observed through spies or
 * a counting lambda, and the page is deleted after each test.
 */
#include <QtTest>

#include <QPushButton>
#include <QToolButton>

#include "MainButton.h"
#include "RestoreFullBackupGuideView.h"

class tst_RestoreFullBackupGuideView : public QObject
{
    Q_OBJECT

    RestoreFullBackupGuideView* m_page = nullptr;

    MainButton* tile(const char* name) { return m_page->findChild<MainButton*>(QString::fromLatin1(name)); }
    QPushButton* barButton(const char* name) { return m_page->findChild<QPushButton*>(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        m_page = new RestoreFullBackupGuideView;
        m_page->resize(950, 632);
        m_page->show();
        // Positions and isVisible() are only dependable once the window is on screen; tilesAndBar
        // and the clicks build on that.
        QVERIFY(QTest::qWaitForWindowExposed(m_page));
    }
    void cleanup() { delete m_page; }

    void tilesAndBar()
    {
        MainButton* full = tile("widget_fullRestore");
        MainButton* partial = tile("widget_partialRestore");
        QCOMPARE(full->size(), QSize(384, 349));
        QCOMPARE(partial->size(), QSize(384, 349));
        // Side by side, at least the fixed 15 px apart, the pair centred.
        QVERIFY(partial->x() - full->geometry().right() - 1 >= 15);
        // QRect::right() is x + width - 1, hence the extra 1. With a gap of 15 the pair takes 384
        // + 15 + 384 = 783 of 950 px; the remaining 167 split into 83 and 84, so the margins may
        // differ by one.
        QVERIFY(qAbs(full->x() - (m_page->width() - partial->geometry().right() - 1)) <= 1);
        QCOMPARE(full->y(), partial->y());
        QCOMPARE(full->text(), QString("Restore Full Backup"));
        QCOMPARE(full->description(), QString("Restore all data and settings in backup."));
        QCOMPARE(partial->text(), QString("Restore Partial Backup"));
        QCOMPARE(partial->description(), QString("Selectively restore data you need from the backup."));

        QVERIFY(barButton("pushButton_back")->isVisible());
        QVERIFY(!barButton("pushButton_next")->isVisible());
        QVERIFY(!barButton("btn_Preview_Restore")->isVisible());
        QVERIFY(!barButton("btn_DiretlyRestore")->isVisible());
    }

    void tileClickReportsItsTypeOnce_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("fullCount");
        QTest::addColumn<int>("partialCount");
        QTest::newRow("full") << "widget_fullRestore" << 1 << 0;
        QTest::newRow("partial") << "widget_partialRestore" << 0 << 1;
    }

    void tileClickReportsItsTypeOnce()
    {
        QFETCH(QString, tile);
        QSignalSpy full(m_page, &RestoreFullBackupGuideView::signalFullRestore);
        QSignalSpy partial(m_page, &RestoreFullBackupGuideView::signalPartialRestore);
        QTest::mouseClick(m_page->findChild<MainButton*>(tile), Qt::LeftButton);

        // QTEST compares with the named column of the current row: a click must raise its own
        // signal once and the other not at all.
        QTEST(int(full.count()), "fullCount");
        QTEST(int(partial.count()), "partialCount");
        if (full.count())
            QCOMPARE(full.at(0).at(0).value<RestoreType>(), RESTORE_FULL_BACKUP);
        if (partial.count())
            QCOMPARE(partial.at(0).at(0).value<RestoreType>(), RESTORE_PARTIAL_BACKUP);
        QVERIFY(m_page->isVisible());
    }

    void backHidesPageBeforeReporting()
    {
        int calls = 0;
        // Starts as true, so the last check passes only if the handler really saw the page hidden.
        bool visibleWhenReported = true;
        connect(m_page, &RestoreFullBackupGuideView::signalsBack, this, [&] {
            ++calls;
            visibleWhenReported = m_page->isVisible();
        });
        QTest::mouseClick(barButton("pushButton_back"), Qt::LeftButton);
        QCOMPARE(calls, 1);
        QVERIFY(!visibleWhenReported);
    }

    void deviceSettersChangeNothingVisible()
    {
        // Comparing rendered pixels catches a change in any child widget, without naming the
        // widgets.
        const QImage before = m_page->grab().toImage();
        m_page->SetConnectText(QStringLiteral("iPhone X connected"));
        m_page->SetUsedText(QStringLiteral("Used: 12GB"));
        m_page->SetAvailableText(QStringLiteral("Available: 50GB"));
        m_page->SetUsedPercent(-5);
        m_page->HideCapacity();
        m_page->ShowCapacity();
        QCOMPARE(m_page->grab().toImage(), before);
    }
};

QTEST_MAIN(tst_RestoreFullBackupGuideView)
#include "tst_RestoreFullBackupGuideView.moc"
