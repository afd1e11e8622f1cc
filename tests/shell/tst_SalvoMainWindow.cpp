/*
 * Drives the main window class directly, without loading the library, and feeds it messages
 * through its handle as a host would. A derived probe notes which numbers fall through to the
 * overridable handler. The other tests cover page switching, the module info box and the window's
 * copy of the host's record. Where a test needs a core or a host, fakes record what the window
 * sends them.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "FakeCore.h"
#include "FakeHost.h"
#include "contract/ModuleMessage.h"
#include "SMessageData.h"
#include "SalvoMainWindow.h"

namespace {

// Records what reaches the fallback handler.
class ProbeWindow : public SalvoMainWindow
{
public:
    QList<qint64> handled;
    int HandleModuleMessage(SMessageData* pData) override
    {
        // Noted before the base class runs, whose result is passed on, so the probe does not
        // change the behaviour under test.
        handled << pData->m_nMessage;
        return SalvoMainWindow::HandleModuleMessage(pData);
    }
};

} // namespace

class tst_SalvoMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void otherNumbersGoToTheFallbackHandler_data()
    {
        QTest::addColumn<quint64>("number");
        QTest::newRow("16") << quint64(16);
        QTest::newRow("106") << quint64(106);
        QTest::newRow("60") << quint64(MSG_MODULE_IDLE);
        QTest::newRow("2^32+17") << (Q_UINT64_C(1) << 32) + 17;
        QTest::newRow("2^32+18") << (Q_UINT64_C(1) << 32) + 18;
        QTest::newRow("2^32+105") << (Q_UINT64_C(1) << 32) + 105;
    }

    void otherNumbersGoToTheFallbackHandler()
    {
        QFETCH(quint64, number);
        FakeCore core;
        FakeModuleHost host;
        SModuleData record = host.moduleRecord(&core, nullptr);
        ProbeWindow window;
        window.InitModule(&record);
        QCOMPARE(KVTSendMessage(window.GetHandle(), number, 0, 0), 1);
        // The number must arrive with its full 64 bits: 2^32+17 may not turn into 17 on the way.
        QCOMPARE(window.handled, QList<qint64>{qint64(number)});
        QVERIFY(window.isHidden());
        QCOMPARE(core.enumerations(), 0);
        QVERIFY(host.mainWindow.messages().isEmpty());

        // Emptied so that the last check sees just the show and hide messages, which are dealt
        // with before the fallback.
        window.handled.clear();
        KVTSendMessage(window.GetHandle(), MSG_SHOW_WINDOW, 0, 0);
        KVTSendMessage(window.GetHandle(), MSG_HIDE_WINDOW, 0, 0);
        QVERIFY(window.handled.isEmpty());
    }

    void switchingPagesHidesOnlyTheFormerPage()
    {
        SalvoMainWindow window;
        QCOMPARE(window.GetCurrentPage(), static_cast<QWidget*>(nullptr));
        // Declared after the window and so destroyed before it. They leave their parent in time,
        // and it does not try to delete objects on the stack.
        QWidget first(&window), second(&window);
        window.show();

        window.SwitchPage(&first);
        first.show();
        QCOMPARE(window.GetCurrentPage(), &first);

        // Here the former page and the new one are the same, so hiding the former one blindly
        // would blank the window.
        window.SwitchPage(&first);
        QVERIFY(!first.isHidden());

        window.SwitchPage(&second);
        second.show();
        QVERIFY(first.isHidden());
        QVERIFY(!second.isHidden());
        QCOMPARE(window.GetCurrentPage(), &second);
    }

    void moduleInfoShowsTheWindowsAddress()
    {
        SalvoMainWindow window;
        // The real title is empty, so a starting value that is not shows whether the box was read.
        QString title = QStringLiteral("unset"), text;
        bool answered = false;
        // Armed first, because the send below returns only after the modal box has been closed
        // from inside its own event loop.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Yes));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            box->button(QMessageBox::Yes)->click();
            answered = true;
        });
        QCOMPARE(KVTSendMessage(window.GetHandle(), MSG_SHOW_MODULE_INFO, 0, 0), 1);
        QVERIFY(answered);
        QCOMPARE(title, QString());
        QCOMPARE(text, SalvoMainWindow::ModuleInfoText(&window));
        QVERIFY(window.isHidden());
    }

    void moduleInfoTextIsZeroPaddedHex()
    {
        // Used as a number and never dereferenced.
        const void* address = reinterpret_cast<const void*>(quintptr(0xBEEF));
        // Two digits per byte: with 8-byte pointers that is 16 digits, so 12 zeros stand before
        // BEEF.
        const QString expected = QStringLiteral("__0x") + QString(int(sizeof(void*) * 2) - 4, QLatin1Char('0')) + "BEEF";
        QCOMPARE(SalvoMainWindow::ModuleInfoText(address), expected);
    }

    void theWindowKeepsItsOwnCopyOfTheRecord()
    {
        FakeModuleHost host;
        QWidget tab;
        auto* layout = new QVBoxLayout(&tab);
        auto record = std::make_unique<SModuleData>(host.moduleRecord(nullptr, layout));
        auto* window = new SalvoMainWindow;
        window->InitModule(record.get());
        QCOMPARE(layout->indexOf(window), 0);
        QCOMPARE(window->parentWidget(), &tab);
        // Destroys the host's record while the window lives on; the values read next can come only
        // from the window's copy.
        record.reset();
        QCOMPARE(window->ModuleData().m_strModuleName, QStringLiteral("Salvo"));
        QCOMPARE(window->ModuleData().m_hMainWindow, host.mainWindow.GetHandle());
        // Deleted by hand before the tab would do it as parent, so that the report to the host can
        // be checked. The destructor takes the window out of the tab, so it is not deleted twice.
        delete window;
        QCOMPARE(host.unregistered.size(), 1);
    }
};

QTEST_MAIN(tst_SalvoMainWindow)
#include "tst_SalvoMainWindow.moc"
