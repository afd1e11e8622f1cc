#include "ScanResultView.h"

#include "BackAndNextWidget.h"
#include "CSkin.h"
#include "IDataApplication.h"
#include "IDataMedia.h"
#include "IDataScanResult.h"
#include "ModuleMessage.h"
#include "RestoreType.h"
#include "SViberCallRecord.h"
#include "ScanCategoryTable.h"
#include "VLStyleSheet.h"
#include "VLScanResultAnalyze.h"
#include "VLStyleCheckBoxJQ.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <climits>
#include <utility>

namespace {

const char* const kProgressBarSheet =
    "QProgressBar {color: transparent; border: 1px solid #2f78fa; border-radius: 0px; background-color: #FFFFFF;}"
    "QProgressBar::chunk {background-color: #2f78fa; width: 20px;}"
    "QProgressBar {border: 1px solid #2f78fa; border-radius: 0px; text-align: none;}";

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

using BoxSlot = void (ScanResultView::*)(bool);

BoxSlot SlotOfRow(int nCategoryId)
{
    switch (nCategoryId) {
    case SCAN_CATEGORY_MESSAGE: return &ScanResultView::SlotCheckBoxChangeMessage;
    case SCAN_CATEGORY_MESSAGE_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeSmsAttachment;
    case SCAN_CATEGORY_CALL_HISTORY: return &ScanResultView::SlotCheckBoxChangeCallHistory;
    case SCAN_CATEGORY_CONTACT: return &ScanResultView::SlotCheckBoxChangeContact;
    case SCAN_CATEGORY_WHATSAPP: return &ScanResultView::SlotCheckBoxChangeWhatsApp;
    case SCAN_CATEGORY_WHATSAPP_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeWhatsappAttachment;
    case SCAN_CATEGORY_LINE: return &ScanResultView::SlotCheckBoxChangeLine;
    case SCAN_CATEGORY_LINE_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeLineAttachment;
    case SCAN_CATEGORY_VIBER: return &ScanResultView::SlotCheckBoxChangeViber;
    case SCAN_CATEGORY_VIBER_CALL_HISTORY: return &ScanResultView::SlotCheckBoxChangeViberCallHistory;
    case SCAN_CATEGORY_VIBER_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeViberAttachment;
    case SCAN_CATEGORY_SKYPE: return &ScanResultView::SlotCheckBoxChangeSkype;
    case SCAN_CATEGORY_SKYPE_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeSkypeAttachment;
    case SCAN_CATEGORY_KIK: return &ScanResultView::SlotCheckBoxChangeKik;
    case SCAN_CATEGORY_KIK_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeKikAttachment;
    case SCAN_CATEGORY_WECHAT: return &ScanResultView::SlotCheckBoxChangeWechat;
    case SCAN_CATEGORY_WECHAT_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeWechatAttachment;
    case SCAN_CATEGORY_PHOTO: return &ScanResultView::SlotCheckBoxChangePhoto;
    case SCAN_CATEGORY_APP_PHOTO: return &ScanResultView::SlotCheckBoxChangeAppPhoto;
    case SCAN_CATEGORY_VIDEO: return &ScanResultView::SlotCheckBoxChangeVideo;
    case SCAN_CATEGORY_APP_VIDEO: return &ScanResultView::SlotCheckBoxChangeAppVideo;
    case SCAN_CATEGORY_NOTE: return &ScanResultView::SlotCheckBoxChangeNotes;
    case SCAN_CATEGORY_NOTE_ATTACHMENT: return &ScanResultView::SlotCheckBoxChangeNoteAttachments;
    case SCAN_CATEGORY_VOICE_MEMO: return &ScanResultView::SlotCheckBoxChangeVoiceMemo;
    case SCAN_CATEGORY_BOOKMARK: return &ScanResultView::SlotCheckBoxChangeBookmark;
    case SCAN_CATEGORY_CALENDAR: return &ScanResultView::SlotCheckBoxChangeCalendar;
    case SCAN_CATEGORY_REMINDER: return &ScanResultView::SlotCheckBoxChangeReminder;
    case SCAN_CATEGORY_SAFARI_HISTORY: return &ScanResultView::SlotCheckBoxChangeSafariHistory;
    default: return nullptr;
    }
}

// The attachment row and its key for a media kind 1 to 8.
struct AttachmentRow
{
    int nCategoryId;
    const char* szName;
};

AttachmentRow AttachmentRowOfKind(int nKind)
{
    switch (nKind) {
    case APP_TYPE_LINE: return { SCAN_CATEGORY_LINE_ATTACHMENT, "Line Attachment" };
    case APP_TYPE_WECHAT: return { SCAN_CATEGORY_WECHAT_ATTACHMENT, "WeChat Attachment" };
    case APP_TYPE_WHATSAPP: return { SCAN_CATEGORY_WHATSAPP_ATTACHMENT, "WhatsApp Attachment" };
    case APP_TYPE_MESSAGE: return { SCAN_CATEGORY_MESSAGE_ATTACHMENT, "Message Attachment" };
    case APP_TYPE_KIK: return { SCAN_CATEGORY_KIK_ATTACHMENT, "Kik Attachment" };
    case APP_TYPE_NOTE: return { SCAN_CATEGORY_NOTE_ATTACHMENT, "Note Attachment" };
    case APP_TYPE_VIBER: return { SCAN_CATEGORY_VIBER_ATTACHMENT, "Viber Attachment" };
    default: return { SCAN_CATEGORY_SKYPE_ATTACHMENT, "Skype Attachment" };
    }
}

quint64 ViberCallCount(IDataApplication* pApp)
{
    const std::vector<SViberCallRecord>* pCalls = pApp->GetViberCalls();
    return pCalls ? pCalls->size() : 0;
}

} // namespace

ScanResultView::ScanResultView(int scanType, int sourceKind, SScanRequest request, QWidget* parent)
    : QWidget(parent)
    , m_nSourceKind(sourceKind)
    , m_nScanType(scanType)
    , m_scanRequest(std::move(request))
{
    m_ui.setupUi(this);
    m_ui.checkBox->setText(QString());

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
    m_ui.progressBar->setStyleSheet(kProgressBarSheet);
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
    if (BoxSlot slot = SlotOfRow(nCategoryId))
        connect(pBox, qOverload<bool>(&VLStyleCheckBox::clicked), this, slot);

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
    Q_UNUSED(nCategoryId);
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
    if (m_pProgressTimer || m_bProgressEnded || m_bScanEnded)
        return;

    m_nProgressValue = 0;
    const qint64 nInterval = (static_cast<qint64>(nScanTime) + 10) * 1000 / 100;
    m_nProgressInterval = static_cast<int>(qBound<qint64>(1, nInterval, INT_MAX));

    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setObjectName(QStringLiteral("progressTimer"));
    connect(m_pProgressTimer, &QTimer::timeout, this, &ScanResultView::UpdateProgressBar);
    m_pProgressTimer->start(m_nProgressInterval);
}

int ScanResultView::ProgressIntervalFor(int nValueShown) const
{
    int nFactor = 32;
    if (nValueShown < 75)
        nFactor = 4;
    else if (nValueShown < 85)
        nFactor = 8;
    else if (nValueShown < 95)
        nFactor = 16;
    return static_cast<int>(qMin<qint64>(static_cast<qint64>(m_nProgressInterval) * nFactor, INT_MAX));
}

void ScanResultView::UpdateProgressBar()
{
    m_ui.progressBar->setValue(m_nProgressValue);
    m_ui.label_ProgressValue->setText(QString::number(m_nProgressValue) + QLatin1Char('%'));

    // The display slows down towards the end and holds at 99 until the real
    // end arrives.
    if (m_pProgressTimer && m_nProgressValue >= 50)
        m_pProgressTimer->start(ProgressIntervalFor(m_nProgressValue));
    if (m_nProgressValue < 99)
        ++m_nProgressValue;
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
    const QString strKey = pRow->text(COLUMN_KEY);

    int nWeChatEntries = 0;
    for (quint64 i = 0; i < m_pScanResult->GetApplicationCount(); ++i) {
        IDataApplication* pApp = m_pScanResult->GetApplication(i);
        if (pApp && pApp->GetType() == APP_TYPE_WECHAT)
            ++nWeChatEntries;
    }

    auto update = [&](const char* szName, quint64 nCount, int nCategoryId) {
        UpdateRowCount(strKey, QString::fromLatin1(szName), nCount, CategoryBox(nCategoryId), pRow);
    };

    for (quint64 i = 0; i < m_pScanResult->GetApplicationCount(); ++i) {
        IDataApplication* pApp = m_pScanResult->GetApplication(i);
        if (!pApp)
            continue;
        switch (pApp->GetType()) {
        case APP_TYPE_LINE: update("Line", pApp->GetRecordCount(), SCAN_CATEGORY_LINE); break;
        case APP_TYPE_WECHAT:
            if (nWeChatEntries == 1)
                update("WeChat", pApp->GetRecordCount(), SCAN_CATEGORY_WECHAT);
            else if (!m_bWeChatAccountRowsBuilt)
                BuildWeChatAccountRows(CategoryBox(SCAN_CATEGORY_WECHAT), pRow);
            break;
        case APP_TYPE_WHATSAPP: update("WhatsApp", pApp->GetRecordCount(), SCAN_CATEGORY_WHATSAPP); break;
        case APP_TYPE_MESSAGE: update("Message", pApp->GetRecordCount(), SCAN_CATEGORY_MESSAGE); break;
        case APP_TYPE_KIK: update("Kik", pApp->GetRecordCount(), SCAN_CATEGORY_KIK); break;
        case APP_TYPE_NOTE: update("Note", pApp->GetRecordCount(), SCAN_CATEGORY_NOTE); break;
        case APP_TYPE_VIBER:
            update("Viber", pApp->GetRecordCount(), SCAN_CATEGORY_VIBER);
            update("Viber Call History", ViberCallCount(pApp), SCAN_CATEGORY_VIBER_CALL_HISTORY);
            break;
        case APP_TYPE_SKYPE: update("Skype", pApp->GetRecordCount(), SCAN_CATEGORY_SKYPE); break;
        case APP_TYPE_CONTACT: update("Contact", pApp->GetRecordCount(), SCAN_CATEGORY_CONTACT); break;
        case APP_TYPE_CALL_HISTORY: update("Call History", pApp->GetRecordCount(), SCAN_CATEGORY_CALL_HISTORY); break;
        case APP_TYPE_CALENDAR: update("Calendar", pApp->GetRecordCount(), SCAN_CATEGORY_CALENDAR); break;
        case APP_TYPE_BOOKMARK: update("Bookmark", pApp->GetRecordCount(), SCAN_CATEGORY_BOOKMARK); break;
        case APP_TYPE_SAFARI_HISTORY: update("Safari History", pApp->GetRecordCount(), SCAN_CATEGORY_SAFARI_HISTORY); break;
        case APP_TYPE_REMINDER: update("Reminder", pApp->GetRecordCount(), SCAN_CATEGORY_REMINDER); break;
        default: break;
        }
    }

    for (quint64 i = 0; i < m_pScanResult->GetMediaCount(); ++i) {
        IDataMedia* pMedia = m_pScanResult->GetMedia(i);
        if (!pMedia)
            continue;
        const int nKind = pMedia->GetType();
        switch (nKind) {
        case APP_TYPE_LINE: case APP_TYPE_WECHAT: case APP_TYPE_WHATSAPP: case APP_TYPE_MESSAGE:
        case APP_TYPE_KIK: case APP_TYPE_NOTE: case APP_TYPE_VIBER: case APP_TYPE_SKYPE: {
            const AttachmentRow attachment = AttachmentRowOfKind(nKind);
            UpdateAttachmentRowCount(strKey, QString::fromLatin1(attachment.szName), nKind,
                                     CategoryBox(attachment.nCategoryId), pRow);
            break;
        }
        case APP_TYPE_VOICE_MEMO: update("Voice Memo", pMedia->GetFileCount(), SCAN_CATEGORY_VOICE_MEMO); break;
        case APP_TYPE_PHOTO: update("Photo", pMedia->GetFileCount(), SCAN_CATEGORY_PHOTO); break;
        case APP_TYPE_VIDEO: update("Video", pMedia->GetFileCount(), SCAN_CATEGORY_VIDEO); break;
        case APP_TYPE_APP_PHOTO: update("App Photo", MediaFileTotal(APP_TYPE_APP_PHOTO), SCAN_CATEGORY_APP_PHOTO); break;
        case APP_TYPE_APP_VIDEO: update("App Video", MediaFileTotal(APP_TYPE_APP_VIDEO), SCAN_CATEGORY_APP_VIDEO); break;
        default: break;
        }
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
    // Rows for further WeChat accounts come with the account support.
    Q_UNUSED(pWeChatBox);
    Q_UNUSED(pWeChatRow);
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

    if (m_pProgressTimer) {
        m_pProgressTimer->stop();
        m_pProgressTimer->deleteLater();
        m_pProgressTimer = nullptr;
    }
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

// ---- Selection state --------------------------------------------------------------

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

    if (nSum == 0) {
        m_ui.checkBox->setCheckState(Qt::Unchecked);
        m_ui.widget_bottom_button->SetNextDisabled(true);
    } else if (nSum == 2 * nEnabled) {
        m_ui.checkBox->setCheckState(Qt::Checked);
        m_ui.widget_bottom_button->SetNextDisabled(false);
    } else {
        m_ui.checkBox->setCheckState(Qt::PartiallyChecked);
        m_ui.widget_bottom_button->SetNextDisabled(false);
    }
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

void ScanResultView::OnViewerSelectState(int nTag, quint64 nMessage, quint64 wParam)
{
    // Viewer reports are applied to the boxes with category selection.
    Q_UNUSED(nTag);
    Q_UNUSED(nMessage);
    Q_UNUSED(wParam);
}

// A click has already moved the box; until category selection ticks the
// records, the select-all box and Restore follow the boxes.
void ScanResultView::CategoryBoxClicked(int nCategoryId, bool check)
{
    Q_UNUSED(nCategoryId);
    Q_UNUSED(check);
    UpdateSelectAllState();
}

void ScanResultView::slot_AllCheck(int nStates)
{
    // A check box never reports -1, the only state this acts on.
    Q_UNUSED(nStates);
}

void ScanResultView::slot_CheckBoxClick(bool isSelect)
{
    Q_UNUSED(isSelect);
    if (!m_bScanEnded)
        return;
    UpdateSelectAllState();
}

void ScanResultView::SlotCheckBoxChangeContact(bool check) { CategoryBoxClicked(SCAN_CATEGORY_CONTACT, check); }
void ScanResultView::SlotCheckBoxChangeWhatsApp(bool check) { CategoryBoxClicked(SCAN_CATEGORY_WHATSAPP, check); }
void ScanResultView::SlotCheckBoxChangeLine(bool check) { CategoryBoxClicked(SCAN_CATEGORY_LINE, check); }
void ScanResultView::SlotCheckBoxChangeViber(bool check) { CategoryBoxClicked(SCAN_CATEGORY_VIBER, check); }
void ScanResultView::SlotCheckBoxChangeViberCallHistory(bool check) { CategoryBoxClicked(SCAN_CATEGORY_VIBER_CALL_HISTORY, check); }
void ScanResultView::SlotCheckBoxChangeSkype(bool check) { CategoryBoxClicked(SCAN_CATEGORY_SKYPE, check); }
void ScanResultView::SlotCheckBoxChangeKik(bool check) { CategoryBoxClicked(SCAN_CATEGORY_KIK, check); }
void ScanResultView::SlotCheckBoxChangePhoto(bool check) { CategoryBoxClicked(SCAN_CATEGORY_PHOTO, check); }
void ScanResultView::SlotCheckBoxChangeVideo(bool check) { CategoryBoxClicked(SCAN_CATEGORY_VIDEO, check); }
void ScanResultView::SlotCheckBoxChangeBookmark(bool check) { CategoryBoxClicked(SCAN_CATEGORY_BOOKMARK, check); }
void ScanResultView::SlotCheckBoxChangeCallHistory(bool check) { CategoryBoxClicked(SCAN_CATEGORY_CALL_HISTORY, check); }
void ScanResultView::SlotCheckBoxChangeReminder(bool check) { CategoryBoxClicked(SCAN_CATEGORY_REMINDER, check); }
void ScanResultView::SlotCheckBoxChangeSafariHistory(bool check) { CategoryBoxClicked(SCAN_CATEGORY_SAFARI_HISTORY, check); }
void ScanResultView::SlotCheckBoxChangeCalendar(bool check) { CategoryBoxClicked(SCAN_CATEGORY_CALENDAR, check); }
void ScanResultView::SlotCheckBoxChangeNotes(bool check) { CategoryBoxClicked(SCAN_CATEGORY_NOTE, check); }
void ScanResultView::SlotCheckBoxChangeMessage(bool check) { CategoryBoxClicked(SCAN_CATEGORY_MESSAGE, check); }
void ScanResultView::SlotCheckBoxChangeVoiceMemo(bool check) { CategoryBoxClicked(SCAN_CATEGORY_VOICE_MEMO, check); }
void ScanResultView::SlotCheckBoxChangeWechat(bool check) { CategoryBoxClicked(SCAN_CATEGORY_WECHAT, check); }
void ScanResultView::SlotCheckBoxChangeWhatsappAttachment(bool check) { CategoryBoxClicked(SCAN_CATEGORY_WHATSAPP_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeLineAttachment(bool check) { CategoryBoxClicked(SCAN_CATEGORY_LINE_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeViberAttachment(bool check) { CategoryBoxClicked(SCAN_CATEGORY_VIBER_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeSmsAttachment(bool check) { CategoryBoxClicked(SCAN_CATEGORY_MESSAGE_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeSkypeAttachment(bool check) { CategoryBoxClicked(SCAN_CATEGORY_SKYPE_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeWechatAttachment(bool check) { CategoryBoxClicked(SCAN_CATEGORY_WECHAT_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeKikAttachment(bool check) { CategoryBoxClicked(SCAN_CATEGORY_KIK_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeNoteAttachments(bool check) { CategoryBoxClicked(SCAN_CATEGORY_NOTE_ATTACHMENT, check); }
void ScanResultView::SlotCheckBoxChangeAppPhoto(bool check) { CategoryBoxClicked(SCAN_CATEGORY_APP_PHOTO, check); }
void ScanResultView::SlotCheckBoxChangeAppVideo(bool check) { CategoryBoxClicked(SCAN_CATEGORY_APP_VIDEO, check); }
