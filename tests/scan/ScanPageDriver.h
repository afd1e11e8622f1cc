#ifndef SCANPAGEDRIVER_H
#define SCANPAGEDRIVER_H

// Drives a scan page as the controller and the user do: requests, scan
// updates, the end of the scan, clicks on boxes and rows.

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "BackAndNextWidget.h"
#include "IDataScanResult.h"
#include "ModuleMessage.h"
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
