/*
 * Fills a combo box and gives it a styled popup on the first call of AddItems or AddListViewItems.
 * Both test m_popupView, hand their own view, sheets, font and colour to SetUpPopup if it is still
 * null, then append the items. The look is therefore chosen by whichever is called first, and
 * later calls of either one just add items.
 */
#include "VLStyleComboBox.h"

#include <QListView>
#include <QListWidget>

#include "CSkin.h"
#include "NoFocusDelegate.h"
#include "VLStyleSheet.h"

VLStyleComboBox::VLStyleComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void VLStyleComboBox::AddItems(const QStringList& items)
{
    if (!m_popupView) {
        SetUpPopup(new QListWidget(this),
                   QStringLiteral("QComboBox::down-arrow{image:")
                       + StyleSheetUrl(g_skin.GetImagePath() + QStringLiteral("Application/ComBox_DropDown.png"))
                       + QStringLiteral(";}QComboBox{border:0px solid;border-radius:3px;border-color: rgb(238, 238, 238);"
                                        "min-height:37px;min-width:140px;}QComboBox{background-color: rgb(255, 255, 255);}"
                                        "QComboBox QAbstractItemView::item{min-width:180px;min-height:40px;}"
                                        "QComboBox::drop-down{border:1px;}"),
                   QStringLiteral("QListWidget::item:selected{background-color:#e5f3ff;}"
                                  "QListWidget::item:selected{border-width:0px;}"
                                  "QListWidget::item:selected{color:rgb(100, 100, 100);}"),
                   g_skin.GetFontStyle(CSkin::Font_Body12), g_skin.GetColorStyle(CSkin::Color_SlateGrey));
    }
    // Has to follow SetUpPopup, which may swap the model, so that the new items land in the one
    // the popup shows.
    addItems(items);
}

void VLStyleComboBox::AddListViewItems(const QStringList& items)
{
    if (!m_popupView) {
        SetUpPopup(new QListView(this),
                   QStringLiteral("QComboBox::down-arrow{image:")
                       + StyleSheetUrl(g_skin.GetImagePath() + QStringLiteral("/ComboBox/DropDownSelect.png"))
                       + QStringLiteral(";}QComboBox{border:1px solid;border-radius:3px;border-color: rgb(238, 238, 238);}"
                                        "QComboBox{background-color: rgb(255, 255, 255);}"
                                        "QComboBox QAbstractItemView::item{min-height:20px;}"
                                        "QComboBox QAbstractItemView{selection-background-color: lightgray;}"
                                        "QComboBox::drop-down{border:1px;}"),
                   QStringLiteral("QListView::item:selected{background-color:#e5f3ff;}"
                                  "QListView::item:selected{border-width:0px;}"
                                  "QListView::item:selected{color:rgb(100, 100, 100);}"),
                   g_skin.GetFontStyle(CSkin::Font_Normal13), g_skin.GetColorStyle(CSkin::Color_Blue));
    }
    addItems(items);
}

// Runs once per combo box, as both callers check m_popupView first.
void VLStyleComboBox::SetUpPopup(QAbstractItemView* view, const QString& comboSheet, const QString& listSheet,
                                 const QFont& font, const QColor& textColour)
{
    m_popupView = view;
    view->setItemDelegate(new NoFocusDelegate(this));
    if (auto* list = qobject_cast<QListWidget*>(view)) {
        // A list widget cannot take another model, so the combo box takes
        // the list's (with the items it had so far); else the popup is empty.
        QStringList existing;
        // Copied before setModel, because count() and itemText() read the current model. Only the
        // texts are carried over. With "A" and "B" present, AddItems({"C"}) refills the list with
        // A and B here, and the caller then appends C.
        for (int i = 0; i < count(); ++i)
            existing << itemText(i);
        setModel(list->model());
        addItems(existing);
    } else {
        // A plain view can share the combo box's model, so existing items stay without copying.
        view->setModel(model());
    }
    // By now view and combo box share one model, so setView has no need to put another on the
    // view.
    setView(view);

    // This sheet also reaches child widgets; where rules clash, the view's own sheet wins.
    setStyleSheet(comboSheet);
    view->setStyleSheet(listSheet);
    view->setFont(font);
    setFont(font);

    QPalette palette = this->palette();
    // Changes the text role alone, in the active, inactive and disabled groups alike.
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(textColour, Qt::SolidPattern));
    view->setPalette(palette);
    setPalette(palette);
}
