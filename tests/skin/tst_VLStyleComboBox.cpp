/*
 * Checks a group of skinned widgets and style helpers: combo box, scroll area, clickable label,
 * table delegates, shortened text and small style sheets. Each test builds its own widgets and
 * shares nothing with the others except the global skin object, which supplies the picture folder.
 * Results are read the way a user or caller meets them: from the popup's model, from emitted
 * signals, from painted pixels or from the final style sheet. Ownership is checked as well, by
 * watching delegates disappear with their tables.
 */
#include <QtTest>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include "CNoFocusDelegate.h"
#include "CSkin.h"
#include "KitTestHelpers.h"
#include "VLLabel.h"
#include "VLNoFocusDelegate.h"
#include "VLStyleComboBox.h"
#include "VLStyleScrollArea.h"
#include "VLStyleSheet.h"
#include "VLStyleTableWidget.h"

namespace {

// Opens paint to a test: the exported delegate keeps paint protected.
class OpenDelegate : public CNoFocusDelegate
{
public:
    using CNoFocusDelegate::paint;
};

} // namespace

class tst_VLStyleComboBox : public QObject
{
    Q_OBJECT
private slots:
    void comboBoxStylesOnceAndAppends();
    void comboBoxListViewVariant();
    void scrollAreaSumsScrolling();
    void labelClicksAndCircle();
    void delegatesIgnoreFocus();
    void tablesOwnTheirDelegates();
    void elidedText();
    void lineEditAndSmallSheets();
};

void tst_VLStyleComboBox::comboBoxStylesOnceAndAppends()
{
    VLStyleComboBox combo;
    // The first call also sets up the style sheet and the popup, not just the two items.
    combo.AddItems({"Local", "iCloud"});
    const QString sheet = combo.styleSheet();
    QVERIFY(sheet.startsWith("QComboBox::down-arrow{image:url(\"" + g_skin.GetImagePath()
                             + "Application/ComBox_DropDown.png\");}"));
    QVERIFY(qobject_cast<QListWidget*>(combo.view()));
    QCOMPARE(combo.view()->parent() != nullptr, true);
    // The marker stands in for the sheet: if the second AddItems styled the box again, it would be
    // overwritten.
    combo.setStyleSheet("marker");
    combo.AddItems({"Third"});
    QCOMPARE(combo.styleSheet(), QStringLiteral("marker"));
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(2), QStringLiteral("Third"));
    // The popup the user opens lists those same items.
    QCOMPARE(combo.view()->model(), combo.model());
    QCOMPARE(combo.view()->model()->rowCount(), 3);
    QCOMPARE(combo.view()->model()->index(2, 0).data().toString(), QStringLiteral("Third"));
    QCOMPARE(combo.font().pixelSize(), 12);
    QCOMPARE(combo.palette().color(QPalette::Text), QColor(97, 108, 114));
}

void tst_VLStyleComboBox::comboBoxListViewVariant()
{
    VLStyleComboBox combo;
    combo.AddListViewItems({"a"});
    // QListWidget derives from QListView, so the first cast alone would also accept the other
    // variant; the second rules it out.
    QVERIFY(qobject_cast<QListView*>(combo.view()) && !qobject_cast<QListWidget*>(combo.view()));
    QVERIFY(combo.styleSheet().contains("/ComboBox/DropDownSelect.png\")"));
    QCOMPARE(combo.palette().color(QPalette::Text), QColor(21, 160, 245));
    // Whichever runs first sets the popup up; the other only appends.
    QAbstractItemView* view = combo.view();
    combo.AddItems({"b"});
    // AddItems would use a QListWidget on a fresh box, but here the existing view stays and "b"
    // joins "a", giving two items.
    QCOMPARE(combo.view(), view);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.view()->model(), combo.model());
}

void tst_VLStyleComboBox::scrollAreaSumsScrolling()
{
    VLStyleScrollArea area;
    area.resize(200, 200);
    auto* content = new QWidget;
    // The content is larger than the 200 by 200 area in both directions, so both scroll bars have
    // room to move.
    content->resize(600, 1000);
    area.setWidget(content);
    area.show();
    // Scroll bar ranges are set by the layout. Before the area is shown the values below could be
    // clamped to a smaller range.
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy points(&area, &VLStyleScrollArea::signalScrollPoint);
    area.verticalScrollBar()->setValue(120);
    area.verticalScrollBar()->setValue(80);
    area.horizontalScrollBar()->setValue(30);
    QCOMPARE(points.count(), 3);
    // The signal carries the running offset, not the single step. Going to 120 gives -120, going
    // back to 80 adds 40 and gives -80, and the horizontal move gives -30 while y stays at -80.
    QCOMPARE(points.at(0), (QList<QVariant>{0, -120}));
    QCOMPARE(points.at(1), (QList<QVariant>{0, -80}));
    QCOMPARE(points.at(2), (QList<QVariant>{-30, -80}));
    // The summed offset equals the real position of the content, so a listener can place things by
    // it directly.
    QCOMPARE(content->y(), -80);
}

void tst_VLStyleComboBox::labelClicksAndCircle()
{
    VLLabel label;
    QSignalSpy clicked(&label, &VLLabel::Signal_LabelClicked);
    QSignalSpy doubled(&label, &VLLabel::Signal_DoubleClicked);
    // This label reports a right click as a click too, unlike the buttons in the skin.
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
    // A double click as the system delivers it: press, release, double
    // click, release.
    clicked.clear();
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
    // A double click gives two clicks besides the one double click signal, so slots on both
    // signals run for the same gesture.
    QCOMPARE(clicked.count(), 2);

    label.resize(40, 30);
    // Shape 1 paints the picture as a circle, shape 0 as the full rectangle.
    label.SetShape(1);
    QCOMPARE(Render(&label).pixelColor(15, 15).alpha(), 0);   // no picture: nothing
    QPixmap red(40, 30);
    red.fill(Qt::red);
    label.setPixmap(red);
    const QImage round = Render(&label);
    QCOMPARE(round.pixelColor(15, 15), QColor(Qt::red));
    // The circle takes the shorter side, 30, as its diameter and sits at the left. (15, 15) is its
    // centre, (1, 1) is about 20 pixels away and so beyond the radius of 15, and x 35 lies to the
    // right of it.
    QCOMPARE(round.pixelColor(1, 1).alpha(), 0);
    QCOMPARE(round.pixelColor(35, 15).alpha(), 0);
    label.SetShape(0);
    QCOMPARE(Render(&label).pixelColor(35, 15), QColor(Qt::red));
}

void tst_VLStyleComboBox::delegatesIgnoreFocus()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), "Cell");
    QTableView view;
    view.setModel(&model);
    OpenDelegate delegate;
    // Paints the same cell on a fresh white image each time. Only the focus flag differs between
    // calls, so any difference between the images comes from focus drawing.
    const auto paint = [&](bool focused) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = QRect(0, 0, 80, 24);
        // A selected, enabled cell is used because that is the usual look of a cell that holds
        // focus.
        option.state |= QStyle::State_Selected | QStyle::State_Enabled;
        if (focused)
            option.state |= QStyle::State_HasFocus;
        QImage image(80, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    };
    QCOMPARE(paint(true), paint(false));
}

void tst_VLStyleComboBox::tablesOwnTheirDelegates()
{
    // A QPointer turns null when its object is deleted, which lets the test see the delegates' end
    // without touching freed memory.
    QPointer<QAbstractItemDelegate> kitDelegate;
    QPointer<QAbstractItemDelegate> initDelegate;
    {
        VLStyleTableWidget table;
        kitDelegate = table.itemDelegate();
        QVERIFY(dynamic_cast<VLNoFocusDelegate*>(kitDelegate.data()));
        QVERIFY(table.verticalHeader()->isHidden());
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table.font().pixelSize(), 14);

        QTableView plain;
        // setItemDelegate does not take ownership, so the helper has to tie its delegate to the
        // view; otherwise each styled table would leak one.
        InitTableViewStyle(&plain);
        initDelegate = plain.itemDelegate();
        QVERIFY(dynamic_cast<VLNoFocusDelegate*>(initDelegate.data()));
        QCOMPARE(plain.horizontalHeader()->height(), 40);
        QCOMPARE(plain.horizontalHeader()->font().pixelSize(), 12);
        QCOMPARE(plain.editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(plain.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    }
    // Both tables went out of scope at the brace above, and their delegates must have gone with
    // them.
    QVERIFY(kitDelegate.isNull());
    QVERIFY(initDelegate.isNull());
}

void tst_VLStyleComboBox::elidedText()
{
    QLabel label;
    // The width is measured with the default font, and 10 pixels are added so that the name surely
    // fits and is not cut.
    const int wide = QFontMetrics(QFont()).horizontalAdvance("Short name") + 10;
    SetElidedText(&label, "Short name", wide);
    QCOMPARE(label.text(), QStringLiteral("Short name"));
    QCOMPARE(label.toolTip(), QStringLiteral("Short name"));

    const QString longName = "A backup name far too long for the column it has to fit into";
    SetElidedText(&label, longName, 80);
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    // chopped(1) drops the ellipsis; what is left must be the start of the name, so the cut is at
    // the right end.
    QVERIFY(longName.startsWith(label.text().chopped(1)));
    // The tool tip keeps the full name, the one place where the user can still read it.
    QCOMPARE(label.toolTip(), longName);

    // Outside text that looks like markup stays text, in the label and its tool tip.
    SetElidedText(&label, "<b>Bob</b>", 500);
    QCOMPARE(label.textFormat(), Qt::PlainText);
    // A tool tip has no plain text setting and guesses its format from the content, so the markup
    // has to be escaped there, while the label is simply set to plain text.
    QVERIFY(label.toolTip().contains("&lt;b&gt;Bob&lt;/b&gt;"));
}

void tst_VLStyleComboBox::lineEditAndSmallSheets()
{
    QLineEdit edit;
    SetPlainLineEditStyle(&edit);
    QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit{border:0px;}"));
    // Each palette group holds its own colour. Setting only the active one would change the text
    // when the window loses focus or the field is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(edit.palette().color(group, QPalette::Text), QColor("#999999"));

    QWidget box;
    // The colour is passed without the # sign, because the helper adds it.
    SetBorderStyle(&box, "e5e5e5", 2);
    QCOMPARE(box.styleSheet(), QStringLiteral("border:2px solid #e5e5e5;"));

    QGridLayout grid;
    // Four different margins make it visible if the helper resets or swaps them; only the spacing
    // may change.
    grid.setContentsMargins(3, 4, 5, 6);
    SetGridSpacingOne(&grid);
    QCOMPARE(grid.horizontalSpacing(), 1);
    QCOMPARE(grid.verticalSpacing(), 1);
    QCOMPARE(grid.contentsMargins(), QMargins(3, 4, 5, 6));

    QTableView table;
    // The old sheet must be replaced. Appending would leave "old" at the front, and the startsWith
    // check would fail.
    table.setStyleSheet("old");
    SetRecordTableStyle(&table);
    QVERIFY(table.styleSheet().startsWith("color:rgb(102,102,102);"));
}

QTEST_MAIN(tst_VLStyleComboBox)
#include "tst_VLStyleComboBox.moc"
