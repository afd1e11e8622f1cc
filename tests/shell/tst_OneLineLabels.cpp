// Every label that shows a name from the core on one line keeps it in its
// box: the text it shows fits its width, the whole name is its tool tip,
// and our own text after a device's name stays whole.

#include <QLabel>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>

#include "ChatFakes.h"
#include "CMessageListItem.h"
#include "CThirdAppWinFrame.h"
#include "ExportRestoreCommonView.h"
#include "Full_ParticalRestoreView.h"
#include "MessageRecorder.h"
#include "OneLineText.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"

using chatfakes::ChatApplication;
using chatfakes::Conversation;

namespace {

const QString kConnected = QStringLiteral(" has been connected.");

// What the user reads, plain or rich.
QString Shown(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

QLabel* Label(QWidget* parent, const char* name)
{
    auto* label = parent->findChild<QLabel*>(QLatin1String(name));
    if (!label)
        qFatal("no label %s", name);
    return label;
}

bool Show(QWidget* widget, const QSize& size)
{
    widget->resize(size);
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

} // namespace

class tst_OneLineLabels : public QObject
{
    Q_OBJECT

private:
    // One label showing name: it fits, its tip holds the whole, and what
    // must stay after the name does.
    static void CheckFits(const QLabel* label, const QString& name, const QString& before = QString(),
                          const QString& after = QString())
    {
        const QString shown = Shown(label);
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: %2 px of text in %3 px").arg(label->objectName())
                                .arg(label->fontMetrics().horizontalAdvance(shown))
                                .arg(label->contentsRect().width())));
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY(shown.startsWith(before));
        QVERIFY2(shown.endsWith(after), qPrintable(shown));
        QCOMPARE(label->toolTip(), before + OneLineText::Safe(name) + after);
        QVERIFY(!label->wordWrap());
    }

private slots:
    void longNamesFitTheirLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("300 letters without a blank") << QString(300, QLatin1Char('W'));
        QTest::newRow("link-like name")
            << QStringLiteral("https://example.com/") + QStringLiteral("aaaa/bbbb/cccc/dddd/").repeated(8) + QStringLiteral("long");
    }

    void longNamesFitTheirLabels()
    {
        QFETCH(QString, name);

        // The restore-mode page's device panel.
        {
            Full_ParticalRestoreView page(RESTORE_FULL_BACKUP, nullptr);
            QVERIFY(Show(&page, QSize(950, 632)));
            page.ShowDeviceConnected(QStringLiteral("iPhone10,3"), name, QStringLiteral("5.00GB"), name);
            CheckFits(Label(&page, "label_title"), name, QString(), kConnected);
            CheckFits(Label(&page, "label_sn"), name, QStringLiteral("Serial Number: "));
        }
        // The progress page's device line.
        {
            ExportRestoreCommonView page;
            QVERIFY(Show(&page, QSize(950, 632)));
            page.SetDeviceConnectText(name, kConnected);
            CheckFits(Label(&page, "label_connectStatus"), name, QString(), kConnected);
        }
        // The chat viewer's header and its list row.
        {
            ChatApplication app(APP_TYPE_WHATSAPP);
            Conversation& chat = app.AddConversation(name);
            chat.AddMessage(QStringLiteral("hello")).time = QStringLiteral("2024-05-06 12:30:00");
            MessageRecorder host;
            CThirdAppWinFrame window(&app, 2, false, nullptr);
            window.SetParentHandle(host.GetHandle());
            window.resize(710, 595);
            KVTSendMessage(window.GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
            QVERIFY(Show(&window, QSize(710, 595)));
            auto* list = window.findChild<QTableWidget*>(QStringLiteral("TableMessageList"));
            emit list->cellClicked(0, 0);
            QApplication::processEvents();
            CheckFits(Label(window.findChild<QWidget*>(QStringLiteral("WidgetUser")), "LabelName"), name);

            auto* row = qobject_cast<CMessageListItem*>(list->cellWidget(0, 0));
            QVERIFY(row);
            QLabel* rowName = Label(row, "LabelName");
            CheckFits(rowName, name);
            // Its room reaches the date's text, as the preview's does.
            QLabel* time = Label(row, "LabelTime");
            const int dateLeft = time->geometry().right() - time->fontMetrics().horizontalAdvance(time->text());
            QVERIFY2(rowName->geometry().right() + 12 >= dateLeft,
                     qPrintable(QStringLiteral("name ends at %1, date starts at %2")
                                    .arg(rowName->geometry().right()).arg(dateLeft)));
        }
    }

    // A narrower box cuts the name again, a wider one shows more of it.
    void nameFollowsItsWidth()
    {
        ExportRestoreCommonView page;
        QVERIFY(Show(&page, QSize(950, 632)));
        QLabel* line = Label(&page, "label_connectStatus");
        // A name with room for all of it shows whole, without a tip.
        page.SetDeviceConnectText(QStringLiteral("Anna"), kConnected);
        QCOMPARE(Shown(line), QStringLiteral("Anna has been connected."));
        QVERIFY(line->toolTip().isEmpty());

        const QString name(300, QLatin1Char('W'));
        page.SetDeviceConnectText(name, kConnected);
        const int before = Shown(line).size();
        line->setFixedWidth(line->width() / 2);
        QApplication::processEvents();
        CheckFits(line, name, QString(), kConnected);
        QVERIFY(Shown(line).size() < before);
    }
};

QTEST_MAIN(tst_OneLineLabels)
#include "tst_OneLineLabels.moc"
