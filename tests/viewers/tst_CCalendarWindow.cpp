/*
 * Drives the calendar window from outside, with clicks, keys, typed text and window messages, and
 * checks what its labels, list rows and records then hold. Each test builds its own record set
 * first and the window on top of it, so the set outlives the window that points to it. The list
 * shows records through row widgets that are built in portions, and each record remembers its
 * widget; many checks compare these two sides. Selection reports go to a recorder set as the
 * window's parent.
 */
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "BubbleFixture.h"
#include "CCalendarWindow.h"
#include "CMessageListWindowLeft.h"
#include "contract/ModuleMessage.h"
#include "SimpleRecordFakes.h"

// The tests find the window's parts by object name, so renaming a widget in the window breaks them
// even when nothing visible changes.
class tst_CCalendarWindow : public QObject
{
    Q_OBJECT

private:
    // Tells a hidden label from an empty one. isVisible() also needs the parents to be visible, so
    // the window has to be shown first, and the name must belong to an existing QLabel, as the
    // pointer is used unchecked.
    static QString Shown(QWidget* window, const char* name)
    {
        auto* label = window->findChild<QLabel*>(QLatin1String(name));
        return label->isVisible() ? label->text() : QStringLiteral("<hidden>");
    }

private slots:
    void fillsTwentyRowsPerWalkAndClicksTheFirst();
    void reportsTheSelectionOfTheWholeSet_data();
    void reportsTheSelectionOfTheWholeSet();
    void selectCommandsTickEverythingWithoutReport();
    void searchMatchesHiddenFieldsAndHidesTheDetailOnNoMatch();
    void searchShowsExactlyItsMatchesPastTheWalkedRows();
    void upAndDownReleasesShowTheCurrentRow();
    void recordTextsStayPlainAndLongTitlesAreElided();
    void aLongNoteScrollsToItsLastLine();
};

void tst_CCalendarWindow::fillsTwentyRowsPerWalkAndClicksTheFirst()
{
    FakeRecordSet<FakeEvent> events(11);
    // 45 records need more than two portions of 20. The start time holds the record's number, so
    // the detail shows exactly which record was clicked.
    for (int i = 0; i < 45; ++i)
        AddEvent(events, QStringLiteral("Event %1").arg(i)).field[16] = QStringLiteral("start %1").arg(i);
    CCalendarWindow window(&events);
    window.show();
    QTableWidget* list = RecordList(&window);

    // All rows exist from the start, which gives the scroll bar its full range; only the widgets
    // inside them are built in portions.
    QCOMPARE(list->rowCount(), 45);
    QCOMPARE(BuiltRows(list), 20);
    QVERIFY(list->cellWidget(19, 0) && !list->cellWidget(20, 0));
    // The record must point to the very widget that sits in its row, since the record's pointer is
    // how a row is matched to its record.
    QCOMPARE(events.at(0).itemWidget, static_cast<void*>(list->cellWidget(0, 0)));
    // Showing the window is enough to fill the detail from the first record; no click was sent.
    QCOMPARE(Shown(&window, "LabelStartTimeText"), QStringLiteral("start 0"));

    // A row without its widget yet changes no detail.
    window.SetListFocus();
    ClickRow(list, 30);   // the scroll to it builds the rows around it first
    QCOMPARE(BuiltRows(list), 24);   // a page below the top, and four above
    QCOMPARE(Shown(&window, "LabelStartTimeText"), QStringLiteral("start 30"));
    // The rows that left the view gave their widgets to those that came.
    QVERIFY(!list->cellWidget(0, 0) && !events.at(0).itemWidget);
    // One step of the scroll bar must keep the number of built rows the same, so widgets have to
    // move along with the view instead of piling up.
    ScrollDown(list);
    QCOMPARE(BuiltRows(list), 24);
    // Counts the row widgets still owned by the list, including those no longer in a cell. 48 is
    // twice the 24 rows in use, so leftovers are bounded.
    QVERIFY(list->findChildren<CMessageListWindowLeft*>().size() <= 48);
    // Rows are built once: every record keeps the widget it was given.
    for (int row = 0; row < 45; ++row)
        QCOMPARE(events.at(row).itemWidget, static_cast<void*>(list->cellWidget(row, 0)));
}

void tst_CCalendarWindow::reportsTheSelectionOfTheWholeSet_data()
{
    QTest::addColumn<QString>("ticks");   // initial flags, one per record
    QTest::addColumn<int>("row");
    QTest::addColumn<quint64>("report");

    // The report describes the whole set after the click, not the clicked row. "111" with row 1
    // unticked becomes "101", which is partial.
    QTest::newRow("untick one of all") << "111" << 1 << quint64(MSG_SELECT_PARTIAL);
    QTest::newRow("untick the last") << "010" << 1 << quint64(MSG_SELECT_NONE);
    QTest::newRow("tick the last") << "101" << 1 << quint64(MSG_SELECT_ALL);
    QTest::newRow("tick one of none") << "000" << 2 << quint64(MSG_SELECT_PARTIAL);
    // With one record there is no partial state: "1" becomes "0", so the report goes straight to
    // none.
    QTest::newRow("single record") << "1" << 0 << quint64(MSG_SELECT_NONE);
}

void tst_CCalendarWindow::reportsTheSelectionOfTheWholeSet()
{
    QFETCH(QString, ticks);
    QFETCH(int, row);
    QFETCH(quint64, report);

    FakeRecordSet<FakeEvent> events(11);
    // One record per character, so the string's length is also the number of rows.
    for (QChar tick : ticks)
        AddEvent(events, QStringLiteral("Event")).checked = tick == QLatin1Char('1');
    MessageRecorder sink;
    CCalendarWindow window(&events);
    // The receiver and the tag have to be set before the click: the report is sent during it, and
    // the tag comes along as its last value.
    window.SetParentHandle(sink.GetHandle());
    window.SetTag(APP_TYPE_CALENDAR);
    window.show();

    TickRow(RecordList(&window), row);
    QCOMPARE(events.at(row).checked, ticks.at(row) != QLatin1Char('1'));
    // Compares the full list of messages, so a second report for the same click would fail too.
    QCOMPARE(sink.Messages(), (QVector<SentMessage>{{report, 0, APP_TYPE_CALENDAR}}));
}

void tst_CCalendarWindow::selectCommandsTickEverythingWithoutReport()
{
    FakeRecordSet<FakeEvent> events(11);
    // Odd records start ticked, 12 of 25, so both commands have something to change. 25 is also
    // more than the first 20 rows, which leaves records without a widget when the first command
    // arrives.
    for (int i = 0; i < 25; ++i)
        AddEvent(events, QStringLiteral("Event %1").arg(i)).checked = i % 2;
    MessageRecorder sink;
    CCalendarWindow window(&events);
    window.SetParentHandle(sink.GetHandle());

    // The window is shown by message and not by show(), which checks this way in as well.
    KVTSendMessage(window.GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
    QVERIFY(window.isVisible());
    KVTSendMessage(window.GetWindowHandle(), MSG_SELECT_NONE, 0, 0);   // lParam is not looked at
    QCOMPARE(events.checkedCount(), 0);
    // Scrolling to the end gets row 22 built; it lies past the first portion and had no widget
    // yet.
    RecordList(&window)->verticalScrollBar()->setValue(RecordList(&window)->verticalScrollBar()->maximum());
    // Rows built after the command take the state from their records.
    auto* row22 = static_cast<QWidget*>(events.at(22).itemWidget);
    QVERIFY(row22);
    TickRow(RecordList(&window), 22);
    QCOMPARE(events.at(22).checked, true);   // it showed unticked, so the tick ticks it
    // Drops the report of the tick on row 22, so that the count of 1 below starts from here.
    sink.Take();

    KVTSendMessage(window.GetWindowHandle(), MSG_SELECT_ALL, 0, LPARAM_SELECT_COMMAND);
    // The command has to reach the records themselves, since not all of them have a row widget
    // that could pass it on.
    QCOMPARE(events.checkedCount(), 25);
    RecordList(&window)->verticalScrollBar()->setValue(0);
    TickRow(RecordList(&window), 0);
    QCOMPARE(events.at(0).checked, false);   // its row showed ticked
    QCOMPARE(sink.Messages().size(), 1);       // the tick's report; none for the commands

    // Nothing above the selection messages is handled.
    KVTSendMessage(window.GetWindowHandle(), MSG_SEARCH_DONE, 0, 0);
    // Cut down to 32 bits, this number would equal MSG_SELECT_ALL and tick all 25 records. The 24
    // checked next shows that the full 64 bits are compared.
    KVTSendMessage(window.GetWindowHandle(), quint64(MSG_SELECT_ALL) + (quint64(1) << 32), 0, 0);
    QCOMPARE(events.checkedCount(), 24);
    KVTSendMessage(window.GetWindowHandle(), MSG_HIDE_WINDOW, 0, 0);
    QVERIFY(!window.isVisible());
    QCOMPARE(sink.Messages().size(), 1);
}

void tst_CCalendarWindow::searchMatchesHiddenFieldsAndHidesTheDetailOnNoMatch()
{
    FakeRecordSet<FakeEvent> events(11);
    AddEvent(events, QStringLiteral("Dentist"), QStringLiteral("Main Street"));
    // Its location contains the search text, so only the hidden flag can keep it out of the
    // result.
    AddEvent(events, QStringLiteral("Secret"), QStringLiteral("Main Street")).hidden = true;
    AddEvent(events, QStringLiteral("Lunch"), QString(), QStringLiteral("bring the MAIN course"));
    CCalendarWindow window(&events);
    window.show();
    QTableWidget* list = RecordList(&window);
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));

    QVERIFY(list->isRowHidden(1));   // hidden by the core even with no search text

    // The keys go in one at a time, so the text grows from "m" to "main" with the result following
    // it. Record 0 matches by location and record 2 by note, in another case.
    QTest::keyClicks(search, QStringLiteral("main"));
    QCOMPARE(ShownRecords(list, events), (QList<int>{0, 2}));
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("Dentist"));

    // Typed behind the first text, so the search is now for "mainzzz", which no record contains.
    QTest::keyClicks(search, QStringLiteral("zzz"));
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("<hidden>"));
    QCOMPARE(Shown(&window, "WidgetMessageDetail"), QStringLiteral("<hidden>"));
    // The captions stay visible when the values are hidden; only what belongs to a record goes
    // away.
    QCOMPARE(Shown(&window, "LabelStartTime"), QStringLiteral("Start time"));
    QCOMPARE(Shown(&window, "LabelEndTime"), QStringLiteral("End time"));
    QCOMPARE(Shown(&window, "LabelNote"), QStringLiteral("Note: "));

    search->clear();
    // Coming back from an empty list must also bring the detail labels back, now filled from
    // record 2, the only match.
    QTest::keyClicks(search, QStringLiteral("course"));
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("Lunch"));
    QCOMPARE(Shown(&window, "WidgetMessageDetail"), QStringLiteral("bring the MAIN course"));
}

void tst_CCalendarWindow::searchShowsExactlyItsMatchesPastTheWalkedRows()
{
    FakeRecordSet<FakeEvent> events(11);
    // Record 45 lies well past the first 20 rows, so a search that only looked at rows with
    // widgets would not find it.
    for (int i = 0; i < 50; ++i)
        AddEvent(events, i == 45 ? QStringLiteral("Late one") : QStringLiteral("Event %1").arg(i));
    CCalendarWindow window(&events);
    window.show();
    QTableWidget* list = RecordList(&window);

    // Pasted at once: the match lies past the rows built so far, and is the
    // only row left; it is on screen, so it has its widget and is clicked.
    window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"))->setText(QStringLiteral("late"));
    // ShownRecords() answers -1 for a shown row without a widget, so {45} proves both that one row
    // is left and that its widget is built.
    QCOMPARE(ShownRecords(list, events), QList<int>{45});
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("Late one"));
}

void tst_CCalendarWindow::upAndDownReleasesShowTheCurrentRow()
{
    FakeRecordSet<FakeEvent> events(11);
    for (int i = 0; i < 3; ++i)
        AddEvent(events, QStringLiteral("Event %1").arg(i));
    CCalendarWindow window(&events);
    window.show();
    QTableWidget* list = RecordList(&window);
    // Key events are sent to the list itself, as they would be after a click into it.
    list->setFocus();

    // keyClick() sends a press and a release. Row 0 is current after showing, so one step down
    // leads to record 1.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("Event 1"));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);   // the last row again
    // The third Down has nowhere to go. The current row must stay at record 2 and its detail must
    // remain.
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("Event 2"));
    // The highlight is a style sheet on the row widget, so moving on has to reset the old row as
    // well as colour the new one.
    QCOMPARE(static_cast<QWidget*>(events.at(2).itemWidget)->styleSheet(), QStringLiteral("background-color:#e0ecff;"));
    QCOMPARE(static_cast<QWidget*>(events.at(0).itemWidget)->styleSheet(), QStringLiteral("background-color:#ffffff;"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("Event 1"));
}

void tst_CCalendarWindow::recordTextsStayPlainAndLongTitlesAreElided()
{
    // Holds markup on purpose and is too long for both places that show it, so plain display and
    // shortening are tested together.
    const QString title = QStringLiteral("<b>Board</b> meeting about the quarterly figures and the plans for next year");
    FakeRecordSet<FakeEvent> events(11);
    AddEvent(events, title, QString(), QStringLiteral("<i>bring</i> &amp; slides"));
    CCalendarWindow window(&events);
    window.show();

    auto* festival = window.findChild<QLabel*>(QStringLiteral("LabelFestival"));
    // Without PlainText a QLabel guesses the format from the text and would show the first word in
    // bold instead of its tags.
    QCOMPARE(festival->textFormat(), Qt::PlainText);
    // U+2026 is the ellipsis that takes the place of the part cut off.
    QVERIFY(festival->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(QFont()).horizontalAdvance(festival->text()) <= 200);
    // The tooltip carries the full title, escaped: "<b>" has to appear as "&lt;b&gt;", because a
    // tooltip would otherwise read it as formatting.
    QVERIFY(festival->toolTip().contains(title.toHtmlEscaped()));
    auto* note = window.findChild<QLabel*>(QStringLiteral("WidgetMessageDetail"));
    QCOMPARE(note->textFormat(), Qt::PlainText);
    // The entity must stay as the five characters it was stored with and not turn into a single
    // "&".
    QCOMPARE(note->text(), QStringLiteral("<i>bring</i> &amp; slides"));

    auto* rowText = RecordList(&window)->cellWidget(0, 0)->findChild<QLabel*>(QStringLiteral("LabelMessage"));
    QCOMPARE(rowText->textFormat(), Qt::PlainText);
    QVERIFY(rowText->text().endsWith(QChar(0x2026)));
    QVERIFY(rowText->toolTip().contains(title.toHtmlEscaped()));
}

void tst_CCalendarWindow::aLongNoteScrollsToItsLastLine()
{
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Line %1 of the agenda, with words enough to wrap inside the detail column").arg(i);
    FakeRecordSet<FakeEvent> events(11);
    AddEvent(events, QStringLiteral("Offsite"), QString(), lines.join(QLatin1Char('\n')));
    // Spaces, a line break and a tab are mixed in to check that a title is shown on one line, with
    // each run of white space reduced to one space.
    AddEvent(events, QStringLiteral("  Short \n\t one  "), QString(), QStringLiteral("Bring slides"));
    // 320 characters without a space, so ordinary wrapping at words finds no place to break it.
    const QString link = QStringLiteral("https://example.com/") + QString(QLatin1Char('x')).repeated(300);
    AddEvent(events, QStringLiteral("Link"), QString(), QStringLiteral("see ") + link + QStringLiteral(" there"));
    CCalendarWindow window(&events);
    window.show();
    // Sizes are only reliable after the layout has run, and the height checks below depend on
    // them.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* note = window.findChild<QLabel*>(QStringLiteral("WidgetMessageDetail"));
    auto* area = window.findChild<QScrollArea*>(QStringLiteral("scrollArea_Note"));
    QVERIFY(area && area->isAncestorOf(note));
    QScrollBar* bar = area->verticalScrollBar();

    // The whole text is laid out and the area ends inside the window.
    QVERIFY(note->height() >= note->heightForWidth(note->width()));
    // If the area reached past the window's edge, its last part could not be seen even at the end
    // of the scroll bar.
    QVERIFY(area->mapTo(&window, QPoint(0, area->height())).y() <= window.height());
    QVERIFY(bar->maximum() > 0);
    SaveGrab(&window, QStringLiteral("calendar-long-note"));
    bar->setValue(bar->maximum());
    SaveGrab(&window, QStringLiteral("calendar-long-note-end"));
    // The bottom of the wrapped text, in the viewport's coordinates. At full scroll it has to lie
    // at or above the viewport's lower edge; the label's own height would not show whether text is
    // cut off.
    const QPoint end = note->mapTo(area->viewport(), QPoint(0, note->heightForWidth(note->width())));
    QVERIFY2(end.y() <= area->viewport()->height(), "the last line stays out of sight");

    // The next event starts at its top, and a short note needs no scrolling.
    ClickRow(RecordList(&window), 1);
    QCOMPARE(note->text(), QStringLiteral("Bring slides"));
    // The bar was left at its end by the long note, so the new record has to move it back to the
    // top.
    QCOMPARE(bar->value(), 0);
    // Tried repeatedly, because the scroll range shrinks only after the new text has been laid out
    // in the event loop.
    QTRY_COMPARE(bar->maximum(), 0);
    auto* rowText = RecordList(&window)->cellWidget(1, 0)->findChild<QLabel*>(QStringLiteral("LabelMessage"));
    QCOMPARE(rowText->text(), QStringLiteral("Short one"));
    QCOMPARE(Shown(&window, "LabelFestival"), QStringLiteral("Short one"));

    // A link longer than the column wraps instead of running off its edge.
    ClickRow(RecordList(&window), 2);
    // The window puts zero width spaces (U+200B) into the link as places to break. They are taken
    // out of a copy here, and the rest must equal the stored note.
    QCOMPARE(note->text().remove(QChar(0x200B)), QStringLiteral("see ") + link + QStringLiteral(" there"));
    QTRY_VERIFY(note->width() <= area->viewport()->width());
    QTRY_VERIFY(note->height() >= note->heightForWidth(note->width()));
    // More than three text lines high, which shows that the link really wraps and does not merely
    // fit by being clipped.
    QVERIFY(note->heightForWidth(note->width()) > 3 * note->fontMetrics().height());
    SaveGrab(&window, QStringLiteral("calendar-long-link"));
}

// Provides main() with the application object that widgets need before any of them is created.
QTEST_MAIN(tst_CCalendarWindow)
#include "tst_CCalendarWindow.moc"
