#include "ScanResultView.h"
#include "ui_ScanResultView.h"

#include "CSkin.h"
#include "CThirdAppWinFrame.h"
#include "contract/IDataApplication.h"
#include "contract/IDataScanResult.h"
#include "ScanCategoryTable.h"
#include "VLStyleCheckBoxJQ.h"

#include <QTreeWidget>

// The rows, boxes and viewers of further WeChat accounts.

void ScanResultView::BuildWeChatAccountRows(VLStyleCheckBoxJQ* pWeChatBox, QTreeWidgetItem* pWeChatRow)
{
    // Only the WeChat row itself turns into the first account's row; its
    // attachment row shares the word but not the key.
    const QLatin1String weChatKey(ScanCategoryTable::FindCategory(SCAN_CATEGORY_WECHAT)->szKey);
    if (!pWeChatBox || !pWeChatRow || pWeChatRow->text(COLUMN_KEY) != weChatKey || !m_selection.ScanResult())
        return;

    m_weChatEntries = m_selection.EntriesOfType(APP_TYPE_WECHAT);
    const int nEntries = m_weChatEntries.size();
    QTreeWidget* pTree = ui->treeWidget_third_app;
    const int nIndex = pTree->indexOfTopLevelItem(pWeChatRow);
    pTree->setFixedHeight((m_nGroupLines[SCAN_GROUP_IM] + nEntries) * kRowHeight - kRowHeight);

    const QString strSkin = g_skin.GetImagePath();
    // A row of an account with records: ticked on first sight, usable once
    // the scan has ended. An empty account can be neither previewed nor
    // ticked.
    auto markAccount = [this](VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow, quint64 nCount) {
        if (!pBox->IsCheckInitialized()) {
            pBox->SetCheckState(nCount > 0 ? Qt::Checked : Qt::Unchecked);
            pBox->SetCheckInitialized(true);
        }
        if (nCount > 0) {
            pBox->setEnabled(m_bScanEnded);
            if (m_bScanEnded)
                ++m_nEnabledRows;
        } else {
            pRow->setDisabled(true);
            pBox->SetAvailable(false);
            pBox->setEnabled(false);
        }
    };

    for (int j = 0; j < nEntries; ++j) {
        const quint64 nCount = m_weChatEntries[j]->GetRecordCount();
        if (j == 0) {
            const QString strText = QStringLiteral("%1 (%2)").arg(tr("WeChat-1")).arg(nCount);
            pWeChatRow->setText(COLUMN_NAME, strText);
            pWeChatRow->setToolTip(COLUMN_NAME, strText);
            pWeChatRow->setDisabled(false);
            if (nCount > 0) {
                pWeChatRow->setIcon(1, QIcon(strSkin + QLatin1String("/scanresult/WeChatChecked.png")));
                if (!m_foundBoxes.contains(pWeChatBox))
                    m_foundBoxes.append(pWeChatBox);
            }
            markAccount(pWeChatBox, pWeChatRow, nCount);
            continue;
        }

        m_accountViewers.append(nullptr);
        auto* pBox = new VLStyleCheckBoxJQ(pTree);
        pBox->SetText(QString());
        pBox->SetId(j, true);
        connect(pBox, &VLStyleCheckBox::clickedId, this, &ScanResultView::SlotCheckBoxChangeWechatList);

        auto* pRow = new QTreeWidgetItem(SCAN_CATEGORY_WECHAT_ACCOUNT);
        const QString strText = tr("WeChat") + tr("-%1 (%2)").arg(j + 1).arg(nCount);
        pRow->setText(COLUMN_NAME, strText);
        pRow->setToolTip(COLUMN_NAME, strText);
        pRow->setText(COLUMN_KEY, ScanCategoryTable::AccountKey(j + 1));
        pRow->setFont(COLUMN_NAME, SkinFont(30));
        pRow->setIcon(1, QIcon(strSkin + QLatin1String("scanresult/WeChatChecked.png")));
        pTree->insertTopLevelItem(nIndex + j, pRow);
        pTree->setItemWidget(pRow, COLUMN_BOX, pBox);

        m_accountBoxes.append(pBox);
        m_foundBoxes.append(pBox);
        markAccount(pBox, pRow, nCount);
    }
    m_bWeChatAccountRowsBuilt = true;
}

VLStyleCheckBoxJQ* ScanResultView::WeChatBoxAt(qint64 nPosition) const
{
    if (nPosition == 0)
        return CategoryBox(SCAN_CATEGORY_WECHAT);
    if (nPosition < 0 || nPosition > m_accountBoxes.size())
        return nullptr;
    return m_accountBoxes[static_cast<int>(nPosition - 1)];
}

// On the restore page WeChat is restored as one application, so every
// enabled WeChat box follows a click on any of them.
void ScanResultView::SetWeChatBoxes(bool check, bool bWithWeChatBox)
{
    const int nState = check ? Qt::Checked : Qt::Unchecked;
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_accountBoxes)) {
        if (pBox->isEnabledTo(this))
            pBox->SetCheckState(nState);
    }
    VLStyleCheckBoxJQ* pWeChatBox = CategoryBox(SCAN_CATEGORY_WECHAT);
    if (bWithWeChatBox && pWeChatBox && pWeChatBox->isEnabledTo(this))
        pWeChatBox->SetCheckState(nState);
}

void ScanResultView::SelectWeChatAccount(int nEntry, bool check)
{
    // An open viewer does the one pass over its entry; without one the page
    // does it.
    if (nEntry == 0) {
        if (m_pWeChatWindow)
            m_pWeChatWindow->SetAllChecked(check);
        else
            SelectApplication(m_weChatEntries.isEmpty()
                                  ? RowApplication(*ScanCategoryTable::FindCategory(SCAN_CATEGORY_WECHAT))
                                  : m_weChatEntries[0],
                              check);
        return;
    }
    if (CThirdAppWinFrame* pViewer = m_accountViewers.value(nEntry - 1))
        pViewer->SetAllChecked(check);
    else
        SelectApplication(m_weChatEntries.value(nEntry), check);
}

// Every account whose box a click moves gets its records set with it, so
// what the restore takes is what the boxes show.
void ScanResultView::SelectEveryWeChatAccount(bool check)
{
    const int nEntries = qMax(1, m_weChatEntries.size());
    for (int j = 0; j < nEntries; ++j)
        SelectWeChatAccount(j, check);
}

void ScanResultView::SlotCheckBoxChangeWechat(bool check)
{
    if (m_bRestore)
        SetWeChatBoxes(check, false);
    SetCategoryBoxChecked(CategoryBox(SCAN_CATEGORY_WECHAT), check);
    if (m_bRestore)
        SelectEveryWeChatAccount(check);
    else
        SelectWeChatAccount(0, check);
    FollowAttachments(*ScanCategoryTable::FindCategory(SCAN_CATEGORY_WECHAT));
}

void ScanResultView::SlotCheckBoxChangeWechatList(bool check, int nIndex)
{
    if (m_bRestore) {
        SetWeChatBoxes(check, true);
        UpdateSelectAllState();
        SelectEveryWeChatAccount(check);
    } else {
        UpdateSelectAllState();
        SelectWeChatAccount(nIndex, check);
    }
    FollowAttachments(*ScanCategoryTable::FindCategory(SCAN_CATEGORY_WECHAT));
}

int ScanResultView::MapWeChatAccountIndex(int n)
{
    // Chat viewers carry their entry number as account number (0 for the
    // WeChat row's viewer), which is already the box position.
    return n;
}

void ScanResultView::slot_ChooseLeftCheckBox(SE_ApplicationType eType, int nAccountNum, int nSelectStates)
{
    if (eType == APP_TYPE_WECHAT)
        SetWeChatAccountBoxState(nSelectStates, nAccountNum);
}

void ScanResultView::SetWeChatAccountBoxState(int nState, int nAccount)
{
    if (m_weChatEntries.isEmpty()) {
        SetBoxState(nState, CategoryBox(SCAN_CATEGORY_WECHAT));
        return;
    }
    if (nAccount >= 0 && nAccount < m_weChatEntries.size())
        SetBoxState(nState, WeChatBoxAt(MapWeChatAccountIndex(nAccount)));
}
