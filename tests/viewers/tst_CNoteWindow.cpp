#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "BubbleFixture.h"
#include "CNoteWindow.h"
#include "contract/ModuleMessage.h"
#include "SimpleRecordFakes.h"

class tst_CNoteWindow : public QObject
{
    Q_OBJECT

private:
    // The name has to belong to a label inside the window, as the lookup result is used at once. A
    // label counts as visible only when its parents are shown too, so call this after show().
    static QString Shown(QWidget* window, const char* name)
    {
        auto* label = window->findChild<QLabel*>(QLatin1String(name));
        return label->isVisible() ? label->text() : QStringLiteral("<hidden>");
    }
    // The detail column as the user reads it: "P" for a picture, the text
    // of a text block otherwise.
    static QStringList Blocks(QWidget* window)
    {
        QStringList blocks;
        QLayout* column = window->findChild<QWidget*>(QStringLiteral("WidgetMessageDetail"))->layout();
        for (int i = 0; i < column->count(); ++i) {
            QWidget* block = column->itemAt(i)->widget();
            // Spacers and nested layouts have no widget and do not count as blocks.
            if (!block)
                continue;
            QString seen;
            for (QLabel* label : block->findChildren<QLabel*>()) {
                // Asks only about hiding inside the block, so the answer does not depend on
                // whether the window around it is on screen.
                if (!label->isVisibleTo(block))
                    continue;
                // A picture wins over any text in the same block, whichever label comes first.
                // Without one, the first label with text decides. Line breaks are dropped from a
                // copy, so expected texts need none.
                if (!label->pixmap(Qt::ReturnByValue).isNull())
                    seen = QStringLiteral("P");
                else if (!label->text().isEmpty() && seen.isEmpty())
                    seen = QString(label->text()).remove(QLatin1Char('\n'));
            }
            // A block with neither picture nor text still adds an empty string, so a stray blank
            // block fails the comparison.
            blocks << seen;
        }
        return blocks;
    }

    // Deleted with its contents when the test object goes, so the picture file outlasts every
    // test.
    QTemporaryDir m_dir;
    QString m_picture;

private slots:
    // Qt Test runs this once before the other slots, and runs none of them if it fails. A slot
    // ending in _data supplies the rows for the slot of the same name without the ending.
    void initTestCase();
    void bodyPlacesPicturesWhereItMarksThem_data();
    void bodyPlacesPicturesWhereItMarksThem();
    void rowShowsTitleFirstLineAndTimeWithoutSeconds_data();
    void rowShowsTitleFirstLineAndTimeWithoutSeconds();
    void searchFindsBodiesAndEmptiesTheDetailOnNoMatch();
    void searchShowsItsMatchesAndScrollingClicksNothing();
    void ticksReportAndCommandsIgnoreTheParameter();
};

void tst_CNoteWindow::initTestCase()
{
    m_picture = m_dir.filePath(QStringLiteral("picture.png"));
    QPixmap picture(40, 30);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(m_picture));
}

void tst_CNoteWindow::bodyPlacesPicturesWhereItMarksThem_data()
{
    QTest::addColumn<QString>("body");          // "#" stands for the picture mark
    QTest::addColumn<QString>("pictures");      // per attachment: "1" downloaded, "0" not
    QTest::addColumn<QStringList>("blocks");

    const QString failed = QStringLiteral("Failed to load image due to network error.");
    QTest::newRow("no mark") << "Hello" << "11" << QStringList{"Hello", "P", "P"};
    QTest::newRow("starts with a mark") << "#Hello" << "1" << QStringList{"P", "Hello"};
    // The first mark takes the only picture, and the two marks left over each become the failure
    // text.
    QTest::newRow("more marks than pictures") << "A#B##" << "1" << QStringList{"A", "P", "B", failed, failed};
    // Pictures are matched to marks by position: the one mark gets the first attachment, which has
    // no file, and the second attachment follows after the text.
    QTest::newRow("not downloaded, extra picture") << "A#B" << "01" << QStringList{"A", failed, "B", "P"};
    QTest::newRow("empty body") << "" << "11" << QStringList{"P", "P"};
    QTest::newRow("single line break") << "\n" << "1" << QStringList{"P"};
    QTest::newRow("line break between marks") << "A#\n#B" << "11" << QStringList{"A", "P", "P", "B"};
    QTest::newRow("line break after the last mark") << "A#\n" << "1" << QStringList{"A", "P"};
    // Tags vanish, the entity is decoded, and the last div, holding only a break, leaves no block.
    QTest::newRow("markup") << "<div>Trip</div><div>#</div><div>day &amp; <b>night</b></div><div><br></div>" << "1"
                            << QStringList{"Trip", "P", "day & night"};
    QTest::newRow("markup around marks") << "<div>#</div>\n<div>#</div>" << "11" << QStringList{"P", "P"};
}

void tst_CNoteWindow::bodyPlacesPicturesWhereItMarksThem()
{
    QFETCH(QString, body);
    QFETCH(QString, pictures);
    QFETCH(QStringList, blocks);

    FakeRecordSet<FakeNote> notes(6);
    AddNote(notes, QStringLiteral("Other"), QStringLiteral("first note"));
    // The note under test is the second one, because the window opens on its first note and the
    // title must come from the click. The mark in a stored body is the object replacement
    // character.
    FakeNote& note = AddNote(notes, QStringLiteral("Trip"), body.replace(QLatin1Char('#'), QChar(0xFFFC)));
    // "01" gives two attachments, the first with an empty path and the second pointing at the
    // saved picture.
    for (QChar downloaded : pictures)
        note.carrier.AddAttachment(0).localPath = downloaded == QLatin1Char('1') ? m_picture : QString();
    CNoteWindow window(&notes);
    window.show();

    ClickRow(RecordList(&window), 1);
    QCOMPARE(Shown(&window, "LabelTitle"), QStringLiteral("Trip"));
    QCOMPARE(Blocks(&window), blocks);
    if (QByteArray(QTest::currentDataTag()) == "markup") {
        // Gives pending layout and painting time to finish before the window is grabbed.
        QTest::qWait(50);
        SaveGrab(&window, QStringLiteral("note-markup"));
    }
    // Showing it again rebuilds the column from scratch.
    ClickRow(RecordList(&window), 1);
    QCOMPARE(Blocks(&window), blocks);
}

void tst_CNoteWindow::rowShowsTitleFirstLineAndTimeWithoutSeconds_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("time");

    // The time is cut at its last colon: "10:20:30" loses the seconds, "10:20" in the next row
    // becomes "10", and a date without a colon stays whole. The first line ends at a line break or
    // a div, whichever comes first.
    QTest::newRow("break before div") << "first\nsecond<div>x" << "2023-05-04 10:20:30" << "first" << "2023-05-04 10:20";
    QTest::newRow("div before break") << "x<div>y\nz" << "10:20" << "x" << "10";
    QTest::newRow("div without break") << "abc<div>def</div>" << "2023-05-04" << "abc" << "2023-05-04";
    QTest::newRow("starts with div") << "<div>abc\n" << "" << "abc" << "";
    QTest::newRow("one line") << "<b>one</b> line" << "a:b:c" << "<b>one</b> line" << "a:b";
    // Markup is read before the first line is taken.
    QTest::newRow("markup") << "<div>Tom &amp; Jerry</div><div>second</div>" << "" << "Tom & Jerry" << "";
    // A blank first line is kept as an empty text, and the row does not move on to "x".
    QTest::newRow("markup starting with a blank line") << "<div><br></div><div>x</div>" << "" << "" << "";
}

void tst_CNoteWindow::rowShowsTitleFirstLineAndTimeWithoutSeconds()
{
    QFETCH(QString, body);
    QFETCH(QString, created);
    QFETCH(QString, line);
    QFETCH(QString, time);

    FakeRecordSet<FakeNote> notes(6);
    AddNote(notes, QStringLiteral("Title"), body, created);
    CNoteWindow window(&notes);
    window.show();
    QWidget* row = RecordList(&window)->cellWidget(0, 0);

    auto* number = row->findChild<QLabel*>(QStringLiteral("LabelNumber"));
    QCOMPARE(number->text(), line);
    // text() returns the same string in either format, so only this check shows that "<b>one</b>
    // line" is drawn with its tags.
    QCOMPARE(number->textFormat(), Qt::PlainText);
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("LabelTime"))->text(), time);
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("LabelName"))->text(), QStringLiteral("Title"));
    QVERIFY(!row->findChild<QLabel*>(QStringLiteral("LabelHeadPortrait"))->isVisible());
}

void tst_CNoteWindow::searchFindsBodiesAndEmptiesTheDetailOnNoMatch()
{
    const QString longTitle = QStringLiteral("A rather long note title that will not fit into the two hundred and sixty pixels");
    FakeRecordSet<FakeNote> notes(6);
    AddNote(notes, longTitle, QStringLiteral("groceries"));
    AddNote(notes, QStringLiteral("Hidden"), QStringLiteral("the PIN is 1234")).hidden = true;
    AddNote(notes, QStringLiteral("Work"), QStringLiteral("call about the Pin board"));
    AddNote(notes, QStringLiteral("Shop"), QStringLiteral("<div>Tom &amp; Jerry</div><div>milk</div>"));
    CNoteWindow window(&notes);
    window.show();
    QTableWidget* list = RecordList(&window);
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));

    auto* title = window.findChild<QLabel*>(QStringLiteral("LabelTitle"));
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(QFont()).horizontalAdvance(title->text()) <= 260);
    QCOMPARE(title->toolTip(), longTitle);
    QVERIFY(list->isRowHidden(1));

    search->setText(QStringLiteral("pin"));
    QCOMPARE(ShownRecords(list, notes), QList<int>{2});
    QCOMPARE(title->text(), QStringLiteral("Work"));
    QCOMPARE(Blocks(&window), QStringList{"call about the Pin board"});

    // A body stored as markup is searched as it is shown.
    search->setText(QStringLiteral("div"));
    QVERIFY(!ShownRecords(list, notes).contains(3));
    search->setText(QStringLiteral("tom & jerry"));
    QCOMPARE(ShownRecords(list, notes), QList<int>{3});
    QCOMPARE(title->text(), QStringLiteral("Shop"));

    search->setText(QStringLiteral("nothing like it"));
    QCOMPARE(title->text(), QString());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LabelCreateTime"))->text(), QString());
    QCOMPARE(Blocks(&window), QStringList());
}

void tst_CNoteWindow::searchShowsItsMatchesAndScrollingClicksNothing()
{
    FakeRecordSet<FakeNote> notes(6);
    for (int i = 0; i < 50; ++i)
        AddNote(notes, i == 45 ? QStringLiteral("Late one") : QStringLiteral("Note %1").arg(i), QStringLiteral("body"));
    CNoteWindow window(&notes);
    window.show();
    QTableWidget* list = RecordList(&window);
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));

    // The match past the rows built so far is the only row shown, and the
    // first match of the search is clicked.
    search->setText(QStringLiteral("late"));
    QCOMPARE(ShownRecords(list, notes), QList<int>{45});
    QCOMPARE(Shown(&window, "LabelTitle"), QStringLiteral("Late one"));

    search->clear();
    QCOMPARE(Shown(&window, "LabelTitle"), QStringLiteral("Note 0"));
    ClickRow(list, 30);
    QCOMPARE(Shown(&window, "LabelTitle"), QStringLiteral("Note 30"));
    ScrollDown(list);
    QCOMPARE(Shown(&window, "LabelTitle"), QStringLiteral("Note 30"));
}

void tst_CNoteWindow::ticksReportAndCommandsIgnoreTheParameter()
{
    FakeRecordSet<FakeNote> notes(6);
    AddNote(notes, QStringLiteral("One"), QString());
    AddNote(notes, QStringLiteral("Two"), QString());
    MessageRecorder sink;
    CNoteWindow window(&notes);
    window.SetParentHandle(sink.GetHandle());
    window.SetTag(APP_TYPE_NOTE);
    window.show();
    QTableWidget* list = RecordList(&window);

    TickRow(list, 0);
    TickRow(list, 1);
    TickRow(list, 1);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    // Comparing the whole list checks order and number too: one report per tick.
    QCOMPARE(sink.Messages(), (QVector<SentMessage>{{MSG_SELECT_PARTIAL, 0, APP_TYPE_NOTE},
                                                    {MSG_SELECT_NONE, 0, APP_TYPE_NOTE},
                                                    {MSG_SELECT_PARTIAL, 0, APP_TYPE_NOTE}}));
    KVTSendMessage(window.GetWindowHandle(), MSG_SELECT_ALL, 0, 0);
    QCOMPARE(notes.checkedCount(), 2);
    TickRow(list, 0);   // its row followed the command
    QCOMPARE(notes.at(0).checked, false);
    // Three reports came from the first ticks and one from the last, so the select-all command
    // sent none itself.
    QCOMPARE(sink.Messages().size(), 4);
}

QTEST_MAIN(tst_CNoteWindow)
#include "tst_CNoteWindow.moc"
