#ifndef SCANPAGEDRIVER_H
#define SCANPAGEDRIVER_H

// Drives a scan page as the controller and the user do: requests, scan
// updates, the end of the scan, clicks on boxes and rows.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "BackAndNextWidget.h"
#include "contract/IDataScanResult.h"
#include "contract/ModuleMessage.h"
#include "ScanCategoryId.h"
#include "ScanCategoryTable.h"
#include "ScanResultView.h"
#include "VLStyleCheckBoxJQ.h"

namespace ScanPageDriver {

inline SScanRequest Request(const QList<int>& ids)
{
    SScanRequest request;
    for (int id : ids)
        request.categories.append({ QString(), id });
    return request;
}

inline void Update(ScanResultView& page, IDataScanResult* result)
{
    page.MessageCallBack(MSG_SCAN_RESULT_UPDATE, reinterpret_cast<quintptr>(result), 0);
}

// The controller's end of a scan.
inline void EndScan(ScanResultView& page, IDataScanResult* result)
{
    page.SetScanEnded(true);
    page.SetButtonsEnabled(true);
    page.ShowFinalScanResult(result);
    page.OnScanFinished();
    page.UpdateSelectAllState();
    page.slotScanFinished();
}

// The page's row trees and their labels, by ScanCategoryGroup.
inline QTreeWidget* GroupTree(const ScanResultView& page, int group)
{
    static const char* const kTrees[SCAN_GROUP_COUNT] = { "treeWidget_Mess_Call", "treeWidget_third_app",
                                                          "treeWidget_Photo_Video", "treeWidget_Memos_Others" };
    return page.findChild<QTreeWidget*>(kTrees[group]);
}

inline QLabel* GroupLabel(const ScanResultView& page, int group)
{
    static const char* const kLabels[SCAN_GROUP_COUNT] = { "label_Message_Call", "label_Third_app",
                                                           "label_Photos_Videos", "label__Memos_Others" };
    return page.findChild<QLabel*>(kLabels[group]);
}

// The tree a category's row goes in.
inline QTreeWidget* TreeOf(const ScanResultView& page, int categoryId)
{
    const ScanCategoryRow* category = ScanCategoryTable::FindCategory(categoryId);
    return category ? GroupTree(page, category->nGroup) : nullptr;
}

// A category's row key, and the key of a further WeChat account's row.
inline QString Key(int categoryId)
{
    return QString::fromLatin1(ScanCategoryTable::FindCategory(categoryId)->szKey);
}

inline QString AccountKey(int account)
{
    return Key(SCAN_CATEGORY_WECHAT_ACCOUNT).arg(account);
}

// A row's shown name with its count, "Photo (5)".
inline QString Shown(int categoryId, int count)
{
    return QStringLiteral("%1 (%2)").arg(Key(categoryId)).arg(count);
}

// The row of a category id; an account row answers its first.
inline QTreeWidgetItem* Row(const ScanResultView& page, int categoryId)
{
    QTreeWidget* tree = TreeOf(page, categoryId);
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->type() == categoryId)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

inline QTreeWidgetItem* RowByKey(const ScanResultView& page, const QString& key)
{
    for (QTreeWidget* tree : page.findChildren<QTreeWidget*>()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(ScanResultView::COLUMN_KEY) == key)
                return tree->topLevelItem(i);
        }
    }
    return nullptr;
}

inline void ClickRow(ScanResultView& page, const QString& key)
{
    QTreeWidgetItem* row = RowByKey(page, key);
    QVERIFY2(row, qPrintable(key));
    QTreeWidget* tree = row->treeWidget();
    const QRect rect = tree->visualItemRect(row);
    // The name column, clear of the box.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(60, rect.center().y()));
}

inline void ClickRow(ScanResultView& page, int categoryId)
{
    ClickRow(page, Key(categoryId));
}

inline void ClickBox(VLStyleCheckBoxJQ* box)
{
    QVERIFY(box);
    QTest::mouseClick(box->findChild<QWidget*>("widgetCheckBoxButton"), Qt::LeftButton);
}

inline QCheckBox* SelectAllBox(const ScanResultView& page)
{
    return page.findChild<QCheckBox*>("checkBox");
}

inline bool RestoreEnabled(const ScanResultView& page)
{
    return page.findChild<BackAndNextWidget*>("widget_bottom_button")
        ->findChild<QPushButton*>("pushButton_next")
        ->isEnabled();
}

// A viewer's selection report, as it arrives at the page's handle.
inline void Report(ScanResultView& page, quint64 message, qint64 tag, quint64 account = 0)
{
    KVTSendMessage(page.GetHandle(), message, account, static_cast<quint64>(tag));
}

} // namespace ScanPageDriver

#endif // SCANPAGEDRIVER_H
