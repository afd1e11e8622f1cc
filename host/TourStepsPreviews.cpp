// Tour steps of the scan page's previews: a partial restore of Anna's iTunes
// backup (the lab's backup with the most categories, two WeChat accounts
// among them) is scanned with every data type the restore offers, then each
// usable category row is clicked in turn and its preview saved; the first
// row again shows its viewer kept from before. Back and the exit question
// lead to the backup list again.
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>

#include "SimulatedCore.h"
#include "Tour.h"

namespace {

const QString kAnna = QStringLiteral("F17GQ2LMXKP4");

// The columns of a category row: its shown name and its hidden key.
const int kNameColumn = 2;
const int kKeyColumn = 4;

// The rows of the data types a restore offers that Anna's backup has
// records for; each must be there, usable, and show a preview.
// The account row is WeChat-2, the second account's.
const char* const kExpectedRows[] = {"Message", "WhatsApp", "WeChat", "WeChat-2"};

QWidget* TypesPage(TourContext& t)
{
    return t.page(QStringLiteral("FileTypeSelectView"));
}

// The one viewer on show in the preview area, or null while there is none
// or more than one (the old one not yet hidden).
QWidget* ShownPreview(QWidget* page)
{
    QWidget* area = TourContext::child(page, "WidgetPreview");
    if (area == nullptr)
        return nullptr;
    QWidget* shown = nullptr;
    for (QWidget* child : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        if (shown != nullptr)
            return nullptr;
        shown = child;
    }
    return shown;
}

// A picture name of a row key: "Viber Call History" -> "viber-call-history".
QString PictureKey(const QString& key)
{
    return key.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
}

struct CategoryRow
{
    QTreeWidget* tree;
    QTreeWidgetItem* item;
    QString key;
};

// The rows of the page's shown category trees, top to bottom; the trees of
// the viewers in the preview area are not the page's.
QList<CategoryRow> CategoryRows(QWidget* page)
{
    QList<CategoryRow> rows;
    if (page == nullptr)
        return rows;
    QWidget* preview = TourContext::child(page, "WidgetPreview");
    QList<QTreeWidget*> trees;
    for (QTreeWidget* tree : page->findChildren<QTreeWidget*>()) {
        if (tree->isVisible() && (preview == nullptr || !preview->isAncestorOf(tree)))
            trees.append(tree);
    }
    std::stable_sort(trees.begin(), trees.end(), [page](QTreeWidget* a, QTreeWidget* b) {
        return a->mapTo(page, QPoint()).y() < b->mapTo(page, QPoint()).y();
    });
    for (QTreeWidget* tree : trees) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            if (!item->isHidden())
                rows.append({tree, item, item->text(kKeyColumn)});
        }
    }
    return rows;
}

// Clicks the row's name, as a person would, with the row scrolled into view.
void ClickRow(QWidget* page, const CategoryRow& row)
{
    if (auto* area = page->findChild<QScrollArea*>(QStringLiteral("scrollArea")))
        area->ensureWidgetVisible(row.tree, 0, row.tree->height());
    QRect rect = row.tree->visualItemRect(row.item);
    rect.setLeft(row.tree->header()->sectionViewportPosition(kNameColumn));
    rect.setWidth(row.tree->header()->sectionSize(kNameColumn));
    TourContext::clickAt(row.tree->viewport(), rect.center());
}

bool ShowEveryPreview(TourContext& t)
{
    QWidget* page = t.scanPage();
    const QList<CategoryRow> rows = CategoryRows(page);
    QSet<QString> usable;
    for (const CategoryRow& row : rows)
        if (!row.item->isDisabled())
            usable.insert(row.key);
    for (const char* key : kExpectedRows)
        if (!usable.contains(QLatin1String(key)))
            t.fail(QStringLiteral("the scan page has no usable row \"%1\"").arg(QLatin1String(key)));
    if (usable.isEmpty())
        return false;

    // Waits until the row's click shows a viewer other than the last one
    // (or, when expected is given, that one).
    QWidget* last = nullptr;
    auto show = [&](const CategoryRow& row, QWidget* expected) -> QWidget* {
        ClickRow(page, row);
        QWidget* shown = nullptr;
        if (!t.waitFor([&] {
                shown = ShownPreview(page);
                return shown != nullptr && (expected != nullptr ? shown == expected : shown != last);
            }, 3000)) {
            t.fail(QStringLiteral("the row \"%1\" showed no preview of its own").arg(row.key));
            return nullptr;
        }
        // Only the clicked row is selected, whichever tree the last one was in.
        for (const CategoryRow& other : rows)
            if (other.item->isSelected() != (other.item == row.item))
                t.fail(QStringLiteral("with the preview of \"%1\" on show the row \"%2\" is %3")
                           .arg(row.key, other.key, other.item->isSelected() ? "selected" : "not selected"));
        last = shown;
        t.settle();
        return shown;
    };

    const CategoryRow* first = nullptr;
    QWidget* firstViewer = nullptr;
    for (const CategoryRow& row : rows) {
        if (row.item->isDisabled())
            continue;
        QWidget* shown = show(row, nullptr);
        if (shown == nullptr)
            continue;
        if (first == nullptr) {
            first = &row;
            firstViewer = shown;
        }
        t.snapshot(QStringLiteral("preview-%1").arg(PictureKey(row.key)));
    }
    // Back to the first row: its viewer is shown again, not made anew.
    return first != nullptr && show(*first, firstViewer) != nullptr;
}

void AddPreviewSteps(Tour& tour)
{
    tour.addStep(QStringLiteral("previews-scan-page"), [](TourContext& t) {
        t.core()->SetPace(0.0);
        if (!t.setPlugged(kAnna, true) || !t.backToList()
            || !t.openRestoreMode(QStringLiteral("iTunes"), QStringLiteral("Anna's iPhone"),
                                  QStringLiteral("widget_partialRestore")))
            return false;
        if (!t.click(TourContext::child(t.page(QStringLiteral("Full_ParticalRestoreView")), "btn_Preview_Restore"))
            || !t.waitFor([&] { return TypesPage(t) != nullptr; }))
            return false;
        return t.click(TourContext::child(TypesPage(t), "pushButton_next")) && t.waitForScanEnd(10000);
    });
    tour.addStep(QStringLiteral("previews"), &ShowEveryPreview);
    tour.addStep(QStringLiteral("previews-leave"), [](TourContext& t) {
        t.answerNextModal(QString(), QStringLiteral("OK"));
        if (!t.click(TourContext::child(t.scanPage(), "pushButton_back")))
            return false;
        // The scan page leads back to the data types, they to the mode page.
        QWidget* types = nullptr;
        return t.waitFor([&] { return t.modalsAnswered() && !t.scanPage() && (types = TypesPage(t)) != nullptr; })
            && t.click(TourContext::child(types, "pushButton_back")) && t.waitForModeConnected() && t.backToList();
    });
}

// After the restore walk and the result pages, before the iCloud road.
const bool registered = Tour::registerProvider(80, &AddPreviewSteps);

} // namespace
