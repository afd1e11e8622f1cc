// Home and End (and with Ctrl) in every record list go to the first and the
// last shown row as a click there does.

#include "CCalendarWindow.h"
#include "CCallHistoryWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "CThirdAppWinFrame.h"
#include "ChatFakes.h"
#include "SimpleRecordFakes.h"
#include "SimulatedApplication.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The window is made 595 pixels high, so 300 rows would have less than two pixels each if all were
// shown. End therefore has to scroll.
const int kRecords = 300;

QString Name(int i)
{
    return QStringLiteral("Item %1").arg(i);
}

// A viewer over kRecords records named Name(i), with what it reads kept alive.
struct Built
{
    // Declared before the window on purpose: members are destroyed in reverse order, so the viewer
    // goes first and what it points to afterwards. The void pointer still runs the destructor of
    // the real type.
    std::shared_ptr<void> records;
    std::unique_ptr<QWidget> window;
};

// Gives each kind the same names in the same order, so one test body can serve five viewers. A
// kind without a branch of its own gets the call history.
Built Make(const QString& kind)
{
    Built built;
    if (kind == QLatin1String("chat")) {
        auto app = std::make_shared<chatfakes::ChatApplication>(APP_TYPE_LINE);
        for (int i = 0; i < kRecords; ++i)
            app->AddConversation(Name(i)).AddMessage(QStringLiteral("hello"));
        // The viewer gets a bare pointer, so the shared pointer has to be stored in the result or
        // the records would go when this branch ends.
        built.window = std::make_unique<CThirdAppWinFrame>(app.get(), 0, false);
        built.records = app;
    } else if (kind == QLatin1String("notes")) {
        auto notes = std::make_shared<FakeRecordSet<FakeNote>>(APP_TYPE_NOTE);
        for (int i = 0; i < kRecords; ++i)
            AddNote(*notes, Name(i), QStringLiteral("body"));
        built.window = std::make_unique<CNoteWindow>(notes.get());
        built.records = notes;
    } else if (kind == QLatin1String("calendar")) {
        auto events = std::make_shared<FakeRecordSet<FakeEvent>>(APP_TYPE_CALENDAR);
        for (int i = 0; i < kRecords; ++i)
            AddEvent(*events, Name(i));
        built.window = std::make_unique<CCalendarWindow>(events.get());
        built.records = events;
    } else if (kind == QLatin1String("contacts")) {
        auto book = std::make_shared<ContactBook>();
        for (int i = 0; i < kRecords; ++i)
            book->Add(Name(i), QString());
        built.window = std::make_unique<CContactWindow>(&book->set, false);
        // The viewer points to a member of the book, so it is the book that has to be kept.
        built.records = book;
    } else {
        QJsonArray samples;
        for (int i = 0; i < kRecords; ++i)
            samples.append(QJsonObject{{QStringLiteral("name"), Name(i)}, {QStringLiteral("phone"), QStringLiteral("p")},
                                       {QStringLiteral("date"), QStringLiteral("d")},
                                       {QStringLiteral("callType"), QStringLiteral("Outgoing")},
                                       {QStringLiteral("time"), QStringLiteral("t")}});
        auto app = std::make_shared<SimulatedApplication>(APP_TYPE_CALL_HISTORY, kRecords, 0, 7, QString(), samples);
        built.window = std::make_unique<CCallHistoryWindow>(APP_TYPE_CALL_HISTORY, app.get(), nullptr);
        built.records = app;
    }
    return built;
}

// Reads the highlight from the colour in the style sheet of the row's widget. A row without a
// widget counts as not highlighted.
bool Highlighted(QTableWidget* list, int row)
{
    QWidget* widget = list->cellWidget(row, 0);
    return widget && widget->styleSheet().contains(QLatin1String("#e0ecff"));
}

// The row's widget shows text among its labels.
bool Shows(QTableWidget* list, int row, const QString& text)
{
    // The tooltip counts as well as the text, so a label still matches when the full name is just
    // in its tooltip.
    QWidget* widget = list->cellWidget(row, 0);
    if (!widget)
        return false;
    const auto labels = widget->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->text() == text || label->toolTip() == text)
            return true;
    }
    return false;
}

} // namespace

class tst_RowJumpKeys : public QObject
{
    Q_OBJECT

private:
    // The user sees row as the current one, highlighted alone, with no
    // blank row in the view.
    static void CheckAt(QTableWidget* list, int row)
    {
        QCOMPARE(list->currentRow(), row);
        QVERIFY2(Highlighted(list, row), qPrintable(QStringLiteral("row %1").arg(row)));
        const QRect view = list->viewport()->rect();
        // Touching the view is enough; a row that is partly cut off at the edge passes.
        QVERIFY(list->visualRect(list->model()->index(row, 0)).intersects(view));
        for (int r = 0; r < list->rowCount(); ++r) {
            if (r != row && Highlighted(list, r))
                QFAIL(qPrintable(QStringLiteral("row %1 highlighted too").arg(r)));
            // Rows outside the view may lack a widget, so the check for blank rows covers just
            // those that show.
            if (!list->isRowHidden(r) && list->visualRect(list->model()->index(r, 0)).intersects(view))
                QVERIFY2(list->cellWidget(r, 0), qPrintable(QStringLiteral("row %1 blank").arg(r)));
        }
    }

private slots:
    // The last kind has no branch in Make() and reaches the call history through its final else.
    void homeAndEndGoToTheFirstAndLastShownRow_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"chat", "notes", "calendar", "contacts", "calls"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void homeAndEndGoToTheFirstAndLastShownRow()
    {
        QFETCH(QString, kind);
        Built built = Make(kind);
        QWidget* window = built.window.get();
        window->resize(710, 595);
        window->show();
        // Row rectangles and the view mean something once the window is on screen, so this has to
        // come before the first key.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTableWidget* list = window->findChild<QTableWidget*>(QStringLiteral("TableMessageList"));
        QCOMPARE(list->rowCount(), kRecords);
        list->setFocus();

        QTest::keyClick(list, Qt::Key_End);
        CheckAt(list, kRecords - 1);
        QTest::keyClick(list, Qt::Key_Home);
        CheckAt(list, 0);
        QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
        CheckAt(list, kRecords - 1);
        QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
        CheckAt(list, 0);

        // Filtered: the list holds the records with a 7, from "Item 7" to "Item 297".
        int nMatches = 0;
        // Counted from the names: each hundred has 19 numbers with a 7, so 57 of the 300 stay.
        for (int i = 0; i < kRecords; ++i)
            nMatches += Name(i).contains(QLatin1Char('7')) ? 1 : 0;
        window->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"))->setText(QStringLiteral("7"));
        // Waits and retries, because the filter need not have run when setText() returns. Pressing
        // End earlier could land in the old list.
        QTRY_COMPARE(list->rowCount(), nMatches);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        CheckAt(list, nMatches - 1);
        // The row number alone would also fit an unfiltered or reordered list, so the name is
        // checked too: row 56 has to be Item 297.
        QVERIFY(Shows(list, nMatches - 1, Name(297)));
        QTest::keyClick(list, Qt::Key_Home);
        CheckAt(list, 0);
        QVERIFY(Shows(list, 0, Name(7)));
    }
};

QTEST_MAIN(tst_RowJumpKeys)
#include "tst_RowJumpKeys.moc"
