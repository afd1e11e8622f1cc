/*
 * Sets up the scan page, keeps its buttons in step with the scan and turns window messages into
 * page updates. A message enters through MessageCallBack, is re-emitted as a signal and handled in
 * Slot_MessageCallBack, which shows or hides the page, passes on a viewer's selection state or
 * takes in a new scan result. Lookups in that result are left to m_selection, which starts without
 * one. The bottom buttons stay hidden until slotScanFinished shows their panel.
 */
#include "ScanResultView.h"
#include "ui_ScanResultView.h"

#include "BackAndNextWidget.h"
#include "CSkin.h"
#include "contract/IDataApplication.h"
#include "contract/IDataMedia.h"
#include "contract/IDataScanResult.h"
#include "contract/ModuleMessage.h"
#include "PrismWindow.h"
#include "RestoreType.h"
#include "ScanCategoryTable.h"
#include "VLStyleSheet.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <utility>

namespace {

const char* const kGroupLabelSheet = "color: #666666; background-color: #ffffff; padding-left: 16px;";

} // namespace

ScanResultView::ScanResultView(int scanType, int sourceKind, SScanRequest request, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ScanResultView)
    , m_progress(this, QStringLiteral("progressTimer"))
    , m_nSourceKind(sourceKind)
    , m_nScanType(scanType)
    , m_scanRequest(std::move(request))
{
    ui->setupUi(this);
    ui->checkBox->setText(QString());
    // Found by object name, so renaming the button in the form makes this null without any build
    // error.
    m_pNextButton = ui->widget_bottom_button->findChild<QPushButton*>(QStringLiteral("pushButton_next"));

    // This scan type overrides the source kind the caller passed. It is settled before InitUi, so
    // everything built there sees the final value.
    if (m_nScanType == RESTORE_ICLOUD_LOCAL)
        m_nSourceKind = SOURCE_ICLOUD;

    ui->label_Message_Call->setText(tr("Message"));
    InitUi();
    ui->widget_bottom_button->SetNextText(tr("Restore"));
    ui->label_progressText->setText(QString());
    ui->label_timeText->setText(tr("Scanning the data in the backup. It may take a moment. Please wait..."));

    // Until the scan ends nothing on the page can be left or restored.
    ui->widget_bottom_button->hide();
    ui->widget_bottom_button->SetLineVisible(true);
    ui->pushButton_stop->hide();
    ui->checkBox->setEnabled(false);
    ui->progressBar->setFixedWidth(606);

    connect(ui->widget_bottom_button, &BackAndNextWidget::signalBack, this, &ScanResultView::slotBackRestore);
    connect(ui->widget_bottom_button, &BackAndNextWidget::signalNext, this, &ScanResultView::slotNextRestore);
    // Connected after InitUi, whose setCheckState would otherwise already run slot_AllCheck.
    // stateChanged also fires when code sets the box, clicked only when the user does.
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &ScanResultView::slot_AllCheck);
    connect(ui->checkBox, &QCheckBox::clicked, this, &ScanResultView::slot_CheckBoxClick);
    // With the default connection type, a signal emitted outside the page's thread is queued and
    // the slot runs in the page's thread, where widgets may be touched.
    connect(this, &ScanResultView::Signal_MessageCallBack, this, &ScanResultView::Slot_MessageCallBack);
}

ScanResultView::~ScanResultView()
{
    // No message may reach the page while it is being taken apart.
    UnregisterHandle();
    // The list holds the addresses of the members, so each pointer can be reset once its window is
    // freed. These windows go back through FreePrismWindow, not delete.
    for (IPrismWindow** ppWindow : { &m_pPhotoWindow, &m_pVideoWindow, &m_pVoiceMemoWindow }) {
        if (*ppWindow) {
            FreePrismWindow(*ppWindow);
            *ppWindow = nullptr;
        }
    }
}

QFont ScanResultView::SkinFont(int nStyle)
{
    return g_skin.GetFontStyle(static_cast<CSkin::FontStyle>(nStyle));
}

quint64 ScanResultView::ViberCallCount(IDataApplication* pApp)
{
    return ScanRecordSelection::ViberCallCount(pApp);
}

void ScanResultView::InitUi()
{
    // Forgets the result without freeing it; lookups answer null until a new one is set.
    m_selection.SetScanResult(nullptr);
    m_pScanAnimation = nullptr;
    // The reference to the pointer makes the loop clear the array itself. Categories whose row is
    // not built keep this null.
    for (VLStyleCheckBoxJQ*& pBox : m_pCategoryBoxes)
        pBox = nullptr;
    m_accountBoxes.clear();

    const QString strSkin = g_skin.GetImagePath();
    ui->pushButton_stop->SetImages(strSkin + QLatin1String("Application/Stop_Normal.png"), strSkin + QLatin1String("Application/Stop_Hover.png"),
                                    strSkin + QLatin1String("Application/Stop_Normal.png"), strSkin + QLatin1String("Application/Stop_Normal.png"));

    const QFont groupFont = SkinFont(34);
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup)
        GroupLabel(nGroup)->setFont(groupFont);
    ui->label_selectAll->setFont(groupFont);
    ui->label_ProgressValue->setFont(SkinFont(30));

    BuildCategoryTree();

    SetSlimScrollBarStyle(ui->scrollArea->verticalScrollBar());
    SetProgressBarStyle(ui->progressBar);
    ui->progressBar->setFixedHeight(8);
    ui->checkBox->setCheckState(Qt::Checked);
    for (int nGroup = 0; nGroup < SCAN_GROUP_COUNT; ++nGroup)
        GroupLabel(nGroup)->setStyleSheet(QLatin1String(kGroupLabelSheet));
    // Back and Next are hidden one by one, apart from their panel, so showing the panel later does
    // not bring them back.
    ui->widget_bottom_button->HideBack();
    ui->widget_bottom_button->HideNext();

    CreateScanAnimation();
}

// The default takes SCAN_GROUP_MEMO and any value outside the enum, so a tree is returned for
// every input. GroupLabel pairs its labels with the same groups; a new group needs a case in both.
QTreeWidget* ScanResultView::GroupTree(int nGroup) const
{
    switch (nGroup) {
    case SCAN_GROUP_MESSAGE: return ui->treeWidget_Mess_Call;
    case SCAN_GROUP_IM: return ui->treeWidget_third_app;
    case SCAN_GROUP_PHOTO: return ui->treeWidget_Photo_Video;
    default: return ui->treeWidget_Memos_Others;
    }
}

QLabel* ScanResultView::GroupLabel(int nGroup) const
{
    switch (nGroup) {
    case SCAN_GROUP_MESSAGE: return ui->label_Message_Call;
    case SCAN_GROUP_IM: return ui->label_Third_app;
    case SCAN_GROUP_PHOTO: return ui->label_Photos_Videos;
    default: return ui->label__Memos_Others;
    }
}

VLStyleCheckBoxJQ* ScanResultView::CategoryBox(int nCategoryId) const
{
    // SCAN_CATEGORY_LAST is itself a valid index, so the array needs one slot more than that
    // value. An id in range can still give null, and callers must test for it.
    if (nCategoryId < 0 || nCategoryId > SCAN_CATEGORY_LAST)
        return nullptr;
    return m_pCategoryBoxes[nCategoryId];
}

// Touches no widget itself; the work is left to the slot behind the signal.
void ScanResultView::MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam)
{
    emit Signal_MessageCallBack(nMessage, wParam, lParam);
}

void ScanResultView::Slot_MessageCallBack(qulonglong nMessage, qulonglong wParam, qulonglong lParam)
{
    // Anything above MSG_SCAN_RESULT_UPDATE is dropped before the switch, so a new message with a
    // higher value needs this bound raised as well as a case of its own.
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
        // Only the low 32 bits of lParam are used: 0x100000003 is passed on as 3.
        OnViewerSelectState(static_cast<int>(lParam & 0xFFFFFFFFu), nMessage, wParam);
        break;
    case MSG_SCAN_RESULT_UPDATE:
        // wParam carries the result's address as an integer. The sender must convert an
        // IDataScanResult pointer, since this cast adjusts nothing, and the result must still
        // exist when a queued message arrives.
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

// The flag is only stored; the buttons end up the same for both values, Back usable and Next not.
// SetButtonsEnabled(true) enables Next.
void ScanResultView::SetScanEnded(bool bEnded)
{
    m_bScanEnded = bEnded;
    ui->widget_bottom_button->SetNextDisabled(true);
    ui->widget_bottom_button->SetBackDisabled(false);
}

void ScanResultView::SetButtonsEnabled(bool bEnabled)
{
    ui->widget_bottom_button->SetBackDisabled(!bEnabled);
    ui->widget_bottom_button->SetNextDisabled(!bEnabled);
}

void ScanResultView::slotScanFinished()
{
    ui->widget_bottom_button->show();
    // A scan that ended without a result never reaches OnScanFinished; the
    // user still needs Back to leave the page.
    if (!m_bProgressEnded) {
        // Needed besides showing the panel, because InitUi hid Back separately.
        ui->widget_bottom_button->ShowBack();
        ui->widget_bottom_button->SetBackDisabled(false);
    }
}

// Skips entries without records or calls, so null can also mean that the type was found but is
// empty. FindApplication accepts empty entries.
IDataApplication* ScanResultView::RowApplication(const ScanCategoryRow& row)
{
    return m_selection.RowEntry(row);
}

// Answers one entry only, the first with files, while ticking the row's box reaches the files of
// every entry of the kind.
IDataMedia* ScanResultView::RowMedia(const ScanCategoryRow& row)
{
    return m_selection.FirstMediaWithFiles(row.nType);
}

IDataApplication* ScanResultView::FindApplication(int nType)
{
    return m_selection.FirstEntryOfType(nType);
}

// Unlike RowMedia, this may answer an entry that has no files.
IDataMedia* ScanResultView::FindMedia(int nKind)
{
    return m_selection.FirstMediaOfKind(nKind);
}
