/*
 * Builds the rows of the result trees, one tree per group, with helpers for finding rows and
 * setting boxes. BuildCategoryTree fits each tree's height to the planned categories that fall
 * into its group, then gives each category a disabled row with a zero count and an unticked box.
 * Those boxes are kept in m_pCategoryBoxes by category id, while boxes from CreateCategoryBox go
 * into a separate list that FindCategoryBox searches.
 */
#include "ScanResultView.h"

#include "CSkin.h"
#include "ScanCategoryTable.h"
#include "VLStyleCheckBoxJQ.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace {

// The 32 pixels set the drawn row height, while UpdateTreeHeights reckons with kRowHeight, so look
// at both when changing either.
const char* const kTreeSheet =
    "QTreeView::item:hover{background-color: #f0f8ff;}"
    "QTreeView::item:selected{color: #666666;}"
    "QTreeView::item:selected{background-color: #e0ecff;}"
    "QTreeWidget::item{height:32px;}";

} // namespace

// The category rows, built once from the scan request.

void ScanResultView::BuildCategoryTree()
{
    UpdateTreeHeights();
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup)
        InitTreeWidget(GroupTree(nGroup));

    const QString strIconFolder = g_skin.GetImagePath() + QLatin1String("scanresult");
    for (int nCategoryId : ScanCategoryTable::PlanRows(m_scanRequest.categories, m_nScanType))
        BuildCategoryRow(nCategoryId, strIconFolder);

    // Connecting belongs to the single build: a second run would add another connection and
    // deliver each click twice, besides doubling the rows.
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup)
        connect(GroupTree(nGroup), &QTreeWidget::itemClicked, this, &ScanResultView::TreeItemClicked);
}

void ScanResultView::BuildCategoryRow(int nCategoryId, const QString& strIconFolder)
{
    const ScanCategoryRow* pKind = ScanCategoryTable::FindRow(nCategoryId);
    if (!pKind)
        return;
    QTreeWidget* pTree = GroupTree(pKind->nGroup);

    auto* pBox = new VLStyleCheckBoxJQ(pTree);
    m_pCategoryBoxes[nCategoryId] = pBox;
    pBox->SetText(QString());
    if (pKind->boxSlot)
        connect(pBox, qOverload<bool>(&VLStyleCheckBox::clicked), this, pKind->boxSlot);

    const QString strText = tr(pKind->szKey) + tr(" (%1)").arg(0);
    // The id travels as the item's type, so type() gives the category back.
    auto* pRow = new QTreeWidgetItem(nCategoryId);
    pRow->setDisabled(true);
    pBox->SetCheckState(Qt::Unchecked);
    pBox->setEnabled(false);

    pRow->setText(COLUMN_NAME, strText);
    // The untranslated key stays with the row; BuildWeChatAccountRows compares it to recognise the
    // WeChat row in any language.
    pRow->setText(COLUMN_KEY, QString::fromLatin1(pKind->szKey));
    pRow->setFont(COLUMN_NAME, SkinFont(30));
    pRow->setIcon(1, QIcon(strIconFolder + QString::fromLatin1(pKind->szIcon)));

    pTree->insertTopLevelItem(pTree->topLevelItemCount(), pRow);
    // setItemWidget needs a row that is already in the tree, so the insertion comes first.
    pTree->setItemWidget(pRow, COLUMN_BOX, pBox);
}

void ScanResultView::UpdateTreeHeights()
{
    // Starting from zero keeps a repeated call from adding to old counts. Three planned rows in a
    // group then give a height of 3 * kRowHeight.
    for (int& nLines : m_nGroupLines)
        nLines = 0;
    // One line per row actually built, so every row fits its tree.
    for (int nCategoryId : ScanCategoryTable::PlanRows(m_scanRequest.categories, m_nScanType))
        ++m_nGroupLines[ScanCategoryTable::FindRow(nCategoryId)->nGroup];

    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup) {
        if (m_nGroupLines[nGroup] > 0) {
            GroupTree(nGroup)->setFixedHeight(m_nGroupLines[nGroup] * kRowHeight);
        } else {
            GroupTree(nGroup)->hide();
            GroupLabel(nGroup)->hide();
        }
    }
}

void ScanResultView::InitTreeWidget(QTreeWidget* pTree)
{
    pTree->setHeaderHidden(true);
    pTree->setColumnCount(4);
    pTree->setFrameShape(QFrame::NoFrame);
    pTree->setFocusPolicy(Qt::NoFocus);
    pTree->setStyleSheet(QLatin1String(kTreeSheet));
    pTree->setIconSize(QSize(20, 20));
    // Styles with a larger minimum section would widen the 10-pixel indent
    // and push the box out of the 240-pixel column.
    pTree->header()->setMinimumSectionSize(0);
    // The four widths add up to 10 + 24 + 151 + 35 = 220 pixels, which leaves 20 of the 240.
    pTree->setColumnWidth(0, 10);
    pTree->setColumnWidth(1, 24);
    pTree->setColumnWidth(2, 151);
    pTree->setColumnWidth(3, 35);
    pTree->setRootIsDecorated(false);
    pTree->setUniformRowHeights(true);
}

QTreeWidgetItem* ScanResultView::FirstEnabledItem(QTreeWidget* pTree)
{
    if (!pTree)
        return nullptr;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pItem = pTree->topLevelItem(i);
        if (!pItem->isDisabled())
            return pItem;
    }
    return nullptr;
}

// Clears the tree unless it holds pItem. Run over several trees with one clicked item, it leaves a
// selection only in that item's tree; a null item clears the given tree regardless.
void ScanResultView::ClearTreeSelection(QTreeWidget* pTree, QTreeWidgetItem* pItem)
{
    if (pTree && (!pItem || pItem->treeWidget() != pTree))
        pTree->clearSelection();
}

int ScanResultView::GetFirstCategoryId() const
{
    if (m_scanRequest.categories.isEmpty())
        return SCAN_CATEGORY_RESERVED_14;
    return m_scanRequest.categories.first().nCategoryId;
}

VLStyleCheckBoxJQ* ScanResultView::CreateCategoryBox(int nId, QWidget* pParent)
{
    auto* pBox = new VLStyleCheckBoxJQ(pParent);
    pBox->SetItemId(static_cast<qint64>(nId));
    pBox->SetText(QString());
    pBox->SetCheckState(Qt::Checked);
    if (GetCategoryCount(nId) == 0) {
        pBox->SetCheckState(Qt::Unchecked);
        pBox->setEnabled(false);
    }
    m_createdBoxes.append(pBox);
    return pBox;
}

VLStyleCheckBoxJQ* ScanResultView::FindCategoryBox(int nId)
{
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_createdBoxes)) {
        // The cast undoes the widening to 64 bits in CreateCategoryBox. If two boxes share an id,
        // the one created first is returned.
        if (static_cast<qint32>(pBox->GetItemId()) == nId)
            return pBox;
    }
    return nullptr;
}

quint64 ScanResultView::GetCategoryCount(int nId)
{
    Q_UNUSED(nId);
    return 0;
}

void ScanResultView::SetBoxState(int nState, VLStyleCheckBoxJQ* pBox)
{
    // Qt's check states run from 0 (unchecked) over 1 (partial) to 2 (checked), so a value such as
    // -1 or 3 leaves the box as it was.
    if (pBox && nState >= Qt::Unchecked && nState <= Qt::Checked)
        pBox->SetCheckState(nState);
}
