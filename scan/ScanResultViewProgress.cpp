#include "ScanResultView.h"
#include "ui_ScanResultView.h"

#include "BackAndNextWidget.h"
#include "CSkin.h"
#include "contract/IDataApplication.h"
#include "contract/IDataMedia.h"
#include "contract/IDataScanResult.h"
#include "ScanCategoryTable.h"
#include "VLScanResultAnalyze.h"
#include "VLStyleCheckBoxJQ.h"

#include <QTimer>
#include <QTreeWidget>

#include <climits>

// The simulated progress, the scan animation, the counts of the rows and
// the end of the scan.

void ScanResultView::StartProgress(int nScanTime)
{
    // One progress per page: neither a running timer nor an ended scan is
    // restarted.
    if (m_progress.IsRunning() || m_bProgressEnded || m_bScanEnded)
        return;
    // A hundredth of the estimate plus ten seconds.
    const qint64 nInterval = (static_cast<qint64>(nScanTime) + 10) * 1000 / 100;
    // An estimate of 50 seconds gives 60 * 1000 / 100 = 600 ms, so a hundred ticks take one
    // minute. The product is computed in 64 bits and then bounded, so a huge estimate cannot
    // overflow the int and a result of 0 or less becomes 1 ms.
    QTimer* pTimer = m_progress.Start(static_cast<int>(qBound<qint64>(1, nInterval, INT_MAX)));
    connect(pTimer, &QTimer::timeout, this, &ScanResultView::UpdateProgressBar);
}

// Tick is called once per timeout and its value used twice, so the bar and the label agree.
void ScanResultView::UpdateProgressBar()
{
    const int nValue = m_progress.Tick();
    ui->progressBar->setValue(nValue);
    ui->label_ProgressValue->setText(QString::number(nValue) + QLatin1Char('%'));
}

void ScanResultView::CreateScanAnimation()
{
    // The animation is created at most once. OnScanFinished returns at once without it, so it has
    // to exist before the scan is finished.
    if (m_pScanAnimation)
        return;
    m_pScanAnimation = new VLScanResultAnalyze();
    m_pScanAnimation->setGeometry(ui->WidgetPreview->rect());
    ui->PreviewLayout->addWidget(m_pScanAnimation);
    m_pScanAnimation->SetGif(g_skin.GetImagePath() + QLatin1String("/GIF/Scan.gif"));
}

void ScanResultView::UpdateAllRows()
{
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup) {
        QTreeWidget* pTree = GroupTree(nGroup);
        for (int i = 0; i < pTree->topLevelItemCount(); ++i)
            UpdateCategoryRow(pTree->topLevelItem(i));
    }
}

quint64 ScanResultView::MediaFileTotal(int nKind)
{
    quint64 nTotal = 0;
    for (IDataMedia* pMedia : m_selection.MediaOfKind(nKind))
        nTotal += pMedia->GetFileCount();
    return nTotal;
}

// The common last step of both count updates. strName is also the stem of the icon file: "Photo"
// would load PhotoChecked.png.
void ScanResultView::MarkRowFound(const QString& strName, VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow)
{
    pRow->setIcon(1, QIcon(g_skin.GetImagePath() + QLatin1String("/scanresult/") + strName + QLatin1String("Checked.png")));
    // Only the first find ticks the box; later updates keep what the user or
    // a viewer made of it.
    if (!pBox->IsCheckInitialized()) {
        pBox->SetCheckState(Qt::Checked);
        pBox->SetCheckInitialized(true);
    }
    // During the scan a found box is locked and left for EnableFoundBoxes to release; after the
    // scan it is usable at once. OnScanFinished asks only whether m_nEnabledRows is above 0.
    if (m_bScanEnded) {
        pBox->setEnabled(true);
        ++m_nEnabledRows;
    } else {
        pBox->setEnabled(false);
    }
    // A row can be updated many times in one scan; this test keeps its box in the list once.
    if (!m_foundBoxes.contains(pBox))
        m_foundBoxes.append(pBox);
}

void ScanResultView::UpdateScanData(IDataScanResult* pResult, qulonglong nAppType)
{
    Q_UNUSED(nAppType);
    if (!pResult)
        return;
    m_selection.SetScanResult(pResult);
    UpdateAllRows();
    UpdateSelectAllState();
}

void ScanResultView::ShowFinalScanResult(IDataScanResult* pResult)
{
    ui->widget_top_progress->hide();
    if (!pResult)
        return;
    m_selection.SetScanResult(pResult);
    UpdateAllRows();
}

void ScanResultView::UpdateCategoryRow(QTreeWidgetItem* pRow)
{
    if (!m_selection.ScanResult() || !pRow)
        return;
    // Account rows are filled once, when they are built.
    const ScanCategoryRow* pKind = ScanCategoryTable::FindRow(pRow->type());
    const QString strKey = pRow->text(COLUMN_KEY);
    if (!pKind || strKey != QLatin1String(pKind->szKey))
        return;
    VLStyleCheckBoxJQ* pBox = CategoryBox(pKind->nCategoryId);

    switch (pKind->eData) {
    case SCAN_DATA_RECORDS:
    case SCAN_DATA_VIBER_CALLS: {
        if (pKind->nType == APP_TYPE_WECHAT) {
            if (m_selection.EntriesOfType(APP_TYPE_WECHAT).size() > 1) {
                if (!m_bWeChatAccountRowsBuilt)
                    BuildWeChatAccountRows(pBox, pRow);
                return;
            }
        }
        // The row counts the entry that its preview opens and its box ticks.
        if (IDataApplication* pApp = RowApplication(*pKind)) {
            const quint64 nCount = pKind->eData == SCAN_DATA_VIBER_CALLS ? ViberCallCount(pApp) : pApp->GetRecordCount();
            UpdateRowCount(strKey, strKey, nCount, pBox, pRow);
        }
        break;
    }
    case SCAN_DATA_MEDIA:
        if (pKind->ePreview == SCAN_PREVIEW_MEDIA) {
            // One entry is previewed, and counted.
            if (IDataMedia* pMedia = RowMedia(*pKind))
                UpdateRowCount(strKey, strKey, pMedia->GetFileCount(), pBox, pRow);
            break;
        }
        // A folder window lists every entry of the kind: the row counts all.
        if (!m_selection.FirstMediaOfKind(pKind->nType))
            break;
        // Attachments show their total, 0 included.
        if (ScanCategoryTable::FindAttachmentRow(pKind->nType))
            UpdateAttachmentRowCount(strKey, strKey, pKind->nType, pBox, pRow);
        else
            UpdateRowCount(strKey, strKey, MediaFileTotal(pKind->nType), pBox, pRow);
        break;
    case SCAN_DATA_NONE:
    case SCAN_DATA_ACCOUNT:
        break;
    }
}

void ScanResultView::UpdateRowCount(const QString& strKey, const QString& strName, quint64 nCount,
                                    VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow)
{
    // A count of 0 changes nothing, so the row keeps its earlier text and state. Otherwise a key
    // "Line" with 12 records becomes "Line (12)".
    if (strKey != strName || nCount == 0 || !pBox || !pRow)
        return;

    const QString strText = QStringLiteral("%1 (%2)").arg(strKey).arg(nCount);
    pRow->setText(COLUMN_NAME, strText);
    pRow->setToolTip(COLUMN_NAME, strText);
    pRow->setDisabled(false);
    MarkRowFound(strName, pBox, pRow);
}

void ScanResultView::UpdateAttachmentRowCount(const QString& strKey, const QString& strName, int nMediaType,
                                              VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow)
{
    if (strKey != strName || !pBox || !pRow || !m_selection.ScanResult())
        return;

    const quint64 nTotal = MediaFileTotal(nMediaType);
    const QString strText = QStringLiteral("%1 (%2)").arg(strKey).arg(nTotal);
    pRow->setText(COLUMN_NAME, strText);
    pRow->setToolTip(COLUMN_NAME, strText);
    pRow->setDisabled(false);

    if (nTotal > 0) {
        MarkRowFound(strName, pBox, pRow);
    } else {
        // An empty entry is not a find: the box stays free for the first
        // update that brings files, which ticks it like any other row.
        if (!pBox->IsCheckInitialized())
            pBox->SetCheckState(Qt::Unchecked);
        pRow->setDisabled(true);
        if (m_bScanEnded)
            pBox->setEnabled(false);
    }
}

void ScanResultView::OnScanFinished()
{
    if (!m_pScanAnimation)
        return;

    ui->widget_top_progress->hide();
    m_pScanAnimation->StopMovie();
    m_pScanAnimation->hide();
    ui->label_timeText->hide();
    ui->progressBar->hide();
    ui->label_progressText->hide();
    ui->pushButton_stop->hide();
    ui->label_ProgressValue->hide();

    // The timer stops and the flag is set together; from then on StartProgress refuses to start
    // another progress.
    m_progress.Stop();
    m_bProgressEnded = true;

    ui->checkBox->setEnabled(true);
    ui->widget_bottom_button->SetBackDisabled(false);
    // This has to precede SelectFirstItem, which disables Next again when no row can be opened.
    if (m_nEnabledRows > 0)
        ui->widget_bottom_button->SetNextDisabled(false);
    SelectFirstItem();
    ui->widget_bottom_button->ShowBackAndNext();
    // The boxes are unlocked before the tally, which takes each box's enabled state into account.
    // UpdateSelectAllState comes last and so has the final word on Next.
    EnableFoundBoxes(true);
    UpdateSelectAllState();
}

void ScanResultView::SelectFirstItem()
{
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup) {
        if (QTreeWidgetItem* pItem = FirstEnabledItem(GroupTree(nGroup))) {
            // Called directly, because setSelected alone would highlight the row without opening
            // its preview.
            TreeItemClicked(pItem, 0);
            pItem->setSelected(true);
            return;
        }
    }
    ui->widget_bottom_button->SetNextDisabled(true);
}

void ScanResultView::EnableFoundBoxes(bool bEnable)
{
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_foundBoxes)) {
        // A found box that is not available is skipped, so this call leaves its enabled state as
        // it was.
        if (pBox && pBox->IsAvailable())
            pBox->setEnabled(bEnable);
    }
}
