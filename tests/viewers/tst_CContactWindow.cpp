#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "BubbleFixture.h"
#include "CContactWindow.h"
#include "contract/ModuleMessage.h"
#include "SimpleRecordFakes.h"

class tst_CContactWindow : public QObject
{
    Q_OBJECT

private:
    // The rows have labels of the same names: look in the detail only.
    static QLabel* Detail(QWidget* window, const char* name)
    {
        return window->findChild<QWidget*>(QStringLiteral("WidgetDetail"))->findChild<QLabel*>(QLatin1String(name));
    }
    // Gives a marker for a hidden label, so a label shown empty can be told from one not shown.
    // isVisible() also needs the parents to be visible, so the window has to be shown first.
    static QString Shown(QWidget* window, const char* name)
    {
        QLabel* label = Detail(window, name);
        return label->isVisible() ? label->text() : QStringLiteral("<hidden>");
    }
    // Needs a row that already has its widget in column 0. cellWidget() gives null for the others,
    // and a long list is built only in part.
    static QString RowName(QTableWidget* list, int row)
    {
        return list->cellWidget(row, 0)->findChild<QLabel*>(QStringLiteral("LabelName"))->text();
    }
    static QString NoBreaks(QString text) { return text.remove(QLatin1Char('\n')); }

private slots:
    void detailListsPhonesAndAddressesInEntryOrder();
    void namesJoinPartsAndFallBackToUnknown();
    void searchReadsEveryEntryAndSearchText_data();
    void searchReadsEveryEntryAndSearchText();
    void selectCommandsNeedTheCommandParameter();
    void restoreModeRowsHideTheTickButFollowCommands();
    void scrollingKeepsAPageAndReadsTheRecordsItReaches();
    void longLinesBreakAtTheWrapWidth_data();
    void longLinesBreakAtTheWrapWidth();
    void portraitFallsBackToTheDefaultAvatar();
    void everyListedNumberCanBeScrolledTo();
};

void tst_CContactWindow::detailListsPhonesAndAddressesInEntryOrder()
{
    ContactBook book;
    // Kind 1 goes to the phone list and kind 2 to the e-mail list, both in entry order; kinds 5
    // and 7 appear in neither.
    book.Add(QStringLiteral("Ann"), QStringLiteral("Lee"),
             {{1, QStringLiteral("555-0101")}, {2, QStringLiteral("ann@example.org")}, {5, QStringLiteral("skip me")},
              {1, QStringLiteral("555-0102")}, {7, QStringLiteral("other kind")}});
    QList<QPair<int, QString>> many;
    // Makes 555-0001 to 555-0014, one more than the 13 phones the detail lists, so 555-0013 must
    // be the last. The e-mail added after them shows that a full phone list does not end the
    // reading of entries.
    for (int i = 1; i <= 14; ++i)
        many << qMakePair(1, QStringLiteral("555-%1").arg(i, 4, 10, QLatin1Char('0')));
    many << qMakePair(2, QStringLiteral("late@example.org"));
    book.Add(QStringLiteral("Many"), QStringLiteral("Phones"), many);
    book.Add(QStringLiteral("No"), QStringLiteral("Mail"), {{1, QStringLiteral("555-0199")}});
    book.Add(QStringLiteral("No"), QStringLiteral("Phone"), {{2, QStringLiteral("only@example.org")}});
    CContactWindow window(&book.set, false);
    window.show();
    QTableWidget* list = RecordList(&window);

    QCOMPARE(Shown(&window, "LabelPhoneText"), QStringLiteral("555-0101\n555-0102\n"));
    QCOMPARE(Shown(&window, "LabelEmailText"), QStringLiteral("ann@example.org\n"));

    ClickRow(list, 1);
    // Each phone ends with a line break, so a plain split would add an empty piece at the end and
    // count 14 instead of 13.
    const QStringList phones = Shown(&window, "LabelPhoneText").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(phones.size(), 13);
    QCOMPARE(phones.last(), QStringLiteral("555-0013"));
    QCOMPARE(Shown(&window, "LabelEmailText"), QStringLiteral("late@example.org\n"));

    // The lists differ when empty: without an e-mail both caption and text are hidden, while
    // without a phone the caption stays and its text is visible but empty.
    ClickRow(list, 2);
    QCOMPARE(Shown(&window, "LabelEmail"), QStringLiteral("<hidden>"));
    QCOMPARE(Shown(&window, "LabelEmailText"), QStringLiteral("<hidden>"));

    ClickRow(list, 3);
    QCOMPARE(Shown(&window, "LabelPhone"), QStringLiteral("Phone:  "));
    QCOMPARE(Shown(&window, "LabelPhoneText"), QString());
    QCOMPARE(Shown(&window, "LabelEmail"), QStringLiteral("Email:  "));
}

// A row tries the two joined parts first, then the record's own name, then Unknown. A candidate
// made of blanks counts as missing.
void tst_CContactWindow::namesJoinPartsAndFallBackToUnknown()
{
    ContactBook book;
    book.Add(QStringLiteral("Ann"), QStringLiteral("Lee"));
    book.Add(QString(), QString()).name = QStringLiteral("Kept Name");
    // The reference is read after more contacts are added, so the book must keep its records at
    // fixed addresses.
    FakeContact& nameless = book.Add(QString(), QString());
    book.Add(QStringLiteral("<b>Bo</b>"), QString());
    // Names of blanks are no names.
    book.Add(QStringLiteral("  "), QStringLiteral("\t")).name = QStringLiteral(" Kept \n Too ");
    FakeContact& blank = book.Add(QStringLiteral(" \n "), QString());
    blank.name = QStringLiteral("   ");
    // Joined as they stand, the parts read " Ann\n Lee ". The outer blanks go and the inner run
    // becomes one space, giving "Ann Lee"; row 0 has no blank to keep and stays "AnnLee".
    book.Add(QStringLiteral(" Ann\n"), QStringLiteral(" Lee "));
    CContactWindow window(&book.set, false);
    window.show();
    QTableWidget* list = RecordList(&window);

    QCOMPARE(RowName(list, 0), QStringLiteral("AnnLee"));
    QCOMPARE(Shown(&window, "LabelName"), QStringLiteral("AnnLee"));
    QCOMPARE(RowName(list, 1), QStringLiteral("Kept Name"));
    QCOMPARE(RowName(list, 2), QStringLiteral("Unknown"));
    QCOMPARE(nameless.name, QStringLiteral("Unknown"));   // written back into the record
    QCOMPARE(book.set.at(1).nameWrites, 0);

    ClickRow(list, 1);
    QCOMPARE(Shown(&window, "LabelName"), QStringLiteral("Unknown"));   // the detail uses the parts only
    ClickRow(list, 3);
    QCOMPARE(Shown(&window, "LabelName"), QStringLiteral("<b>Bo</b>"));
    // text() returns the same string in either format, so the format is checked too: rich text
    // would draw Bo in bold and lose the tags.
    QCOMPARE(Detail(&window, "LabelName")->textFormat(), Qt::PlainText);
    QCOMPARE(list->cellWidget(3, 0)->findChild<QLabel*>(QStringLiteral("LabelName"))->textFormat(), Qt::PlainText);

    QCOMPARE(RowName(list, 4), QStringLiteral("Kept Too"));
    QCOMPARE(RowName(list, 5), QStringLiteral("Unknown"));
    QCOMPARE(blank.name, QStringLiteral("Unknown"));
    QCOMPARE(RowName(list, 6), QStringLiteral("Ann Lee"));
    ClickRow(list, 4);
    QCOMPARE(Shown(&window, "LabelName"), QStringLiteral("Unknown"));
    ClickRow(list, 6);
    QCOMPARE(Shown(&window, "LabelName"), QStringLiteral("Ann Lee"));
}

void tst_CContactWindow::searchReadsEveryEntryAndSearchText_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("shown");   // rows left visible, as a string of row numbers

    QTest::newRow("e-mail only") << "BOB@" << "1";
    // The detail leaves out kind 5, but the search still has to read it.
    QTest::newRow("skipped entry kind") << "pager" << "1";
    QTest::newRow("unknown entry kind") << "twitter" << "2";
    QTest::newRow("search text 1") << "pinyin" << "0";
    QTest::newRow("search text 2") << "initials" << "2";
    QTest::newRow("shown name") << "li" << "02";   // "Alice" and "Lin" both
    QTest::newRow("no match") << "nobody" << "";
}

void tst_CContactWindow::searchReadsEveryEntryAndSearchText()
{
    QFETCH(QString, filter);
    QFETCH(QString, shown);

    ContactBook book;
    book.Add(QStringLiteral("Alice"), QString()).field[34] = QStringLiteral("pinyin");
    book.Add(QStringLiteral("Bob"), QString(), {{2, QStringLiteral("bob@example.org")}, {5, QStringLiteral("pager 12")}});
    FakeContact& lin = book.Add(QStringLiteral("Lin"), QString(), {{9, QStringLiteral("twitter")}});
    lin.field[26] = QStringLiteral("initials");
    FakeContact& hidden = book.Add(QStringLiteral("Alice hidden"), QString(), {{2, QStringLiteral("bob@pager.twitter")}});
    hidden.hidden = true;
    hidden.field[34] = QStringLiteral("pinyin initials");

    CContactWindow window(&book.set, false);
    window.show();
    QTableWidget* list = RecordList(&window);
    window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"))->setText(filter);

    QString visible;
    for (int record : ShownRecords(list, book.set))
        visible += QString::number(record);
    QCOMPARE(visible, shown);
    if (shown.isEmpty())
        QCOMPARE(Shown(&window, "LabelName"), QStringLiteral("<hidden>"));
    else
        QCOMPARE(Shown(&window, "LabelName"), RowName(list, 0));
}

void tst_CContactWindow::selectCommandsNeedTheCommandParameter()
{
    ContactBook book;
    for (int i = 0; i < 25; ++i)
        book.Add(QStringLiteral("C%1").arg(i), QString()).checked = false;
    MessageRecorder sink;
    CContactWindow window(&book.set, false);
    window.SetParentHandle(sink.GetHandle());
    window.SetTag(APP_TYPE_CONTACT);
    void* handle = window.GetWindowHandle();

    KVTSendMessage(handle, MSG_SELECT_ALL, 0, 0);
    // The low 32 bits equal the command value, so this would pass if the parameter were cut to 32
    // bits. The quint64 is needed because shifting a 32-bit 1 by 32 is undefined.
    KVTSendMessage(handle, MSG_SELECT_ALL, 0, LPARAM_SELECT_COMMAND + (quint64(1) << 32));
    QCOMPARE(book.set.checkedCount(), 0);
    KVTSendMessage(handle, MSG_SELECT_ALL, 0, LPARAM_SELECT_COMMAND);
    QCOMPARE(book.set.checkedCount(), 25);
    window.show();
    // The click unticks row 3 only if the row took its tick from the command sent before the
    // window was shown. With 24 of 25 left, the parent handle gets the partial message with the
    // tag as its last value.
    TickRow(RecordList(&window), 3);   // its row followed the command
    QCOMPARE(book.set.at(3).checked, false);
    QCOMPARE(sink.Messages(), (QVector<SentMessage>{{MSG_SELECT_PARTIAL, 0, APP_TYPE_CONTACT}}));

    KVTSendMessage(handle, MSG_SELECT_NONE, 0, 7);
    QCOMPARE(book.set.checkedCount(), 24);
    KVTSendMessage(handle, MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND);
    QCOMPARE(book.set.checkedCount(), 0);
    // Still just the message from the click: the commands change the records without a report to
    // the parent handle.
    QCOMPARE(sink.Messages().size(), 1);
}

void tst_CContactWindow::restoreModeRowsHideTheTickButFollowCommands()
{
    ContactBook book;
    book.Add(QStringLiteral("A"), QString());
    book.Add(QStringLiteral("B"), QString());
    MessageRecorder sink;
    CContactWindow restoreMode(&book.set, true);
    restoreMode.SetParentHandle(sink.GetHandle());
    restoreMode.SetTag(APP_TYPE_CONTACT);
    restoreMode.show();
    QTableWidget* list = RecordList(&restoreMode);

    auto* tick = list->cellWidget(0, 0)->findChild<QLabel*>(QStringLiteral("LabelClick"));
    // Proves something only after show(), since labels of a window not yet shown are not visible
    // either.
    QVERIFY(!tick->isVisible());
    KVTSendMessage(restoreMode.GetWindowHandle(), MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND);
    QCOMPARE(book.set.checkedCount(), 0);
    QVERIFY(sink.Messages().isEmpty());
}

void tst_CContactWindow::scrollingKeepsAPageAndReadsTheRecordsItReaches()
{
    ContactBook book;
    for (int i = 0; i < 30; ++i)
        book.Add(QStringLiteral("Person %1").arg(i), QString());
    CContactWindow window(&book.set, false);
    window.show();
    QTableWidget* list = RecordList(&window);
    QCOMPARE(BuiltRows(list), 20);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QVERIFY(BuiltRows(list) <= 24);
    list->verticalScrollBar()->setValue(0);

    // A walk reads the records it reaches again.
    book.set.at(0).hidden = true;
    ScrollDown(list);
    QVERIFY(list->isRowHidden(0));
    window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"))->setText(QStringLiteral("Person"));
    QVERIFY(!ShownRecords(list, book.set).contains(0));    // a search still filters every record
    QCOMPARE(Shown(&window, "LabelName"), QStringLiteral("Person 1"));
}

void tst_CContactWindow::longLinesBreakAtTheWrapWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "ann@example.org\n";
    QTest::newRow("long address") << "a.very.long.address.of.somebody.at.work@subdomain.example.org\n";
    QTest::newRow("two long lines") << "firstverylongaddressthatkeepsgoing@example.org\nsecondverylongaddressthatkeepsgoing@example.org\n";
    QTest::newRow("spaces") << "word word word word word word word word word word word word word word\n";
    // Each emoji is a surrogate pair of two QChars with no blank to break at, so a break placed by
    // QChar index alone could cut one in half.
    QTest::newRow("emoji address") << QString::fromUtf8("😀😃😄😁😆😅🤣😂🙂🙃😉😊😇🥰😍🤩😘😗@example.org\n");
    QTest::newRow("combining marks") << QString::fromUtf8("Re\u0301sume\u0301 Cafe\u0301 Nai\u0308ve ").repeated(4) + "\n";
}

void tst_CContactWindow::longLinesBreakAtTheWrapWidth()
{
    QFETCH(QString, text);
    ContactBook book;
    CContactWindow window(&book.set, false);
    window.SetWrapWidth(195);

    const QString broken = window.InsertLineBreaks(text);
    QCOMPARE(broken.count(QLatin1Char(' ')), text.count(QLatin1Char(' ')));
    QCOMPARE(QString(broken).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
    const QStringList lines = broken.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // A line may pass 195 by less than the width of one space, which leaves room for the blank
        // kept at its end.
        QVERIFY2(window.GetCharWidth(line) < 195 + window.GetCharWidth(QStringLiteral(" ")), qPrintable(line));
        QVERIFY2(!line.startsWith(QLatin1Char(' ')), qPrintable(line));   // a full line keeps its trailing space
        // No character is split between lines.
        QVERIFY2(line.isEmpty() || (!line.at(0).isLowSurrogate() && line.at(0).category() != QChar::Mark_NonSpacing),
                 qPrintable(line));
        QVERIFY2(line.isEmpty() || !line.back().isHighSurrogate(), qPrintable(line));
    }
    const bool bLong = window.GetCharWidth(text.section(QLatin1Char('\n'), 0, 0)) > 195;
    QCOMPARE(lines.size() > text.count(QLatin1Char('\n')) + 1, bLong);
}

void tst_CContactWindow::portraitFallsBackToTheDefaultAvatar()
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("head.png"));
    QPixmap red(64, 64);
    red.fill(Qt::red);
    QVERIFY(red.save(photo));
    // Has the suffix of a picture but the content of a script, so the fallback must come from the
    // failed load and not from the name.
    const QString notPicture = dir.filePath(QStringLiteral("script.png"));
    QFile file(notPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho hi\n");
    file.close();

    ContactBook book;
    book.Add(QStringLiteral("Has"), QStringLiteral("Photo")).headImage = photo;
    book.Add(QStringLiteral("Broken"), QStringLiteral("Photo")).headImage = notPicture;
    CContactWindow window(&book.set, false);
    window.show();
    QLabel* portrait = Detail(&window, "LabelHeadPortrait");

    QCOMPARE(portrait->pixmap(Qt::ReturnByValue).toImage().pixelColor(32, 32), QColor(Qt::red));
    ClickRow(RecordList(&window), 1);
    const QPixmap fallback = portrait->pixmap(Qt::ReturnByValue);
    QVERIFY(!fallback.isNull());
    QCOMPARE(fallback.size(), QSize(40, 40));
    auto* rowAvatar = RecordList(&window)->cellWidget(1, 0)->findChild<QLabel*>(QStringLiteral("LabelHeadPortrait"));
    QCOMPARE(rowAvatar->pixmap(Qt::ReturnByValue).size(), QSize(30, 30));
}

void tst_CContactWindow::everyListedNumberCanBeScrolledTo()
{
    // 13 phones are the most the detail lists, so the phone label is as tall as it gets with
    // one-line numbers.
    QList<QPair<int, QString>> entries;
    for (int i = 1; i <= 13; ++i)
        entries << qMakePair(1, QStringLiteral("+1 555 01%1").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 1; i <= 9; ++i)
        entries << qMakePair(2, QStringLiteral("somebody.with.a.long.address%1@example.org").arg(i));
    ContactBook book;
    book.Add(QStringLiteral("Many"), QStringLiteral("Numbers"), entries);
    book.Add(QStringLiteral("One"), QStringLiteral("Number"), {{1, QStringLiteral("+1 555 0199")}});
    CContactWindow window(&book.set, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    SaveGrab(&window, QStringLiteral("contact-many-entries"));
    // Each list is as tall as its text, and its area scrolls to the last line.
    for (const char* name : {"LabelPhoneText", "LabelEmailText"}) {
        QLabel* text = Detail(&window, name);
        // QScrollArea keeps its content widget inside its viewport, so the steps up from the label
        // are content widget, viewport, area. Another widget around the label would make the cast
        // give null.
        auto* area = qobject_cast<QScrollArea*>(text->parentWidget()->parentWidget()->parentWidget());
        QVERIFY2(area, name);
        QVERIFY2(text->height() >= text->sizeHint().height(), name);
        QVERIFY2(area->viewport()->width() >= text->sizeHint().width(), name);   // no line is cut at the right
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, name);
        bar->setValue(bar->maximum());
        // The lower edge of the text in viewport coordinates. With the bar at its end, a y beyond
        // the viewport height would mean that the last line cannot be reached.
        const QPoint end = text->mapTo(area->viewport(), QPoint(0, text->sizeHint().height()));
        QVERIFY2(end.y() <= area->viewport()->height(), name);
    }
    SaveGrab(&window, QStringLiteral("contact-many-entries-end"));
    // The next contact starts at the top of its lists.
    ClickRow(RecordList(&window), 1);
    QCOMPARE(Shown(&window, "LabelPhoneText"), QStringLiteral("+1 555 0199\n"));
    // The loop left the bar at its end for the previous contact, and that position must not carry
    // over.
    QCOMPARE(window.findChild<QScrollArea*>(QStringLiteral("scrollArea_Phone"))->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(tst_CContactWindow)
#include "tst_CContactWindow.moc"
