#include "ScanResultView.h"

#include "BackAndNextWidget.h"
#include "CCalendarWindow.h"
#include "CContactWindow.h"
#include "CNoteWindow.h"
#include "CSkin.h"
#include "CThirdAppWinFrame.h"
#include "IDataApplication.h"
#include "IDataMedia.h"
#include "IDataScanResult.h"
#include "IDataAttachment.h"
#include "IDataMediaFile.h"
#include "IDataMessage.h"
#include "IDataRecord.h"
#include "ModuleMessage.h"
#include "CCallHistoryWindow.h"
#include "PrismWindow.h"
#include "RestoreType.h"
#include "SViberCallRecord.h"
#include "ScanCategoryTable.h"
#include "VLStyleSheet.h"
#include "VLScanResultAnalyze.h"
#include "VLStyleCheckBoxJQ.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

const char* const kGroupLabelSheet = "color: #666666; background-color: #ffffff; padding-left: 16px;";

const char* const kTreeSheet =
    "QTreeView::item:hover{background-color: #f0f8ff;}"
    "QTreeView::item:selected{color: #666666;}"
    "QTreeView::item:selected{background-color: #e0ecff;}"
    "QTreeWidget::item{height:32px;}";

QFont SkinFont(int nStyle)
{
    return g_skin.GetFontStyle(static_cast<CSkin::FontStyle>(nStyle));
}

quint64 ViberCallCount(IDataApplication* pApp)
{
    const std::vector<SViberCallRecord>* pCalls = pApp->GetViberCalls();
    return pCalls ? pCalls->size() : 0;
}

} // namespace

ScanResultView::ScanResultView(int scanType, int sourceKind, SScanRequest request, QWidget* parent)
    : QWidget(parent)
    , m_progress(this, QStringLiteral("progressTimer"))
    , m_nSourceKind(sourceKind)
    , m_nScanType(scanType)
    , m_scanRequest(std::move(request))
{
    m_ui.setupUi(this);
    m_ui.checkBox->setText(QString());
    m_pNextButton = m_ui.widget_bottom_button->findChild<QPushButton*>(QStringLiteral("pushButton_next"));

    if (m_nScanType == RESTORE_ICLOUD_LOCAL)
        m_nSourceKind = 2;

    m_ui.label_Message_Call->setText(tr("Message"));
    InitUi();
    m_ui.widget_bottom_button->SetNextText(tr("Restore"));
    m_ui.label_progressText->setText(QString());
    m_ui.label_timeText->setText(tr("Scanning the data in the backup. It may take a moment. Please wait..."));

    // Until the scan ends nothing on the page can be left or restored.
    m_ui.widget_bottom_button->hide();
    m_ui.widget_bottom_button->SetLineVisible(true);
    m_ui.pushButton_stop->hide();
    m_ui.checkBox->setEnabled(false);
    m_ui.progressBar->setFixedWidth(606);

    connect(m_ui.widget_bottom_button, &BackAndNextWidget::signalBack, this, &ScanResultView::slotBackRestore);
    connect(m_ui.widget_bottom_button, &BackAndNextWidget::signalNext, this, &ScanResultView::slotNextRestore);
    connect(m_ui.checkBox, &QCheckBox::stateChanged, this, &ScanResultView::slot_AllCheck);
    connect(m_ui.checkBox, &QCheckBox::clicked, this, &ScanResultView::slot_CheckBoxClick);
    connect(this, &ScanResultView::Signal_MessageCallBack, this, &ScanResultView::Slot_MessageCallBack);
}

ScanResultView::~ScanResultView()
{
    // No message may reach the page while it is being taken apart.
    UnregisterHandle();
    for (IPrismWindow** ppWindow : { &m_pPhotoWindow, &m_pVideoWindow, &m_pVoiceMemoWindow }) {
        if (*ppWindow) {
            FreePrismWindow(*ppWindow);
            *ppWindow = nullptr;
        }
    }
}

void ScanResultView::InitUi()
{
    m_pScanResult = nullptr;
    m_pScanAnimation = nullptr;
    for (VLStyleCheckBoxJQ*& pBox : m_pCategoryBoxes)
        pBox = nullptr;
    m_accountBoxes.clear();

    const QString strSkin = g_skin.GetImagePath();
    m_ui.pushButton_stop->SetImages(strSkin + "Application/Stop_Normal.png", strSkin + "Application/Stop_Hover.png",
                                    strSkin + "Application/Stop_Normal.png", strSkin + "Application/Stop_Normal.png");

    const QFont groupFont = SkinFont(34);
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup)
        GroupLabel(nGroup)->setFont(groupFont);
    m_ui.label_selectAll->setFont(groupFont);
    m_ui.label_ProgressValue->setFont(SkinFont(30));

    BuildCategoryTree();

    SetSlimScrollBarStyle(m_ui.scrollArea->verticalScrollBar());
    SetProgressBarStyle(m_ui.progressBar);
    m_ui.progressBar->setFixedHeight(8);
    m_ui.checkBox->setCheckState(Qt::Checked);
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup)
        GroupLabel(nGroup)->setStyleSheet(kGroupLabelSheet);
    m_ui.widget_bottom_button->HideBack();
    m_ui.widget_bottom_button->HideNext();

    CreateScanAnimation();
}

QTreeWidget* ScanResultView::GroupTree(int nGroup) const
{
    switch (nGroup) {
    case SCAN_GROUP_MESSAGE: return m_ui.treeWidget_Mess_Call;
    case SCAN_GROUP_IM: return m_ui.treeWidget_third_app;
    case SCAN_GROUP_PHOTO: return m_ui.treeWidget_Photo_Video;
    default: return m_ui.treeWidget_Memos_Others;
    }
}

QLabel* ScanResultView::GroupLabel(int nGroup) const
{
    switch (nGroup) {
    case SCAN_GROUP_MESSAGE: return m_ui.label_Message_Call;
    case SCAN_GROUP_IM: return m_ui.label_Third_app;
    case SCAN_GROUP_PHOTO: return m_ui.label_Photos_Videos;
    default: return m_ui.label__Memos_Others;
    }
}

VLStyleCheckBoxJQ* ScanResultView::CategoryBox(int nCategoryId) const
{
    if (nCategoryId < 0 || nCategoryId > SCAN_CATEGORY_LAST)
        return nullptr;
    return m_pCategoryBoxes[nCategoryId];
}

// ---- Message entry, bar and controller calls ---------------------------------

void ScanResultView::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void ScanResultView::Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam)
{
    if ((nMessage >> 32) != 0 || nMessage > MSG_SCAN_RESULT_UPDATE)
        return;

    switch (nMessage) {
    case MSG_SHOW_WINDOW:
        show();
        break;
    case MSG_HIDE_WINDOW:
        hide();
        break;
    case MSG_SELECT_ALL:
    case MSG_SELECT_PARTIAL:
    case MSG_SELECT_NONE:
        OnViewerSelectState(static_cast<int>(lParam & 0xFFFFFFFFu), nMessage, wParam);
        break;
    case MSG_SCAN_RESULT_UPDATE:
        UpdateScanData(reinterpret_cast<IDataScanResult*>(static_cast<quintptr>(wParam)), lParam);
        break;
    default:
        break;
    }
}

void ScanResultView::slotBackRestore()
{
    emit signalBackRestore(m_nScanType);
}

void ScanResultView::slotNextRestore()
{
    emit signalNextRestore(m_nScanType);
}

void ScanResultView::SetScanEnded(bool bEnded)
{
    m_bScanEnded = bEnded;
    m_ui.widget_bottom_button->SetNextDisabled(true);
    m_ui.widget_bottom_button->SetBackDisabled(false);
}

void ScanResultView::SetButtonsEnabled(bool bEnabled)
{
    m_ui.widget_bottom_button->SetBackDisabled(!bEnabled);
    m_ui.widget_bottom_button->SetNextDisabled(!bEnabled);
}

void ScanResultView::slotScanFinished()
{
    m_ui.widget_bottom_button->show();
    // A scan that ended without a result never reaches OnScanFinished; the
    // user still needs Back to leave the page.
    if (!m_bProgressEnded) {
        m_ui.widget_bottom_button->ShowBack();
        m_ui.widget_bottom_button->SetBackDisabled(false);
    }
}

// ---- Category tree ----------------------------------------------------------------

void ScanResultView::BuildCategoryTree()
{
    UpdateTreeHeights();
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup)
        InitTreeWidget(GroupTree(nGroup));

    const QString strIconFolder = g_skin.GetImagePath() + "scanresult";
    for (int nCategoryId : ScanCategoryTable::PlanRows(m_scanRequest.categories, m_nScanType))
        BuildCategoryRow(nCategoryId, strIconFolder);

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
    auto* pRow = new QTreeWidgetItem(nCategoryId);
    pRow->setDisabled(true);
    pBox->SetCheckState(Qt::Unchecked);
    pBox->setEnabled(false);

    pRow->setText(COLUMN_NAME, strText);
    pRow->setText(COLUMN_KEY, QString::fromLatin1(pKind->szKey));
    pRow->setFont(COLUMN_NAME, SkinFont(30));
    pRow->setIcon(1, QIcon(strIconFolder + QString::fromLatin1(pKind->szIcon)));

    pTree->insertTopLevelItem(pTree->topLevelItemCount(), pRow);
    pTree->setItemWidget(pRow, COLUMN_BOX, pBox);
}

void ScanResultView::UpdateTreeHeights()
{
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
    pTree->setStyleSheet(kTreeSheet);
    pTree->setIconSize(QSize(20, 20));
    // Styles with a larger minimum section would widen the 10-pixel indent
    // and push the box out of the 240-pixel column.
    pTree->header()->setMinimumSectionSize(0);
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
    if (pBox && nState >= Qt::Unchecked && nState <= Qt::Checked)
        pBox->SetCheckState(nState);
}

void ScanResultView::TreeItemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    if (!item || item->isDisabled() || item->text(COLUMN_NAME).isEmpty())
        return;

    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup) {
        if (GroupTree(nGroup) != item->treeWidget())
            GroupTree(nGroup)->clearSelection();
    }
    if (m_pScanAnimation) {
        m_pScanAnimation->hide();
        m_pScanAnimation->StopMovie();
    }

    int nCategoryId = item->type();
    const QString strKey = item->text(COLUMN_KEY);
    const QLatin1String accountPrefix("WeChat-");
    if (strKey.startsWith(accountPrefix)) {
        m_nCurrentWeChatAccount = static_cast<qint16>(strKey.mid(accountPrefix.size()).toInt() - 2);
        nCategoryId = SCAN_CATEGORY_WECHAT_ACCOUNT;
    }
    ShowPreview(nCategoryId);
}

void ScanResultView::ShowPreview(int nCategoryId)
{
    HideAllViewers();
    const ScanCategoryRow* pKind = ScanCategoryTable::FindCategory(nCategoryId);
    if (!pKind)
        return;
    const ScanCategoryRow& row = *pKind;
    const auto eType = static_cast<SE_ApplicationType>(row.nType);

    // The calendar, contact, note and account viewers are made here; the
    // rest by the creators.
    auto showViewer = [](auto* pViewer) {
        if (pViewer) {
            KVTSendMessage(pViewer->GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
            pViewer->SetListFocus();
        }
    };
    auto placeViewer = [this, &row](auto* pViewer) {
        PlaceViewer(pViewer, pViewer);
        pViewer->SetTag(row.nTag);
    };

    switch (row.ePreview) {
    case SCAN_PREVIEW_CHAT: {
        CThirdAppWinFrame*& pViewer = this->*row.viewer.pChat;
        ShowThirdAppWindow(&pViewer, eType);
        if (pViewer)
            pViewer->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_TABLE: {
        CCallHistoryWindow*& pViewer = this->*row.viewer.pTable;
        ShowCallHistoryWindow(&pViewer, eType);
        if (pViewer)
            pViewer->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_MEDIA: {
        IPrismWindow*& pWindow = this->*row.viewer.pMedia;
        ShowPrismWindow(&pWindow, row.nType);
        if (pWindow)
            pWindow->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_FOLDER: {
        IMediaFolderWindow*& pWindow = this->*row.viewer.pFolder;
        ShowMediaFolderWindow(&pWindow, row.nType);
        if (pWindow)
            pWindow->SetTag(row.nTag);
        break;
    }
    case SCAN_PREVIEW_CALENDAR: {
        CCalendarWindow*& pViewer = this->*row.viewer.pCalendar;
        if (!pViewer) {
            IDataApplication* pApp = RowApplication(row);
            if (!pApp)
                return;
            pViewer = new CCalendarWindow(pApp, m_ui.WidgetPreview);
            placeViewer(pViewer);
        }
        showViewer(pViewer);
        break;
    }
    case SCAN_PREVIEW_CONTACT: {
        CContactWindow*& pViewer = this->*row.viewer.pContact;
        if (!pViewer) {
            IDataApplication* pApp = RowApplication(row);
            if (!pApp)
                return;
            pViewer = new CContactWindow(pApp, m_bRestore, m_ui.WidgetPreview);
            placeViewer(pViewer);
        }
        showViewer(pViewer);
        break;
    }
    case SCAN_PREVIEW_NOTE: {
        CNoteWindow*& pViewer = this->*row.viewer.pNote;
        if (!pViewer) {
            IDataApplication* pApp = RowApplication(row);
            if (!pApp)
                return;
            pViewer = new CNoteWindow(pApp, m_ui.WidgetPreview);
            placeViewer(pViewer);
        }
        showViewer(pViewer);
        break;
    }
    case SCAN_PREVIEW_ACCOUNT: {
        const int nSlot = m_nCurrentWeChatAccount;
        // Slot k belongs to entry k + 1; a key naming no built account
        // shows nothing.
        if (nSlot < 0 || nSlot >= m_accountViewers.size() || nSlot + 1 >= m_weChatEntries.size())
            return;
        if (!m_accountViewers[nSlot]) {
            // The account number is the entry number, the same number the
            // page's commands carry and the viewer's reports bring back.
            auto* pViewer = new CThirdAppWinFrame(m_weChatEntries[nSlot + 1], nSlot + 1, m_bRestore,
                                                  m_ui.WidgetPreview);
            m_accountViewers[nSlot] = pViewer;
            placeViewer(pViewer);
            connect(pViewer, &CThirdAppWinFrame::Signal_AllSelect, this, &ScanResultView::slot_ChooseLeftCheckBox);
        }
        showViewer(m_accountViewers[nSlot]);
        break;
    }
    case SCAN_PREVIEW_NONE:
        // Skype, Skype Attachment and the reserved ids show nothing.
        break;
    }
}

void ScanResultView::PlaceViewer(QWidget* pViewer, VelmoraWindow* pWindow)
{
    pViewer->setGeometry(m_ui.WidgetPreview->rect());
    m_ui.PreviewLayout->addWidget(pViewer);
    pWindow->SetParentHandle(GetHandle());
}

namespace {

// The first entry of the type with something to show: chat records, table
// records, or for the Viber call table the entry's calls.
IDataApplication* FirstEntryWithRecords(IDataScanResult* pResult, int nType, bool bViberCalls)
{
    if (!pResult)
        return nullptr;
    for (quint64 i = 0; i < pResult->GetApplicationCount(); ++i) {
        IDataApplication* pApp = pResult->GetApplication(i);
        if (!pApp || pApp->GetType() != nType)
            continue;
        const quint64 nCount = bViberCalls ? ViberCallCount(pApp) : pApp->GetRecordCount();
        if (nCount != 0)
            return pApp;
    }
    return nullptr;
}

// The first media entry of the kind that has files.
IDataMedia* FirstMediaWithFiles(IDataScanResult* pResult, int nKind)
{
    if (!pResult)
        return nullptr;
    for (quint64 i = 0; i < pResult->GetMediaCount(); ++i) {
        IDataMedia* pMedia = pResult->GetMedia(i);
        if (pMedia && pMedia->GetType() == nKind && pMedia->GetFileCount() != 0)
            return pMedia;
    }
    return nullptr;
}

} // namespace

IDataApplication* ScanResultView::RowApplication(const ScanCategoryRow& row)
{
    return FirstEntryWithRecords(m_pScanResult, row.nType, row.eData == SCAN_DATA_VIBER_CALLS);
}

IDataMedia* ScanResultView::RowMedia(const ScanCategoryRow& row)
{
    return FirstMediaWithFiles(m_pScanResult, row.nType);
}

void ScanResultView::ShowCallHistoryWindow(CCallHistoryWindow** ppWindow, SE_ApplicationType eType)
{
    CCallHistoryWindow* pViewer = *ppWindow;
    if (!pViewer) {
        IDataApplication* pApp = FirstEntryWithRecords(m_pScanResult, eType, eType == APP_TYPE_VIBER);
        if (!pApp)
            return;
        pViewer = new CCallHistoryWindow(eType, pApp, m_ui.WidgetPreview);
        m_ui.PreviewLayout->addWidget(pViewer);
        pViewer->SetParentHandle(GetHandle());
    }
    pViewer->setGeometry(m_ui.WidgetPreview->rect());
    pViewer->SetListFocus();
    KVTSendMessage(pViewer->GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
    *ppWindow = pViewer;
}

void ScanResultView::ShowThirdAppWindow(CThirdAppWinFrame** ppWindow, SE_ApplicationType eType)
{
    CThirdAppWinFrame* pViewer = *ppWindow;
    if (!pViewer) {
        IDataApplication* pApp = FirstEntryWithRecords(m_pScanResult, eType, false);
        if (!pApp)
            return;
        pViewer = new CThirdAppWinFrame(pApp, 0, m_bRestore, m_ui.WidgetPreview);
        m_ui.PreviewLayout->addWidget(pViewer);
        pViewer->SetParentHandle(GetHandle());
    }
    pViewer->setGeometry(m_ui.WidgetPreview->rect());
    pViewer->SetListFocus();
    KVTSendMessage(pViewer->GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
    *ppWindow = pViewer;
}

void ScanResultView::ShowPrismWindow(IPrismWindow** ppWindow, int nKind)
{
    IPrismWindow* pWindow = *ppWindow;
    if (!pWindow) {
        pWindow = LoadPrismWindow(m_ui.WidgetPreview, g_skin.GetImagePath());
        if (!pWindow)
            return;
        pWindow->GetWidget()->setGeometry(m_ui.WidgetPreview->rect());
        m_ui.PreviewLayout->addWidget(pWindow->GetWidget());
        pWindow->SetParentHandle(GetHandle());
        // The entry whose files the row counts.
        pWindow->SetData(FirstMediaWithFiles(m_pScanResult, nKind));
    }
    pWindow->GetWidget()->setGeometry(m_ui.WidgetPreview->rect());
    KVTSendMessage(pWindow->GetHandle(), MSG_SHOW_WINDOW, 0, 0);
    pWindow->SetViewFocus();
    *ppWindow = pWindow;
}

void ScanResultView::ShowMediaFolderWindow(IMediaFolderWindow** ppWindow, int nKind)
{
    IMediaFolderWindow* pWindow = *ppWindow;
    if (!pWindow) {
        pWindow = LoadMediaFolderWindow(m_ui.WidgetPreview, g_skin.GetImagePath());
        if (!pWindow)
            return;
        pWindow->GetWidget()->setGeometry(m_ui.WidgetPreview->rect());
        m_ui.PreviewLayout->addWidget(pWindow->GetWidget());
        pWindow->SetParentHandle(GetHandle());
        pWindow->SetHost(m_ui.WidgetPreview, m_ui.PreviewLayout);
        if (m_pScanResult) {
            for (quint64 i = 0; i < m_pScanResult->GetMediaCount(); ++i) {
                IDataMedia* pMedia = m_pScanResult->GetMedia(i);
                if (pMedia && pMedia->GetType() == nKind)
                    pWindow->AddData(pMedia);
            }
        }
    }
    pWindow->GetWidget()->setGeometry(m_ui.WidgetPreview->rect());
    KVTSendMessage(pWindow->GetHandle(), MSG_SHOW_WINDOW, 0, 0);
    KVTSendMessage(pWindow->GetHandle(), MSG_FOLDER_ITEMS_LOADED, 0, 0);
    pWindow->SetViewFocus();
    *ppWindow = pWindow;
}

void ScanResultView::HideViewer(const ScanCategoryRow& row)
{
    void* hWindow = nullptr;
    const ScanViewerMember& member = row.viewer;
    if (member.pChat && this->*member.pChat)
        hWindow = (this->*member.pChat)->GetWindowHandle();
    else if (member.pTable && this->*member.pTable)
        hWindow = (this->*member.pTable)->GetWindowHandle();
    else if (member.pCalendar && this->*member.pCalendar)
        hWindow = (this->*member.pCalendar)->GetWindowHandle();
    else if (member.pContact && this->*member.pContact)
        hWindow = (this->*member.pContact)->GetWindowHandle();
    else if (member.pNote && this->*member.pNote)
        hWindow = (this->*member.pNote)->GetWindowHandle();
    else if (member.pMedia && this->*member.pMedia)
        hWindow = (this->*member.pMedia)->GetHandle();
    else if (member.pFolder && this->*member.pFolder)
        hWindow = (this->*member.pFolder)->GetHandle();
    if (hWindow)
        KVTSendMessage(hWindow, MSG_HIDE_WINDOW, 0, 0);
}

void ScanResultView::HideAllViewers()
{
    for (const ScanCategoryRow* pRow : ScanCategoryTable::All())
        HideViewer(*pRow);
    for (CThirdAppWinFrame* pViewer : qAsConst(m_accountViewers)) {
        if (pViewer)
            KVTSendMessage(pViewer->GetWindowHandle(), MSG_HIDE_WINDOW, 0, 0);
    }
}

// ---- Lookups ----------------------------------------------------------------------

IDataApplication* ScanResultView::FindApplication(int nType)
{
    if (!m_pScanResult)
        return nullptr;
    for (quint64 i = 0; i < m_pScanResult->GetApplicationCount(); ++i) {
        IDataApplication* pApp = m_pScanResult->GetApplication(i);
        if (pApp && pApp->GetType() == nType)
            return pApp;
    }
    return nullptr;
}

IDataMedia* ScanResultView::FindMedia(int nKind)
{
    if (!m_pScanResult)
        return nullptr;
    for (quint64 i = 0; i < m_pScanResult->GetMediaCount(); ++i) {
        IDataMedia* pMedia = m_pScanResult->GetMedia(i);
        if (pMedia && pMedia->GetType() == nKind)
            return pMedia;
    }
    return nullptr;
}

// ---- Progress ---------------------------------------------------------------------

void ScanResultView::StartProgress(int nScanTime)
{
    // One progress per page: neither a running timer nor an ended scan is
    // restarted.
    if (m_progress.IsRunning() || m_bProgressEnded || m_bScanEnded)
        return;
    // A hundredth of the estimate plus ten seconds.
    const qint64 nInterval = (static_cast<qint64>(nScanTime) + 10) * 1000 / 100;
    QTimer* pTimer = m_progress.Start(static_cast<int>(qBound<qint64>(1, nInterval, INT_MAX)));
    connect(pTimer, &QTimer::timeout, this, &ScanResultView::UpdateProgressBar);
}

void ScanResultView::UpdateProgressBar()
{
    const int nValue = m_progress.Tick();
    m_ui.progressBar->setValue(nValue);
    m_ui.label_ProgressValue->setText(QString::number(nValue) + QLatin1Char('%'));
}

void ScanResultView::CreateScanAnimation()
{
    if (m_pScanAnimation)
        return;
    m_pScanAnimation = new VLScanResultAnalyze();
    m_pScanAnimation->setGeometry(m_ui.WidgetPreview->rect());
    m_ui.PreviewLayout->addWidget(m_pScanAnimation);
    m_pScanAnimation->SetGif(g_skin.GetImagePath() + "/GIF/Scan.gif");
}

// ---- Counts -----------------------------------------------------------------------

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
    for (quint64 i = 0; i < m_pScanResult->GetMediaCount(); ++i) {
        IDataMedia* pMedia = m_pScanResult->GetMedia(i);
        if (pMedia && pMedia->GetType() == nKind)
            nTotal += pMedia->GetFileCount();
    }
    return nTotal;
}

void ScanResultView::MarkRowFound(const QString& strName, VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow)
{
    pRow->setIcon(1, QIcon(g_skin.GetImagePath() + "/scanresult/" + strName + "Checked.png"));
    // Only the first find ticks the box; later updates keep what the user or
    // a viewer made of it.
    if (!pBox->IsCheckInitialized()) {
        pBox->SetCheckState(Qt::Checked);
        pBox->SetCheckInitialized(true);
    }
    if (m_bScanEnded) {
        pBox->setEnabled(true);
        ++m_nEnabledRows;
    } else {
        pBox->setEnabled(false);
    }
    if (!m_foundBoxes.contains(pBox))
        m_foundBoxes.append(pBox);
}

void ScanResultView::UpdateScanData(IDataScanResult* pResult, qulonglong nAppType)
{
    Q_UNUSED(nAppType);
    if (!pResult)
        return;
    m_pScanResult = pResult;
    UpdateAllRows();
    UpdateSelectAllState();
}

void ScanResultView::ShowFinalScanResult(IDataScanResult* pResult)
{
    m_ui.widget_top_progress->hide();
    if (!pResult)
        return;
    m_pScanResult = pResult;
    UpdateAllRows();
}

void ScanResultView::UpdateCategoryRow(QTreeWidgetItem* pRow)
{
    if (!m_pScanResult || !pRow)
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
            int nWeChatEntries = 0;
            for (quint64 i = 0; i < m_pScanResult->GetApplicationCount(); ++i) {
                IDataApplication* pApp = m_pScanResult->GetApplication(i);
                if (pApp && pApp->GetType() == APP_TYPE_WECHAT)
                    ++nWeChatEntries;
            }
            if (nWeChatEntries > 1) {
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
        for (quint64 i = 0; i < m_pScanResult->GetMediaCount(); ++i) {
            IDataMedia* pMedia = m_pScanResult->GetMedia(i);
            if (!pMedia || pMedia->GetType() != pKind->nType)
                continue;
            // Attachments show their total, 0 included.
            if (ScanCategoryTable::FindAttachmentRow(pKind->nType))
                UpdateAttachmentRowCount(strKey, strKey, pKind->nType, pBox, pRow);
            else
                UpdateRowCount(strKey, strKey, MediaFileTotal(pKind->nType), pBox, pRow);
            break;
        }
        break;
    case SCAN_DATA_NONE:
    case SCAN_DATA_ACCOUNT:
        break;
    }
}

void ScanResultView::UpdateRowCount(const QString& strKey, const QString& strName, quint64 nCount,
                                    VLStyleCheckBoxJQ* pBox, QTreeWidgetItem* pRow)
{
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
    if (strKey != strName || !pBox || !pRow || !m_pScanResult)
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

void ScanResultView::BuildWeChatAccountRows(VLStyleCheckBoxJQ* pWeChatBox, QTreeWidgetItem* pWeChatRow)
{
    // Only the WeChat row itself turns into the first account's row; its
    // attachment row shares the word but not the key.
    if (!pWeChatBox || !pWeChatRow || pWeChatRow->text(COLUMN_KEY) != QLatin1String("WeChat") || !m_pScanResult)
        return;

    m_weChatEntries.clear();
    for (quint64 i = 0; i < m_pScanResult->GetApplicationCount(); ++i) {
        IDataApplication* pApp = m_pScanResult->GetApplication(i);
        if (pApp && pApp->GetType() == APP_TYPE_WECHAT)
            m_weChatEntries.append(pApp);
    }
    const int nEntries = m_weChatEntries.size();
    QTreeWidget* pTree = m_ui.treeWidget_third_app;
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
                pWeChatRow->setIcon(1, QIcon(strSkin + "/scanresult/WeChatChecked.png"));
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
        pRow->setText(COLUMN_KEY, QStringLiteral("WeChat-%1").arg(j + 1));
        pRow->setFont(COLUMN_NAME, SkinFont(30));
        pRow->setIcon(1, QIcon(strSkin + "scanresult" + "/WeChatChecked.png"));
        pTree->insertTopLevelItem(nIndex + j, pRow);
        pTree->setItemWidget(pRow, COLUMN_BOX, pBox);

        m_accountBoxes.append(pBox);
        m_foundBoxes.append(pBox);
        markAccount(pBox, pRow, nCount);
    }
    m_bWeChatAccountRowsBuilt = true;
}

// ---- End of the scan --------------------------------------------------------------

void ScanResultView::OnScanFinished()
{
    if (!m_pScanAnimation)
        return;

    m_ui.widget_top_progress->hide();
    m_pScanAnimation->StopMovie();
    m_pScanAnimation->hide();
    m_ui.label_timeText->hide();
    m_ui.progressBar->hide();
    m_ui.label_progressText->hide();
    m_ui.pushButton_stop->hide();
    m_ui.label_ProgressValue->hide();

    m_progress.Stop();
    m_bProgressEnded = true;

    m_ui.checkBox->setEnabled(true);
    m_ui.widget_bottom_button->SetBackDisabled(false);
    if (m_nEnabledRows > 0)
        m_ui.widget_bottom_button->SetNextDisabled(false);
    SelectFirstItem();
    m_ui.widget_bottom_button->ShowBackAndNext();
    EnableFoundBoxes(true);
    UpdateSelectAllState();
}

void ScanResultView::SelectFirstItem()
{
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup) {
        if (QTreeWidgetItem* pItem = FirstEnabledItem(GroupTree(nGroup))) {
            TreeItemClicked(pItem, 0);
            pItem->setSelected(true);
            return;
        }
    }
    m_ui.widget_bottom_button->SetNextDisabled(true);
}

void ScanResultView::EnableFoundBoxes(bool bEnable)
{
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_foundBoxes)) {
        if (pBox && pBox->IsAvailable())
            pBox->setEnabled(bEnable);
    }
}

// ---- Category selection -----------------------------------------------------------

namespace {

int BoxStateOfReport(quint64 nMessage)
{
    switch (nMessage) {
    case MSG_SELECT_ALL: return Qt::Checked;
    case MSG_SELECT_PARTIAL: return Qt::PartiallyChecked;
    case MSG_SELECT_NONE: return Qt::Unchecked;
    default: return -1;
    }
}

quint64 SelectCommand(bool check)
{
    return check ? MSG_SELECT_ALL : MSG_SELECT_NONE;
}

} // namespace

void ScanResultView::SetCategoryBoxChecked(VLStyleCheckBoxJQ* pBox, bool check)
{
    if (pBox && pBox->isEnabledTo(this))
        pBox->SetCheckState(check ? Qt::Checked : Qt::Unchecked);
    UpdateSelectAllState();
}

void ScanResultView::SelectApplication(IDataApplication* pApp, bool check)
{
    if (!pApp)
        return;
    // One pass: each record's messages and their attachments, then the
    // record, the same ticks a chat viewer's select-all sets.
    const quint64 nRecords = pApp->GetRecordCount();
    for (quint64 i = 0; i < nRecords; ++i) {
        IDataRecord* pRecord = pApp->GetRecord(static_cast<qint64>(i));
        if (!pRecord)
            continue;
        const quint64 nMessages = pRecord->GetMessageCount();
        for (quint64 j = 0; j < nMessages; ++j) {
            IDataMessage* pMessage = pRecord->GetMessage(static_cast<qint64>(j));
            if (!pMessage)
                continue;
            pMessage->SetChecked(check);
            const quint64 nAttachments = pMessage->GetAttachmentCount();
            for (quint64 a = 0; a < nAttachments; ++a) {
                if (IDataAttachment* pAttachment = pMessage->GetAttachment(static_cast<qint64>(a)))
                    pAttachment->SetChecked(check);
            }
        }
        pRecord->SetChecked(check);
    }
}

void ScanResultView::SelectMedia(int nMediaType, bool check)
{
    if (!m_pScanResult)
        return;
    for (quint64 i = 0; i < m_pScanResult->GetMediaCount(); ++i) {
        IDataMedia* pMedia = m_pScanResult->GetMedia(i);
        if (!pMedia || pMedia->GetType() != nMediaType)
            continue;
        for (quint64 j = 0; j < pMedia->GetFileCount(); ++j) {
            if (IDataMediaFile* pFile = pMedia->GetFile(j))
                pFile->SetChecked(check);
        }
    }
}

void ScanResultView::SelectAllApplications(bool check)
{
    if (!m_pScanResult)
        return;
    for (quint64 i = 0; i < m_pScanResult->GetApplicationCount(); ++i) {
        IDataApplication* pApp = m_pScanResult->GetApplication(i);
        if (!pApp)
            continue;
        for (quint64 r = 0; r < pApp->GetRecordCount(); ++r) {
            IDataRecord* pRecord = pApp->GetRecord(static_cast<qint64>(r));
            if (!pRecord)
                continue;
            pRecord->SetChecked(check);
            for (quint64 m = 0; m < pRecord->GetMessageCount(); ++m) {
                IDataMessage* pMessage = pRecord->GetMessage(static_cast<qint64>(m));
                if (!pMessage)
                    continue;
                pMessage->SetChecked(check);
                for (quint64 a = 0; a < pMessage->GetAttachmentCount(); ++a) {
                    if (IDataAttachment* pAttachment = pMessage->GetAttachment(static_cast<qint64>(a)))
                        pAttachment->SetChecked(check);
                }
            }
        }
    }
}

void ScanResultView::SendViewerSelect(VelmoraWindow* pViewer, bool check)
{
    if (pViewer)
        KVTSendMessage(pViewer->GetHandle(), SelectCommand(check), 0, LPARAM_SELECT_COMMAND);
}

void ScanResultView::SendWindowSelect(VelmoraWindow* pViewer, bool check)
{
    SendViewerSelect(pViewer, check);
}

void ScanResultView::SendPrismWindowSelect(IPrismWindow* pWindow, bool check)
{
    if (pWindow)
        KVTSendMessage(pWindow->GetHandle(), SelectCommand(check), 0, LPARAM_SELECT_COMMAND);
}

void ScanResultView::SendFolderWindowSelect(IMediaFolderWindow* pWindow, bool check)
{
    if (pWindow)
        KVTSendMessage(pWindow->GetHandle(), SelectCommand(check), 0, LPARAM_SELECT_COMMAND);
}

void ScanResultView::UpdateSelectAllState()
{
    qint64 nEnabled = 0;
    qint64 nSum = 0;
    auto count = [&](VLStyleCheckBoxJQ* pBox) {
        if (!pBox)
            return;
        if (pBox->isEnabledTo(this))
            ++nEnabled;
        nSum += pBox->GetCheckState();
    };
    for (VLStyleCheckBoxJQ* pBox : m_pCategoryBoxes)
        count(pBox);
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_accountBoxes))
        count(pBox);

    Qt::CheckState eState = Qt::PartiallyChecked;
    if (nSum == 0)
        eState = Qt::Unchecked;
    else if (nSum == 2 * nEnabled)
        eState = Qt::Checked;
    m_ui.checkBox->setCheckState(eState);
    // Every tick passes here: restyle Restore only when it changes.
    const bool bNextDisabled = eState == Qt::Unchecked;
    if (!m_pNextButton || m_pNextButton->isEnabled() == bNextDisabled)
        m_ui.widget_bottom_button->SetNextDisabled(bNextDisabled);
}

QVector<int> ScanResultView::GetCheckedAppTypes()
{
    m_checkedAppTypes.clear();
    auto chosen = [](VLStyleCheckBoxJQ* pBox) { return pBox && pBox->GetCheckState() != Qt::Unchecked; };

    if (chosen(CategoryBox(SCAN_CATEGORY_MESSAGE)))
        m_checkedAppTypes.append(APP_TYPE_MESSAGE);
    if (chosen(CategoryBox(SCAN_CATEGORY_CONTACT)))
        m_checkedAppTypes.append(APP_TYPE_CONTACT);
    if (chosen(CategoryBox(SCAN_CATEGORY_WECHAT)))
        m_checkedAppTypes.append(APP_TYPE_WECHAT);
    if (chosen(CategoryBox(SCAN_CATEGORY_WHATSAPP)))
        m_checkedAppTypes.append(APP_TYPE_WHATSAPP);
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_accountBoxes)) {
        if (chosen(pBox)) {
            m_checkedAppTypes.append(APP_TYPE_WECHAT);
            break;
        }
    }
    return m_checkedAppTypes;
}

void ScanResultView::SetCategoryBoxesDisabled(bool bDisabled)
{
    QVector<int> ids = { SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_CONTACT, SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WECHAT };
    if (m_nSourceKind != 0)
        ids << SCAN_CATEGORY_PHOTO;
    ids << SCAN_CATEGORY_VIDEO << SCAN_CATEGORY_APP_PHOTO << SCAN_CATEGORY_APP_VIDEO << SCAN_CATEGORY_CALL_HISTORY
        << SCAN_CATEGORY_NOTE << SCAN_CATEGORY_BOOKMARK << SCAN_CATEGORY_CALENDAR << SCAN_CATEGORY_REMINDER
        << SCAN_CATEGORY_SAFARI_HISTORY << SCAN_CATEGORY_VOICE_MEMO << SCAN_CATEGORY_SKYPE << SCAN_CATEGORY_KIK;
    for (int nId : qAsConst(ids)) {
        if (VLStyleCheckBoxJQ* pBox = CategoryBox(nId))
            pBox->setDisabled(bDisabled);
    }
}

// ---- Viewer reports ---------------------------------------------------------------

void ScanResultView::OnViewerSelectState(int nTag, quint64 nMessage, quint64 wParam)
{
    if (nTag == APP_TYPE_WECHAT) {
        // wParam is the reporting chat viewer's account number.
        if (wParam > static_cast<quint64>(INT_MAX))
            return;
        const int nPosition = MapWeChatAccountIndex(static_cast<int>(wParam));
        if (!m_weChatEntries.isEmpty() && nPosition != 0) {
            if (VLStyleCheckBoxJQ* pBox = WeChatBoxAt(nPosition))
                ApplyAccountSelectState(pBox, nMessage, nPosition);
        } else {
            ApplyViewerSelectState(CategoryBox(SCAN_CATEGORY_WECHAT), nMessage);
        }
        FollowAttachments(*ScanCategoryTable::FindCategory(SCAN_CATEGORY_WECHAT));
        return;
    }
    const ScanCategoryRow* pKind = ScanCategoryTable::FindByTag(nTag);
    if (!pKind)
        return;
    if (VLStyleCheckBoxJQ* pBox = CategoryBox(pKind->nCategoryId)) {
        ApplyViewerSelectState(pBox, nMessage);
        if (pKind->eData == SCAN_DATA_RECORDS)
            FollowAttachments(*pKind);
    }
}

void ScanResultView::ApplyViewerSelectState(VLStyleCheckBoxJQ* pBox, quint64 nMessage)
{
    if (!pBox)
        return;
    // A report sets the box even while it is disabled: the viewer knows
    // what is ticked.
    SetBoxState(BoxStateOfReport(nMessage), pBox);
    UpdateSelectAllState();
}

void ScanResultView::ApplyAccountSelectState(VLStyleCheckBoxJQ* pBox, quint64 nMessage, qint64 nPosition)
{
    Q_UNUSED(nPosition);
    ApplyViewerSelectState(pBox, nMessage);
}

// ---- Category boxes ---------------------------------------------------------------

void ScanResultView::SelectCategoryData(const ScanCategoryRow& row, bool check)
{
    switch (row.eData) {
    case SCAN_DATA_RECORDS:
        SelectApplication(RowApplication(row), check);
        break;
    case SCAN_DATA_VIBER_CALLS:
        // Every Viber entry's calls, not only the first entry's.
        for (quint64 i = 0; i < m_pScanResult->GetApplicationCount(); ++i) {
            IDataApplication* pApp = m_pScanResult->GetApplication(i);
            if (!pApp || pApp->GetType() != row.nType)
                continue;
            if (std::vector<SViberCallRecord>* pCalls = pApp->GetViberCalls()) {
                for (SViberCallRecord& call : *pCalls)
                    call.m_bChecked = check;
            }
        }
        break;
    case SCAN_DATA_MEDIA:
        SelectMedia(row.nType, check);
        break;
    case SCAN_DATA_NONE:
    case SCAN_DATA_ACCOUNT:
        break;
    }
}

void ScanResultView::TellViewer(const ScanCategoryRow& row, bool check)
{
    const ScanViewerMember& member = row.viewer;
    switch (row.eTell) {
    case SCAN_TELL_SET_ALL_CHECKED:
        if (CThirdAppWinFrame* pViewer = this->*member.pChat)
            pViewer->SetAllChecked(check);
        break;
    case SCAN_TELL_ALL_SELECT:
        if (member.pTable && this->*member.pTable)
            (this->*member.pTable)->Slot_AllSelect(check);
        else if (member.pCalendar && this->*member.pCalendar)
            (this->*member.pCalendar)->Slot_AllSelect(check);
        else if (member.pNote && this->*member.pNote)
            (this->*member.pNote)->Slot_AllSelect(check);
        break;
    case SCAN_TELL_MESSAGE:
    case SCAN_TELL_MESSAGE_FIRST:
        if (member.pMedia)
            SendPrismWindowSelect(this->*member.pMedia, check);
        else if (member.pFolder)
            SendFolderWindowSelect(this->*member.pFolder, check);
        else if (member.pTable)
            SendViewerSelect(this->*member.pTable, check);
        else if (member.pContact)
            SendViewerSelect(this->*member.pContact, check);
        break;
    case SCAN_TELL_NONE:
        break;
    }
}

bool ScanResultView::IsWeChatChosen() const
{
    auto chosen = [](VLStyleCheckBoxJQ* pBox) { return pBox && pBox->GetCheckState() != Qt::Unchecked; };
    if (chosen(CategoryBox(SCAN_CATEGORY_WECHAT)))
        return true;
    return std::any_of(m_accountBoxes.cbegin(), m_accountBoxes.cend(), chosen);
}

void ScanResultView::FollowAttachments(const ScanCategoryRow& app)
{
    if (!app.nAttachmentRow || CategoryBox(app.nAttachmentRow))
        return;
    VLStyleCheckBoxJQ* pBox = CategoryBox(app.nCategoryId);
    if (!pBox)
        return;
    const bool bChosen = app.nType == APP_TYPE_WECHAT ? IsWeChatChosen() : pBox->GetCheckState() != Qt::Unchecked;
    SelectMedia(app.nAttachmentKind, bChosen);
}

void ScanResultView::FollowAllAttachments()
{
    for (const ScanCategoryRow* pRow : ScanCategoryTable::All()) {
        if (pRow->eData == SCAN_DATA_RECORDS)
            FollowAttachments(*pRow);
    }
}

void ScanResultView::OnCategoryBoxClicked(int nCategoryId, bool check)
{
    const ScanCategoryRow* pKind = ScanCategoryTable::FindCategory(nCategoryId);
    if (!pKind)
        return;
    // Without a scan result the Viber calls are not there to tick, and the
    // box is left as well.
    if (pKind->eData == SCAN_DATA_VIBER_CALLS && !m_pScanResult)
        return;
    // An open chat viewer ticks the records, their messages and attachments
    // and its rows in one pass of its own; the page's pass would repeat it.
    const bool bViewerTicks = pKind->eTell == SCAN_TELL_SET_ALL_CHECKED && this->*pKind->viewer.pChat;
    if (!bViewerTicks)
        SelectCategoryData(*pKind, check);
    if (pKind->eTell == SCAN_TELL_MESSAGE_FIRST)
        TellViewer(*pKind, check);
    SetCategoryBoxChecked(CategoryBox(nCategoryId), check);
    if (pKind->eTell != SCAN_TELL_MESSAGE_FIRST)
        TellViewer(*pKind, check);
    if (pKind->eData == SCAN_DATA_RECORDS)
        FollowAttachments(*pKind);
}

void ScanResultView::SlotCheckBoxChangeMessage(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_MESSAGE, check);
}

void ScanResultView::SlotCheckBoxChangeContact(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_CONTACT, check);
}

void ScanResultView::SlotCheckBoxChangeCallHistory(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_CALL_HISTORY, check);
}

void ScanResultView::SlotCheckBoxChangeWhatsApp(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_WHATSAPP, check);
}

void ScanResultView::SlotCheckBoxChangeLine(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_LINE, check);
}

void ScanResultView::SlotCheckBoxChangeViber(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIBER, check);
}

void ScanResultView::SlotCheckBoxChangeViberCallHistory(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIBER_CALL_HISTORY, check);
}

void ScanResultView::SlotCheckBoxChangeSkype(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_SKYPE, check);
}

void ScanResultView::SlotCheckBoxChangeKik(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_KIK, check);
}

void ScanResultView::SlotCheckBoxChangePhoto(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_PHOTO, check);
}

void ScanResultView::SlotCheckBoxChangeVideo(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIDEO, check);
}

void ScanResultView::SlotCheckBoxChangeVoiceMemo(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VOICE_MEMO, check);
}

void ScanResultView::SlotCheckBoxChangeAppPhoto(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_APP_PHOTO, check);
}

void ScanResultView::SlotCheckBoxChangeAppVideo(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_APP_VIDEO, check);
}

void ScanResultView::SlotCheckBoxChangeNotes(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_NOTE, check);
}

void ScanResultView::SlotCheckBoxChangeCalendar(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_CALENDAR, check);
}

void ScanResultView::SlotCheckBoxChangeBookmark(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_BOOKMARK, check);
}

void ScanResultView::SlotCheckBoxChangeReminder(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_REMINDER, check);
}

void ScanResultView::SlotCheckBoxChangeSafariHistory(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_SAFARI_HISTORY, check);
}

void ScanResultView::SlotCheckBoxChangeWechatAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_WECHAT_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeWhatsappAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_WHATSAPP_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeLineAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_LINE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeSmsAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_MESSAGE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeSkypeAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_SKYPE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeNoteAttachments(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_NOTE_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeViberAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_VIBER_ATTACHMENT, check);
}

void ScanResultView::SlotCheckBoxChangeKikAttachment(bool check)
{
    OnCategoryBoxClicked(SCAN_CATEGORY_KIK_ATTACHMENT, check);
}

// ---- Select all -------------------------------------------------------------------

void ScanResultView::slot_CheckBoxClick(bool isSelect)
{
    if (!m_bScanEnded)
        return;
    m_ui.checkBox->setCheckState(isSelect ? Qt::Checked : Qt::Unchecked);

    SlotCheckBoxChangeContact(isSelect);
    SlotCheckBoxChangeWhatsApp(isSelect);
    SlotCheckBoxChangeLine(isSelect);
    SlotCheckBoxChangeViber(isSelect);
    SlotCheckBoxChangeViberCallHistory(isSelect);
    SlotCheckBoxChangeSkype(isSelect);
    SlotCheckBoxChangeKik(isSelect);
    SlotCheckBoxChangePhoto(isSelect);
    SlotCheckBoxChangeVideo(isSelect);
    SlotCheckBoxChangeBookmark(isSelect);
    SlotCheckBoxChangeCallHistory(isSelect);
    SlotCheckBoxChangeReminder(isSelect);
    SlotCheckBoxChangeSafariHistory(isSelect);
    SlotCheckBoxChangeCalendar(isSelect);
    SlotCheckBoxChangeNotes(isSelect);
    SlotCheckBoxChangeMessage(isSelect);
    SlotCheckBoxChangeVoiceMemo(isSelect);
    // On the restore page the WeChat box already set every account.
    SlotCheckBoxChangeWechat(isSelect);
    for (int k = 0; k < m_accountBoxes.size(); ++k) {
        SetCategoryBoxChecked(m_accountBoxes[k], isSelect);
        if (!m_bRestore)
            SlotCheckBoxChangeWechatList(isSelect, k + 1);
    }
    SlotCheckBoxChangeWhatsappAttachment(isSelect);
    SlotCheckBoxChangeLineAttachment(isSelect);
    SlotCheckBoxChangeViberAttachment(isSelect);
    SlotCheckBoxChangeSmsAttachment(isSelect);
    SlotCheckBoxChangeSkypeAttachment(isSelect);
    SlotCheckBoxChangeWechatAttachment(isSelect);
    SlotCheckBoxChangeKikAttachment(isSelect);
    SlotCheckBoxChangeNoteAttachments(isSelect);
    SlotCheckBoxChangeAppPhoto(isSelect);
    SlotCheckBoxChangeAppVideo(isSelect);
    // A box that could not change (an application without records) keeps
    // its attachments with it.
    FollowAllAttachments();
}

void ScanResultView::slot_AllCheck(int nStates)
{
    // A check box never reports -1, the only state this acts on.
    if (nStates != -1)
        return;
    for (VLStyleCheckBoxJQ* pBox : m_pCategoryBoxes) {
        if (pBox && pBox->isEnabledTo(this))
            pBox->SetChecked(true);
    }
    for (VLStyleCheckBoxJQ* pBox : qAsConst(m_accountBoxes)) {
        if (pBox && pBox->isEnabledTo(this))
            pBox->SetChecked(true);
    }
    for (CThirdAppWinFrame* pViewer : { m_pKikWindow, m_pViberWindow, m_pLineWindow }) {
        if (pViewer)
            pViewer->SetAllChecked(true);
    }
    if (!m_bRestore) {
        for (CThirdAppWinFrame* pViewer : { m_pMessageWindow, m_pWhatsAppWindow, m_pWeChatWindow }) {
            if (pViewer)
                pViewer->SetAllChecked(true);
        }
        for (CThirdAppWinFrame* pViewer : qAsConst(m_accountViewers)) {
            if (pViewer)
                pViewer->SetAllChecked(true);
        }
        SendViewerSelect(m_pContactWindow, true);
    }
    for (CCallHistoryWindow* pViewer : { m_pCallHistoryWindow, m_pViberCallWindow, m_pReminderWindow,
                                         m_pBookmarkWindow, m_pSafariHistoryWindow }) {
        if (pViewer)
            pViewer->Slot_AllSelect(true);
    }
    if (m_pCalendarWindow)
        m_pCalendarWindow->Slot_AllSelect(true);
    if (m_pNoteWindow)
        m_pNoteWindow->Slot_AllSelect(true);
    const bool bHasData = m_pScanResult && m_pScanResult->GetApplicationCount() > 0;
    m_ui.widget_bottom_button->SetNextDisabled(!bHasData);
}

// ---- WeChat boxes -----------------------------------------------------------------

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
