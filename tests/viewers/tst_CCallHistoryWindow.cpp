/*
 * Checks the CCallHistoryWindow table for calls, Viber calls, bookmarks, Safari history and
 * reminders against simulated data. The tests build a SimulatedApplication, hand it to a window as
 * a raw pointer, and read the outcome from child widgets found by object name and from the records
 * themselves. Column 0 holds a custom row widget that is absent until its row is built, while the
 * other columns are plain table items. The window caches a row's widget on its record or call,
 * which lets the helpers tell which record a row shows. Messages run both ways: select commands go
 * in through the window handle, and tick reports come out to a ReportWindow set as parent.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QTextDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <memory>
#include <tuple>

#include "BubbleFixture.h"
#include "CCallHistoryWindow.h"
#include "CMessageCallHistoryBox.h"
#include "contract/IDataRecord.h"
#include "contract/ModuleMessage.h"
#include "contract/SViberCallRecord.h"
#include "SimulatedApplication.h"
#include "VLLabel.h"

// QTest can store and fetch the enum in a data column only if it is a known metatype, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SE_ApplicationType)

namespace {

using Report = std::tuple<quint64, quint64, quint64>;

// The scan page's side: keeps every report a viewer sends it.
class ReportWindow : public VelmoraWindow
{
public:
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override
    {
        // The base class is not called, so a message is kept for inspection and has no other
        // effect.
        reports.append(Report{nMessage, wParam, lParam});
    }
    // In order of arrival, which the tick test relies on when it compares whole lists.
    QList<Report> reports;
};

// Text that is not a valid JSON array gives an empty array and no error, so a typing slip in a
// sample shows up as a row count of 0.
QJsonArray Samples(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

QTableWidget* List(QWidget* window)
{
    // Found by object name, so renaming the table in the window breaks nearly all the tests at run
    // time and not at compile time. The callers use the result without a null check.
    return window->findChild<QTableWidget*>(QStringLiteral("TableMessageList"));
}

CMessageCallHistoryBox* Row(QWidget* window, int row)
{
    // Gives null for a row whose widget is not built, since qobject_cast passes null through.
    // Callers that look inside the row must know that it is built.
    return qobject_cast<CMessageCallHistoryBox*>(List(window)->cellWidget(row, 0));
}

QLabel* RowPart(QWidget* window, int row, const char* name)
{
    // The row has to be built already, because Row() is dereferenced unchecked.
    return Row(window, row)->findChild<QLabel*>(QLatin1String(name));
}

QStringList Titles(QTableWidget* list)
{
    QStringList titles;
    for (int column = 0; column < list->columnCount(); ++column)
        titles << list->horizontalHeaderItem(column)->text();
    return titles;
}

QList<int> Widths(QTableWidget* list)
{
    QList<int> widths;
    for (int column = 0; column < list->columnCount(); ++column)
        widths << list->columnWidth(column);
    return widths;
}

// The record whose row widget is widget, as the record's own widget cache
// says (a Viber call's in the call), or -1.
int RecordOf(IDataApplication* app, const QWidget* widget)
{
    // An application with a call list is searched there alone. The number of a row cannot stand in
    // for the record, because a search moves matches up: with the filter "2024-04" record 2 is
    // shown in row 0.
    if (const std::vector<SViberCallRecord>* calls = app->GetViberCalls()) {
        for (size_t i = 0; i < calls->size(); ++i)
            if ((*calls)[i].m_pItemWidget == widget)
                return int(i);
        return -1;
    }
    for (quint64 i = 0; i < app->GetRecordCount(); ++i) {
        IDataRecord* record = app->GetRecord(qint64(i));
        if (record && record->GetItemWidget() == widget)
            return int(i);
    }
    return -1;
}

// The records the shown rows show, in row order (-1 for a row not built).
QList<int> VisibleRows(QWidget* window, IDataApplication* app)
{
    // Where rows are left unbuilt the list holds -1 entries, so long tables are compared by size
    // only. In a short table the content counts too: the filter "555" on the call samples gives
    // {0, 1}.
    QList<int> rows;
    for (int row = 0; row < List(window)->rowCount(); ++row) {
        if (!List(window)->isRowHidden(row))
            rows << (Row(window, row) ? RecordOf(app, Row(window, row)) : -1);
    }
    return rows;
}

int BuiltRows(QWidget* window)
{
    // Counts hidden rows too, as a row counts as built by having a widget and not by being seen.
    int built = 0;
    for (int row = 0; row < List(window)->rowCount(); ++row)
        built += Row(window, row) ? 1 : 0;
    return built;
}

bool Highlighted(QWidget* window, int row)
{
    // The highlight is recognised by its background colour in the row's style sheet, so a change
    // of that colour in the row widget has to be made here as well. An unbuilt row counts as not
    // highlighted.
    return Row(window, row) && Row(window, row)->styleSheet().contains(QLatin1String("#e0ecff"));
}

QImage TickPicture(bool ticked)
{
    // QImage equality also compares the pixel format, hence the conversion to one fixed format
    // before the picture is compared with a shown one.
    return QImage(SkinPicture(ticked ? QStringLiteral("/Prism/SelectAll.png") : QStringLiteral("/Prism/SelectNil.png")))
        .convertToFormat(QImage::Format_ARGB32);
}

void Tick(QWidget* window, int row)
{
    // A real mouse click on the tick label takes the same path as a user's click, from the label
    // through the row to the window. The row must be built.
    QTest::mouseClick(Row(window, row)->findChild<VLLabel*>(QStringLiteral("LabelClick")), Qt::LeftButton);
}

// The second call has no name, so its number takes the name's place. Only the third lies in April
// and lacks "555", which lets the search rows tell the records apart.
const char* const CallSamples = "["
    "{\"name\": \"Ann Smith\", \"phone\": \"+1 555 0101\", \"date\": \"2024-05-01 10:00\", \"callType\": \"Outgoing\", \"time\": \"00:05:00\"},"
    "{\"name\": \"\", \"phone\": \"+1 555 0202\", \"date\": \"2024-05-02 11:00\", \"callType\": \"Missed\", \"time\": \"00:00:00\"},"
    "{\"name\": \"Bob Jones\", \"phone\": \"+44 20 7946\", \"date\": \"2024-04-30 09:00\", \"callType\": \"Incoming\", \"time\": \"00:12:30\"}"
    "]";
// The first title carries blanks and a line break that have to be squeezed to "Example page". The
// second title and its address carry markup that must show as typed and not be rendered.
const char* const BookmarkSamples = "["
    "{\"title\": \"  Example\\n   page  \", \"url\": \"https://example.com/a\"},"
    "{\"title\": \"<b>News</b>\", \"url\": \"https://news.example.org/<i>\"}"
    "]";
// The second reminder has neither location nor end, so its cells are expected to be present with
// empty text.
const char* const ReminderSamples = "["
    "{\"title\": \"Dentist\", \"location\": \"Main Street\", \"start\": \"2024-05-02 09:00\", \"end\": \"2024-05-02 10:00\"},"
    "{\"title\": \"Call mum\", \"location\": \"\", \"start\": \"2024-05-03 18:00\", \"end\": \"\"}"
    "]";

} // namespace

// QTest runs each private slot as a test and, where a slot of the same name with _data exists,
// runs the test once per row that it adds.
class tst_CCallHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void rowsPerKind_data();
    void rowsPerKind();
    void elisionWidths_data();
    void elisionWidths();
    void fillsTwentyRowsAtATime();
    void viberRowCountIsTheCallCount();
    void search_data();
    void search();
    void namelessViberCallIsFoundAsUnknown();
    void namesOfBlanksFallBack_data();
    void namesOfBlanksFallBack();
    void ticksReportWithTheTag();
    void selectCommandsNeedTheCommandParameter();
    void clicksAndKeysMoveTheHighlight();
    void grabs();

private:
    // By default there are no samples and no Viber calls. Records beyond the samples still exist,
    // so a count of 45 with "[]" gives 45 records.
    std::unique_ptr<SimulatedApplication> App(int type, quint64 count, const char* samples = "[]", quint64 calls = 0)
    {
        return std::make_unique<SimulatedApplication>(type, count, calls, 7, QString(), Samples(samples));
    }
};

void tst_CCallHistoryWindow::rowsPerKind_data()
{
    QTest::addColumn<SE_ApplicationType>("type");
    // The samples are streamed in as const char*, which QTest stores as a QString, so the column
    // and the later QFETCH must both name QString.
    QTest::addColumn<QString>("samples");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("widths");
    // These are full texts before elision; the test shortens the name itself.
    QTest::addColumn<QStringList>("row0");       // name cell, then the text cells
    QTest::addColumn<QStringList>("row1");
    QTest::addColumn<bool>("left");              // name aligned left (else centred)
    QTest::addColumn<bool>("tipCells");

    QTest::newRow("call history") << APP_TYPE_CALL_HISTORY << CallSamples
                                  << QStringList{"Name", "Phone Number", "Date", "Type", "Time"}
                                  << QList<int>{160, 180, 160, 100, 110}
                                  << QStringList{"Ann Smith", "+1 555 0101", "2024-05-01 10:00", "Outgoing", "00:05:00"}
                                  << QStringList{"+1 555 0202", "+1 555 0202", "2024-05-02 11:00", "Missed", "00:00:00"}
                                  << false << false;
    QTest::newRow("bookmarks") << APP_TYPE_BOOKMARK << BookmarkSamples << QStringList{"Title", "URL"}
                               << QList<int>{300, 404} << QStringList{"Example page", "https://example.com/a"}
                               << QStringList{"<b>News</b>", "https://news.example.org/<i>"} << true << true;
    QTest::newRow("safari history") << APP_TYPE_SAFARI_HISTORY << BookmarkSamples << QStringList{"Title", "URL"}
                                    << QList<int>{300, 404} << QStringList{"Example page", "https://example.com/a"}
                                    << QStringList{"<b>News</b>", "https://news.example.org/<i>"} << true << true;
    QTest::newRow("reminders") << APP_TYPE_REMINDER << ReminderSamples
                               << QStringList{"Title", "Location", "Start Time", "End Time"}
                               << QList<int>{180, 154, 185, 185}
                               << QStringList{"Dentist", "Main Street", "2024-05-02 09:00", "2024-05-02 10:00"}
                               << QStringList{"Call mum", "", "2024-05-03 18:00", ""} << true << false;
}

void tst_CCallHistoryWindow::rowsPerKind()
{
    QFETCH(SE_ApplicationType, type);
    QFETCH(QString, samples);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, widths);
    QFETCH(QStringList, row0);
    QFETCH(QStringList, row1);
    QFETCH(bool, left);
    QFETCH(bool, tipCells);

    // The record count follows the samples, so a sample added to an array needs no second change
    // here.
    const int count = int(Samples(samples.toUtf8().constData()).size());
    // The window gets a raw pointer, so the application is declared first and is destroyed after
    // it. The same order holds in the other tests.
    auto app = App(type, count, samples.toUtf8().constData());
    CCallHistoryWindow window(type, app.get(), nullptr);
    QTableWidget* list = List(&window);
    QCOMPARE(list->rowCount(), count);
    // The pixel width at which each kind cuts the name, which is much less than the column's
    // width: 60 of 160 for calls, 75 of 180 for reminders, 200 of 300 for pages.
    const int width = type == APP_TYPE_CALL_HISTORY ? 60 : type == APP_TYPE_REMINDER ? 75 : 200;
    // The expected text is measured with the application's default font, so the row widget has to
    // elide with that same font for the comparison to hold.
    const QFontMetrics metrics{QFont()};
    QCOMPARE(Titles(list), titles);
    QCOMPARE(Widths(list), widths);

    const QStringList rows[] = {row0, row1};
    for (int row = 0; row < 2; ++row) {
        QLabel* name = RowPart(&window, row, "LabelName");
        QCOMPARE(name->text(), metrics.elidedText(rows[row].at(0), Qt::ElideRight, width));
        // The tool tip is empty exactly when the name is, so an empty title brings up no blank
        // tip.
        QCOMPARE(name->toolTip().isEmpty(), rows[row].at(0).isEmpty());
        // Plain text keeps QLabel from guessing: with automatic detection "<b>News</b>" would be
        // shown as a bold "News".
        QCOMPARE(name->textFormat(), Qt::PlainText);
        // The mask drops the vertical flags, which share the same value.
        QCOMPARE(name->alignment() & Qt::AlignHorizontal_Mask, left ? Qt::AlignLeft : Qt::AlignHCenter);
        // Starts at 1 because column 0 holds the row widget, and its name was checked above.
        for (int column = 1; column < rows[row].size(); ++column) {
            QTableWidgetItem* cell = list->item(row, column);
            QCOMPARE(cell->text(), rows[row].at(column));
            QCOMPARE(cell->textAlignment(), int(Qt::AlignCenter));
            if (tipCells) {
                // The address as its tool tip, shown as it stands.
                QTextDocument tip;
                // A tool tip is rendered as rich text when it looks like markup. Reading it back
                // through a document proves the escaping: an unescaped "<i>" at the end of the
                // address would vanish from the plain text.
                tip.setHtml(cell->toolTip());
                QCOMPARE(tip.toPlainText(), rows[row].at(column));
            }
        }
        // Each row widget is cached on its record, and only there.
        QCOMPARE(app->GetRecord(row)->GetItemWidget(), static_cast<void*>(Row(&window, row)));
    }
    // The page title is shown on one line in the row and in the tool tip.
    if (type == APP_TYPE_BOOKMARK)
        QCOMPARE(RowPart(&window, 0, "LabelName")->toolTip(), QStringLiteral("Example page"));
}

void tst_CCallHistoryWindow::elisionWidths_data()
{
    QTest::addColumn<SE_ApplicationType>("type");
    QTest::addColumn<int>("width");
    QTest::newRow("call history") << APP_TYPE_CALL_HISTORY << 60;
    QTest::newRow("viber calls") << APP_TYPE_VIBER << 60;
    QTest::newRow("reminders") << APP_TYPE_REMINDER << 75;
    QTest::newRow("bookmarks") << APP_TYPE_BOOKMARK << 200;
    QTest::newRow("safari history") << APP_TYPE_SAFARI_HISTORY << 200;
}

void tst_CCallHistoryWindow::elisionWidths()
{
    QFETCH(SE_ApplicationType, type);
    QFETCH(int, width);
    // Long enough to be cut at the widest limit, 200 pixels, so each kind has to elide it.
    const QString name = QStringLiteral("Maximilian Alexander Featherstonehaugh of the Long Valley Road");
    // The one sample fills both keys, as calls take their text from "name" and the other kinds
    // from "title".
    const QByteArray json = QJsonDocument(QJsonArray{QJsonObject{{"name", name}, {"title", name}}}).toJson();
    // For Viber there are no records and one call, so the row can come from the call list alone.
    auto app = App(type == APP_TYPE_VIBER ? APP_TYPE_VIBER : type, type == APP_TYPE_VIBER ? 0 : 1, json.constData(),
                   type == APP_TYPE_VIBER ? 1 : 0);
    if (type == APP_TYPE_VIBER)
        app->GetViberCalls()->at(0).m_strName = name;
    CCallHistoryWindow window(type, app.get(), nullptr);

    QLabel* label = RowPart(&window, 0, "LabelName");
    const QFontMetrics metrics{QFont()};
    QCOMPARE(label->text(), metrics.elidedText(name, Qt::ElideRight, width));
    // Proves that the name really was cut. Without this the comparison above would also pass for a
    // name that fits whole.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    // The tool tip keeps the full name, so nothing is lost by the cut.
    QCOMPARE(label->toolTip(), name);

    // A row never given a width elides at 200.
    CMessageCallHistoryBox plain(nullptr);
    plain.SetText(name);
    QCOMPARE(plain.findChild<QLabel*>(QStringLiteral("LabelName"))->text(), metrics.elidedText(name, Qt::ElideRight, 200));
}

void tst_CCallHistoryWindow::fillsTwentyRowsAtATime()
{
    auto app = App(APP_TYPE_CALL_HISTORY, 45);
    CCallHistoryWindow window(APP_TYPE_CALL_HISTORY, app.get(), nullptr);
    window.resize(804, 636);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget* list = List(&window);
    QCOMPARE(list->rowCount(), 45);
    // The first fill makes 20 of the 45 row widgets, rows 0 to 19, although the table has all its
    // rows from the start.
    QCOMPARE(BuiltRows(&window), 20);
    for (int row = 0; row < 20; ++row)
        QVERIFY(Row(&window, row));
    QVERIFY(!Row(&window, 20));
    QVERIFY(Highlighted(&window, 0));
    // The highlight is a style on the row widget and the selection belongs to the table; the two
    // are kept apart and have to agree.
    QVERIFY(list->selectionModel()->isRowSelected(0, QModelIndex()));
    // Only the size is compared, because rows without a widget come back as -1.
    QCOMPARE(VisibleRows(&window, app.get()).size(), 45);

    // Scrolling keeps a page of rows around the view; the rows that left
    // it gave their widgets to the rows that came in.
    QScrollBar* bar = list->verticalScrollBar();
    // Makes sure that there is something to scroll, as the steps below would prove nothing in a
    // table that fits the view.
    QVERIFY(bar->maximum() > 2);
    bar->setValue(bar->maximum());
    QVERIFY(BuiltRows(&window) <= 24);
    QVERIFY(!Row(&window, 0) && Row(&window, 44));
    // When a row gives up its widget the record's cached pointer must be cleared, or it would go
    // on naming a widget that now serves another row.
    QVERIFY(!app->GetRecord(0)->GetItemWidget());
    bar->setValue(0);
    QVERIFY(Row(&window, 0));
    // Jumping to the end and back must not pile up widgets: at most 48 may exist, twice the 24
    // allowed for a filled view.
    QVERIFY(list->findChildren<CMessageCallHistoryBox*>().size() <= 48);
}

void tst_CCallHistoryWindow::viberRowCountIsTheCallCount()
{
    // Ten records and three calls differ on purpose, so a table sized by the record count would
    // show 10 rows and fail.
    auto app = App(APP_TYPE_VIBER, 10, "[]", 3);
    CCallHistoryWindow window(APP_TYPE_VIBER, app.get(), nullptr);
    QCOMPARE(List(&window)->rowCount(), 3);
    QCOMPARE(BuiltRows(&window), 3);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(Titles(List(&window)), (QStringList{"Name", "Phone Number", "Date", "Type", "Time"}));
    const SViberCallRecord& call = app->GetViberCalls()->at(2);
    QCOMPARE(List(&window)->item(2, 1)->text(), call.m_strPhoneNumber);
    QCOMPARE(List(&window)->item(2, 4)->text(), call.m_strTime);
    QCOMPARE(call.m_pItemWidget, static_cast<QWidget*>(Row(&window, 2)));

    // An entry without a call list shows an empty table.
    auto calls = App(APP_TYPE_CALL_HISTORY, 4);
    CCallHistoryWindow none(APP_TYPE_VIBER, calls.get(), nullptr);
    // The four ordinary records are not used as a substitute for the missing call list.
    QCOMPARE(List(&none)->rowCount(), 0);
}

void tst_CCallHistoryWindow::search_data()
{
    QTest::addColumn<SE_ApplicationType>("type");
    QTest::addColumn<QString>("samples");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("visible");

    QTest::newRow("call by name, any case") << APP_TYPE_CALL_HISTORY << CallSamples << "ann smith" << QList<int>{0};
    // Matches the numbers of the first two calls, including the nameless one, and not the third.
    QTest::newRow("call by number") << APP_TYPE_CALL_HISTORY << CallSamples << "555" << QList<int>{0, 1};
    QTest::newRow("call by date") << APP_TYPE_CALL_HISTORY << CallSamples << "2024-04" << QList<int>{2};
    QTest::newRow("call by time") << APP_TYPE_CALL_HISTORY << CallSamples << "12:30" << QList<int>{2};
    // The empty list is deliberate: the type has a column of its own but is left out of the
    // search, unlike for Viber calls.
    QTest::newRow("call type is not searched") << APP_TYPE_CALL_HISTORY << CallSamples << "Outgoing" << QList<int>{};
    QTest::newRow("reminder by title") << APP_TYPE_REMINDER << ReminderSamples << "DENTIST" << QList<int>{0};
    QTest::newRow("reminder by location") << APP_TYPE_REMINDER << ReminderSamples << "main st" << QList<int>{0};
    QTest::newRow("reminder by start") << APP_TYPE_REMINDER << ReminderSamples << "05-03" << QList<int>{1};
    // "10:00" occurs only in the first reminder's end. The other's start, 18:00, does not contain
    // it.
    QTest::newRow("reminder by end") << APP_TYPE_REMINDER << ReminderSamples << "10:00" << QList<int>{0};
    // The filter is matched against the title as typed, markup included.
    QTest::newRow("bookmark by title") << APP_TYPE_BOOKMARK << BookmarkSamples << "<b>news" << QList<int>{1};
    // The first title reads "Example page" and the second address "news.example.org", so the one
    // hit comes from the first address.
    QTest::newRow("bookmark by address") << APP_TYPE_BOOKMARK << BookmarkSamples << "example.com" << QList<int>{0};
    QTest::newRow("history by address") << APP_TYPE_SAFARI_HISTORY << BookmarkSamples << "https" << QList<int>{0, 1};
    QTest::newRow("no match") << APP_TYPE_SAFARI_HISTORY << BookmarkSamples << "nowhere" << QList<int>{};
}

void tst_CCallHistoryWindow::search()
{
    QFETCH(SE_ApplicationType, type);
    QFETCH(QString, samples);
    QFETCH(QString, filter);
    QFETCH(QList<int>, visible);

    const int count = int(Samples(samples.toUtf8().constData()).size());
    auto app = App(type, count, samples.toUtf8().constData());
    CCallHistoryWindow window(type, app.get(), nullptr);
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
    // Typing goes in key by key, so the table is filtered once for each prefix and has to end up
    // right after a run of searches.
    QTest::keyClicks(search, filter);
    QCOMPARE(VisibleRows(&window, app.get()), visible);
    // The first match of the new search is highlighted.
    if (!visible.isEmpty())
        QVERIFY(Highlighted(&window, 0));
    search->clear();
    // Clearing the field must bring back the whole table.
    QCOMPARE(VisibleRows(&window, app.get()).size(), count);
}

void tst_CCallHistoryWindow::namelessViberCallIsFoundAsUnknown()
{
    auto app = App(APP_TYPE_VIBER, 1, "[]", 3);
    // Cleared before the window is made, because the fallback name is expected as soon as the rows
    // are there.
    app->GetViberCalls()->at(1).m_strName.clear();
    CCallHistoryWindow window(APP_TYPE_VIBER, app.get(), nullptr);
    QCOMPARE(RowPart(&window, 1, "LabelName")->toolTip(), QStringLiteral("Unknown"));
    // The fallback is written back into the call itself, and the search that follows finds the
    // call by that stored name.
    QCOMPARE(app->GetViberCalls()->at(1).m_strName, QStringLiteral("Unknown"));
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch")), QStringLiteral("unknown"));
    QCOMPARE(VisibleRows(&window, app.get()), QList<int>{1});
    // The call type is searched for Viber calls.
    window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"))->setText(app->GetViberCalls()->at(2).m_strType);
    // Asks only that call 2 is among the hits, since other calls may hold the same text.
    QVERIFY(VisibleRows(&window, app.get()).contains(2));
}

void tst_CCallHistoryWindow::namesOfBlanksFallBack_data()
{
    QTest::addColumn<SE_ApplicationType>("type");
    QTest::addColumn<QString>("name");      // of the call, or the page or reminder title
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");    // a Viber call's name afterwards

    QTest::newRow("call of blanks shows its number") << APP_TYPE_CALL_HISTORY << " \t\n " << "+1 555 0101" << "";
    QTest::newRow("call name on one line") << APP_TYPE_CALL_HISTORY << " Ann\n  Smith " << "Ann Smith" << "";
    QTest::newRow("viber call of blanks is Unknown") << APP_TYPE_VIBER << "   " << "Unknown" << "Unknown";
    // Squeezing affects the shown text alone. The stored name changes only when it is blank, as in
    // the row above.
    QTest::newRow("viber name kept as it stands") << APP_TYPE_VIBER << " Bo \n Li" << "Bo Li" << " Bo \n Li";
    // A reminder has nothing to fall back on, so both the label and the tool tip stay empty.
    QTest::newRow("reminder title of blanks") << APP_TYPE_REMINDER << "\n  \n" << "" << "";
}

void tst_CCallHistoryWindow::namesOfBlanksFallBack()
{
    QFETCH(SE_ApplicationType, type);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    // The phone number gives a call of blanks something to fall back on, and the two name keys
    // serve calls and reminders alike.
    QJsonObject sample{{QStringLiteral("name"), name}, {QStringLiteral("title"), name},
                       {QStringLiteral("phone"), QStringLiteral("+1 555 0101")}};
    const QByteArray samples = QJsonDocument(QJsonArray{sample}).toJson();
    auto app = type == APP_TYPE_VIBER ? App(APP_TYPE_VIBER, 1, "[]", 1) : App(type, 1, samples.constData());
    if (type == APP_TYPE_VIBER)
        app->GetViberCalls()->at(0).m_strName = name;
    CCallHistoryWindow window(type, app.get(), nullptr);

    QLabel* label = RowPart(&window, 0, "LabelName");
    // Calls of both sorts are cut at 60 pixels and reminders at 75.
    QCOMPARE(label->text(), QFontMetrics(QFont()).elidedText(shown, Qt::ElideRight, type == APP_TYPE_REMINDER ? 75 : 60));
    QCOMPARE(label->toolTip(), shown);
    if (type == APP_TYPE_VIBER)
        QCOMPARE(app->GetViberCalls()->at(0).m_strName, stored);
}

void tst_CCallHistoryWindow::ticksReportWithTheTag()
{
    ReportWindow page;

    // Viber calls: ticking the only unticked call reports all ticked.
    auto viber = App(APP_TYPE_VIBER, 2, "[]", 3);
    // The calls start out ticked, so clearing this one leaves a single gap: ticked, unticked,
    // ticked.
    viber->GetViberCalls()->at(1).m_bChecked = false;
    CCallHistoryWindow calls(APP_TYPE_VIBER, viber.get(), nullptr);
    // The parent handle and the tag have to be set before the first tick, as they decide where a
    // report goes and what its last number is.
    calls.SetParentHandle(page.GetHandle());
    calls.SetTag(APP_TYPE_VIBER_CALL_HISTORY);
    QCOMPARE(ShownImage(RowPart(&calls, 1, "LabelClick")), TickPicture(false));
    Tick(&calls, 1);
    QVERIFY(viber->GetViberCalls()->at(1).m_bChecked);
    QCOMPARE(ShownImage(RowPart(&calls, 1, "LabelClick")), TickPicture(true));
    Tick(&calls, 0);
    QVERIFY(!viber->GetViberCalls()->at(0).m_bChecked);
    // Ticking call 1 completes the set and reports all; unticking call 0 then leaves two of three
    // and reports partial. Each click sends exactly one report.
    QCOMPARE(page.reports, (QList<Report>{Report{MSG_SELECT_ALL, 0, 15}, Report{MSG_SELECT_PARTIAL, 0, 15}}));

    // Bookmarks: unticking the only ticked one reports none ticked; records
    // never shown count too.
    page.reports.clear();
    const char* json = "[{\"title\": \"a\", \"checked\": true}, {\"title\": \"b\", \"checked\": false}, {\"title\": \"c\", \"checked\": false}]";
    auto bookmarks = App(APP_TYPE_BOOKMARK, 25, json);
    // The samples cover records 0 to 2 and the rest start out ticked. Left that way, unticking
    // record 0 would report partial instead of none.
    for (int i = 3; i < 25; ++i)
        bookmarks->GetRecord(i)->SetChecked(false);
    CCallHistoryWindow marks(APP_TYPE_BOOKMARK, bookmarks.get(), nullptr);
    marks.SetParentHandle(page.GetHandle());
    marks.SetTag(APP_TYPE_BOOKMARK);
    Tick(&marks, 0);
    QVERIFY(!bookmarks->GetRecord(0)->IsChecked());
    QCOMPARE(page.reports, QList<Report>{Report(MSG_SELECT_NONE, 0, 12)});
    // Set on the record directly, which sends no report. The next click then finds records 1 and
    // 24 ticked out of 25, which is partial.
    bookmarks->GetRecord(24)->SetChecked(true);
    Tick(&marks, 1);
    QCOMPARE(page.reports.last(), Report(MSG_SELECT_PARTIAL, 0, 12));
}

void tst_CCallHistoryWindow::selectCommandsNeedTheCommandParameter()
{
    ReportWindow page;
    auto app = App(APP_TYPE_CALL_HISTORY, 30);
    CCallHistoryWindow window(APP_TYPE_CALL_HISTORY, app.get(), nullptr);
    window.SetParentHandle(page.GetHandle());
    window.SetTag(APP_TYPE_CALL_HISTORY);
    void* handle = window.GetWindowHandle();

    // Reports and stray numbers change nothing.
    for (const auto& message : {Report{MSG_SELECT_NONE, 0, 0}, Report{MSG_SELECT_NONE, 0, 10},
                                Report{MSG_SELECT_PARTIAL, 0, LPARAM_SELECT_COMMAND},
                                Report{MSG_SELECT_NONE + (1ULL << 32), 0, LPARAM_SELECT_COMMAND},
                                Report{MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND + (1ULL << 32)},
                                Report{MSG_SEARCH_DONE, 0, LPARAM_SELECT_COMMAND}}) {
        // The first two messages lack the command parameter, and the third and the last are not
        // select commands. The two with 1ULL << 32 added would pass for a real command if the
        // window cut its arguments to 32 bits, so whole 64-bit values have to be compared.
        KVTSendMessage(handle, std::get<0>(message), std::get<1>(message), std::get<2>(message));
        QVERIFY(app->GetRecord(0)->IsChecked());
        QVERIFY(app->GetRecord(29)->IsChecked());
    }

    // The result is checked straight after the call, so the command must be carried out before the
    // send returns. It also reaches records 20 to 29, beyond the first twenty rows.
    KVTSendMessage(handle, MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND);
    for (int i = 0; i < 30; ++i)
        QVERIFY(!app->GetRecord(i)->IsChecked());
    QCOMPARE(ShownImage(RowPart(&window, 0, "LabelClick")), TickPicture(false));
    // Rows built later take the state from their records.
    window.resize(804, 636);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    List(&window)->verticalScrollBar()->setValue(List(&window)->verticalScrollBar()->maximum());
    QCOMPARE(ShownImage(RowPart(&window, 25, "LabelClick")), TickPicture(false));

    // The view is at the bottom now, so row 29 is built and its picture has to change in place.
    KVTSendMessage(handle, MSG_SELECT_ALL, 0, LPARAM_SELECT_COMMAND);
    QVERIFY(app->GetRecord(29)->IsChecked());
    QCOMPARE(ShownImage(RowPart(&window, 29, "LabelClick")), TickPicture(true));
    // A command sends no report back, so a parent that ticks everything is not answered with its
    // own change.
    QVERIFY(page.reports.isEmpty());

    KVTSendMessage(handle, MSG_HIDE_WINDOW, 0, 0);
    QVERIFY(window.isHidden());
    KVTSendMessage(handle, MSG_SHOW_WINDOW, 0, 0);
    QVERIFY(window.isVisible());

    // Viber calls by command, rows included.
    auto viber = App(APP_TYPE_VIBER, 1, "[]", 2);
    CCallHistoryWindow calls(APP_TYPE_VIBER, viber.get(), nullptr);
    // No parent or tag is set here, and a command needs neither.
    KVTSendMessage(calls.GetWindowHandle(), MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND);
    QVERIFY(!viber->GetViberCalls()->at(0).m_bChecked);
    QVERIFY(!viber->GetViberCalls()->at(1).m_bChecked);
    QCOMPARE(ShownImage(RowPart(&calls, 1, "LabelClick")), TickPicture(false));
}

void tst_CCallHistoryWindow::clicksAndKeysMoveTheHighlight()
{
    auto app = App(APP_TYPE_CALL_HISTORY, 25);
    CCallHistoryWindow window(APP_TYPE_CALL_HISTORY, app.get(), nullptr);
    QTableWidget* list = List(&window);
    window.resize(804, 636);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus has to be on the table itself for the arrow keys to move its rows.
    window.SetListFocus();
    QVERIFY(list->hasFocus());

    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(Highlighted(&window, 1));
    QVERIFY(!Highlighted(&window, 0));
    QTest::keyClick(list, Qt::Key_Up);
    // Up on the first row clicks it again.
    QTest::keyClick(list, Qt::Key_Up);
    QVERIFY(Highlighted(&window, 0));

    // A click outside the list changes nothing; a tick does not move the
    // highlight.
    QMetaObject::invokeMethod(&window, "Slot_TableWidgetClick", Q_ARG(int, 25), Q_ARG(int, 0));
    // Row 25 is the first past the 25 records and -1 is what Qt uses for no row, so both ends of
    // the range are tried. Calling by name works even if the slot is not public.
    QMetaObject::invokeMethod(&window, "Slot_TableWidgetClick", Q_ARG(int, -1), Q_ARG(int, 0));
    QVERIFY(Highlighted(&window, 0));
    Tick(&window, 3);
    QVERIFY(Highlighted(&window, 0));
    QVERIFY(!Highlighted(&window, 3));

    // Column 2 is a plain item, so the click reaches the table and is not taken by the row widget
    // in column 0.
    const QRect cell = list->visualRect(list->model()->index(4, 2));
    // The mouse is sent to the viewport, because that is the widget which receives an item view's
    // clicks and whose coordinates visualRect() uses.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(Highlighted(&window, 4));
    QVERIFY(!Highlighted(&window, 0));
    // A tick report for a row outside the records changes nothing.
    QMetaObject::invokeMethod(&window, "Slot_SubSelected", Q_ARG(bool, false), Q_ARG(int, 25));
    // The last record is the one a wrongly clamped row number would have unticked.
    QVERIFY(app->GetRecord(24)->IsChecked());
}

void tst_CCallHistoryWindow::grabs()
{
    struct Kind
    {
        SE_ApplicationType type;
        const char* samples;
        const char* name;
    };
    for (const Kind& kind : {Kind{APP_TYPE_CALL_HISTORY, CallSamples, "table-calls"},
                             Kind{APP_TYPE_BOOKMARK, BookmarkSamples, "table-bookmarks"},
                             Kind{APP_TYPE_REMINDER, ReminderSamples, "table-reminders"},
                             Kind{APP_TYPE_VIBER, "[]", "table-viber"}}) {
        // Twelve records and six calls, more than the samples give, so the tables also show rows
        // without sample data.
        auto app = App(kind.type, 12, kind.samples, 6);
        if (kind.type == APP_TYPE_VIBER)
            app->GetViberCalls()->at(2).m_strName.clear();
        // One unticked record puts both tick pictures into the tables built from records.
        app->GetRecord(1)->SetChecked(false);
        CCallHistoryWindow window(kind.type, app.get(), nullptr);
        window.resize(804, 420);
        SaveGrab(&window, QLatin1String(kind.name));
        // Checks only that there is a picture at all; its content is not compared with anything.
        QVERIFY(!window.grab().isNull());
    }
}

// Supplies main() with an application object, which widgets need. The moc output has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_CCallHistoryWindow)
#include "tst_CCallHistoryWindow.moc"
