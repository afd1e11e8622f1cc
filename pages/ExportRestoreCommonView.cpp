#include "ExportRestoreCommonView.h"
#include "ui_ExportRestoreCommonView.h"

#include <QTimer>

#include <initializer_list>
#include <limits>

#include "CSkin.h"
#include "contract/ICallBackRestore.h"
#include "SalvoLogging.h"
#include "VLStyleSheet.h"

namespace {

// 10 ms of simulated copying for every whole 15 MiB of backup.
constexpr quint64 kCopyChunkBytes = 15728640;
constexpr qint64 kCopyMsPerChunk = 10;
// The slowest step is 32 base intervals; keep that within an int.
constexpr qint64 kMaxBaseInterval = std::numeric_limits<int>::max() / 32;

// Calling show() on a child of a view that is not on screen yet only clears its hidden state; it
// appears together with the view. That is why page setters and constructors may use this before
// the view is shown.
void ShowWidgets(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->show();
}

void HideWidgets(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->hide();
}

const char kButtonSheet[] =
    "QPushButton{text-align:left;border:0px;}QPushButton:pressed{border:0px;}"
    "background-color:transparent;color: rgb(47, 120, 250);border:0px;";

} // namespace

ExportRestoreCommonView::ExportRestoreCommonView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ExportRestoreCommonView)
{
    // Construct creates the widgets, so nothing may touch ui before it. It also leaves the percent
    // label hidden, which is why the show() comes after it.
    Construct();
    ui->label_ProgressValue->show();
}

// Restore role. The flag is stored as passed, so false gives a view whose Back and Next do not
// take the restore branch although the restore type is kept.
ExportRestoreCommonView::ExportRestoreCommonView(bool restoreMode, RestoreType type, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ExportRestoreCommonView)
{
    Construct();
    m_bRestoreMode = restoreMode;
    ui->label_ProgressValue->hide();
    m_eRestoreType = type;
    // The link button is wired in this constructor alone, so in the other roles this class does
    // not react to a click on it.
    connect(ui->pushButton_link, &QPushButton::clicked, this,
            &ExportRestoreCommonView::slotRestoreSuccessContinuePreviewData);
}

// Backup and export role. backView is what slotBack reports, whichever page is on show at that
// moment; slotNext reports the current page from m_eViewType instead.
ExportRestoreCommonView::ExportRestoreCommonView(bool backupExportMode, ViewType backView, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ExportRestoreCommonView)
{
    Construct();
    ui->label_ProgressValue->show();
    m_bBackupExportMode = backupExportMode;
    m_eBackView = backView;
}

// Data export role. Back only hides the view here, while Next hides it and reports the type stored
// below.
ExportRestoreCommonView::ExportRestoreCommonView(bool exportDataMode, ExportDataType type, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ExportRestoreCommonView)
{
    Construct();
    ui->label_ProgressValue->show();
    m_bExportDataMode = exportDataMode;
    m_eExportDataType = type;
}

ExportRestoreCommonView::~ExportRestoreCommonView() = default;

// Shared by the constructors and meant to run once per object. setupUi must come first because the
// later steps use the widgets it creates. A second run would connect the buttons again, and each
// click would then emit its signal twice.
void ExportRestoreCommonView::Construct()
{
    ui->setupUi(this);
    InitUi();
    ResetLayout();
    InitConnect();
}

// Plain concatenation: no separator is added between the skin's folder and the name, so callers
// rely on the two fitting together as they are.
QString ExportRestoreCommonView::ImagePath(const QString& name) const
{
    return g_skin.GetImagePath() + name;
}

// Looks that never change; set once.
void ExportRestoreCommonView::InitUi()
{
    SetProgressBarStyle(ui->progressBar);
    // Equal minimum and maximum pin the bar to a height of 8 pixels, whatever the layout would
    // give it.
    ui->progressBar->setMinimumHeight(8);
    ui->progressBar->setMaximumHeight(8);

    const QList<QPushButton*> linkButtons{ui->pushButton_Button1, ui->pushButton_Button2, ui->pushButton_link};
    QPalette linkPalette = ui->pushButton_link->palette();
    linkPalette.setColor(QPalette::All, QPalette::ButtonText, QColor(47, 120, 250));
    for (QPushButton* button : linkButtons) {
        button->setStyleSheet(QLatin1String(kButtonSheet));
        button->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
        button->setPalette(linkPalette);
    }

    ui->label_title->setFont(g_skin.GetFontStyle(CSkin::Font_Large16));
    ui->label_subTitle->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->label_ProgressValue->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    ui->label_note->setFont(g_skin.GetFontStyle(CSkin::Font_Title14));
    for (QLabel* label : {ui->label_text1, ui->label_text2, ui->label_text3, ui->label_text4, ui->label_link1})
        label->setFont(g_skin.GetFontStyle(CSkin::Font_Body12));
    for (QLabel* label : {ui->label_title, ui->label_subTitle, ui->label_note, ui->label_text1, ui->label_text2,
                          ui->label_text3, ui->label_text4, ui->label_link1})
        label->setAttribute(Qt::WA_TranslucentBackground);
}

// Every setter starts from this: nothing of an earlier layout stays on show.
void ExportRestoreCommonView::ResetLayout()
{
    // The panel goes back to its connection text without capacity figures. Pages or callers that
    // want the capacity must turn it on after this call, as SetRestoreHomePage does.
    ui->widget_iPhone->HideCapacity();
    ui->widget_iPhone->ShowConnectText();
    ui->widget_iPhone->show();
    HideWidgets({ui->progressBar, ui->label_title, ui->label_subTitle, ui->label_note, ui->label_text1,
                 ui->label_text2, ui->label_text3, ui->label_text4, ui->label_link1, ui->pushButton_Button1,
                 ui->pushButton_Button2, ui->pushButton_link});
    ui->label_ProgressValue->hide();
    // Undoes the busy bar of SetBackupCancelingPage, which sets the maximum to 0. Without this
    // line a later progress page would keep showing an endless animation instead of a percentage.
    ui->progressBar->setMaximum(100);
    ui->widget_bottom->show();
    ui->widget_bottom->HideBack();
    ui->widget_bottom->HideNext();
    // The stop button is on by default, so a page that wants none has to hide it after
    // ResetLayout; hiding it before would have no effect. Texts, the picture and the stored page
    // type are not touched here, so a setter has to write those itself.
    ui->btn_stop->show();
}

void ExportRestoreCommonView::InitConnect()
{
    connect(ui->widget_bottom, &BackAndNextWidget::signalBack, this, &ExportRestoreCommonView::slotBack);
    connect(ui->widget_bottom, &BackAndNextWidget::signalNext, this, &ExportRestoreCommonView::slotNext);
    connect(ui->pushButton_Button1, &QPushButton::clicked, this, &ExportRestoreCommonView::slot_Button1Click);
    connect(ui->pushButton_Button2, &QPushButton::clicked, this, &ExportRestoreCommonView::slot_Button2Click);
    ui->btn_stop->setStyleSheet(QStringLiteral("QToolButton{border-image:url(\"%1\");} QToolButton:hover{border-image:url(\"%2\");}")
                                   .arg(ImagePath(QStringLiteral("Application/Stop_Normal.png")),
                                        ImagePath(QStringLiteral("Application/Stop_Hover.png"))));
    connect(ui->btn_stop, &QToolButton::clicked, this, &ExportRestoreCommonView::signalStop);
}

// ---- restore role ---------------------------------------------------------

void ExportRestoreCommonView::SetRestoreProgressPage(RestoreType type)
{
    // A copy phase left over from an earlier restore must not run on.
    slotCloseTimer();

    // The layout is reset first because it hides the stop button's neighbours and shows the button
    // itself; HideRestoreStop only lasts when it comes afterwards.
    ResetLayout();
    HideRestoreStop();
    ShowWidgets({ui->label_title, ui->label_subTitle, ui->progressBar, ui->label_ProgressValue});
    m_eRestoreType = type;
    ShowProgress(0);
    // A new run starts from zero in all three counters. A leftover m_nLastProgress of 60 would
    // make slotRestoreCallBack drop the reports 1 to 60, and a leftover m_nStage would start with
    // the title of a later stage.
    m_nProgress = 0;
    m_nLastProgress = 0;
    m_nStage = 0;
    // A type outside this range still gets the empty progress page at 0 percent and is remembered,
    // but its titles and animation are left as they were. The test relies on the enum values
    // between the two bounds being the restore types.
    if (type < RESTORE_FULL_BACKUP || type > RESTORE_ICLOUD_DOWNLOAD)
        return;
    SetProgressTexts(tr("Analyzing your backup, please kindly wait..."),
                     tr("Please don't disconnect your device during the process."));
}

// Nothing in the module answers the stop signal on the restore pages, and a
// restore once handed to the core runs to its end or its failure: a stop
// button there would do nothing, so none is shown.
void ExportRestoreCommonView::HideRestoreStop()
{
    ui->btn_stop->hide();
}

// Also restarts the animation of the restore, so it belongs to the start of a progress page. Title
// changes during the run go straight to label_title, which lets the animation play on.
void ExportRestoreCommonView::SetProgressTexts(const QString& title, const QString& subtitle)
{
    ui->label_title->setText(title);
    ui->label_subTitle->setText(subtitle);
    ShowProgress(0);
    ui->widget_iPhone->ReplayMovie(ImagePath(QStringLiteral("GIF/restoreProcess.gif")));
}

// Common writer behind the hint, note, home and backup home texts. It changes no visibility, and
// an empty string blanks a line without hiding its label.
void ExportRestoreCommonView::SetTitleAndHints(const QString& title, const QString& text1, const QString& text2,
                                               const QString& text3)
{
    ui->label_title->setText(title);
    ui->label_text1->setText(text1);
    ui->label_text2->setText(text2);
    ui->label_text3->setText(text3);
}

// Keeps bar and percent label in step for the restore pages. It leaves m_nLastProgress alone, so
// the simulated copy phase can use it without disturbing the filter on the core's own reports.
// QProgressBar ignores a value outside its range, while the label prints what it is given.
void ExportRestoreCommonView::ShowProgress(int value)
{
    ui->progressBar->setValue(value);
    ui->label_ProgressValue->setText(QString::number(value) + QLatin1Char('%'));
}

// Shows the common widgets first and then picks the texts by type. Next leads to
// signalRestoreModuleNext here just as on the failure page, so the receiver has to know from its
// own state which of the two pages was left.
void ExportRestoreCommonView::SetRestoreSuccessPage(RestoreType type)
{
    ResetLayout();
    HideRestoreStop();
    ui->widget_bottom->ShowNext();
    ui->label_title->show();
    ui->label_subTitle->show();
    ui->pushButton_link->show();
    ui->widget_bottom->SetNextText(tr("Done"));
    m_eRestoreType = type;

    QString title, subtitle, link;
    switch (type) {
    case RESTORE_FULL_BACKUP:
        title = tr("The full backup has been restored successfully.");
        subtitle = tr("You can view the restored data on your iOS device.");
        // A full backup offers no preview: the link shown above is hidden again and its text stays
        // empty.
        ui->pushButton_link->hide();
        break;
    case RESTORE_PARTIAL_BACKUP:
    case RESTORE_ICLOUD_LOCAL:
    case RESTORE_ICLOUD_DOWNLOAD:
        title = tr("The data has been restored successfully.");
        subtitle = tr("You can view the restored data on your iOS device.");
        link = tr("Continue Previewing Data >>");
        break;
    case RESTORE_WECHAT:
        title = tr("WeChat data has been restored successfully.");
        subtitle = tr("You can view the restored WeChat data on your iOS device.");
        link = tr("Continue Previewing WeChat Data >>");
        break;
    case RESTORE_WHATSAPP:
        title = tr("WhatsApp data has been restored successfully.");
        subtitle = tr("You can view the restored WhatsApp data on your iOS device.");
        link = tr("Continue Previewing WhatsApp Data >>");
        break;
    case RESTORE_MESSAGES:
        title = tr("Messages have been restored successfully.");
        subtitle = tr("You can view the restored messages on your iOS device.");
        link = tr("Continue Previewing Messages >>");
        break;
    default:
        // An unlisted type keeps the layout and the Done button set above, but the title,
        // subtitle, link text and picture are not written.
        return;
    }
    SetSuccessTexts(title, subtitle, link, tr("Done"));
}

void ExportRestoreCommonView::SetSuccessTexts(const QString& title, const QString& subtitle,
                                              const QString& link, const QString& nextText)
{
    ui->label_title->setText(title);
    ui->label_subTitle->setText(subtitle);
    ui->pushButton_link->setText(link);
    ui->widget_bottom->SetNextText(nextText);
    ui->widget_iPhone->SetImage(ImagePath(QStringLiteral("Application/Success.png")));
}

// Returns the message for an error that has a known cause, or an empty string for the rest.
// SetRestoreFailPage reads the empty result as a request for the general wording, so a new code
// needs a case here only if it has advice of its own.
QString ExportRestoreCommonView::FailTitle(int eErrorType, RestoreType type) const
{
    switch (eErrorType) {
    case RESTORE_ERROR_FIND_MY_ON:
        return tr("Failed to restore your device. Please turn off Find My iPhone/iPad on your device and try again.");
    case RESTORE_ERROR_NO_SPACE:
        return tr("Failed to restore due to insufficient space on your computer or iOS device.Please check and clean space first.");
    case RESTORE_ERROR_DEVICE_LOCKED:
        return tr("Failed to restore. An error (-35) occurred. Please unlock your device to try again.");
    case RESTORE_ERROR_BACKUP_INCOMPLETE:
        return tr("Failed to restore your device because the backup file is not complete. Please choose another backup.");
    case RESTORE_ERROR_NEEDS_RESTART:
        return tr("Failed to restore. An error (-30) occurred. Please restart your device and try again.");
    case RESTORE_ERROR_MINUS_20:
        return tr("Failed to restore. An error (-20) occurred.");
    case RESTORE_ERROR_DISCONNECTED:
        return tr("Failed to restore your device because the device is disconnected.");
    case RESTORE_ERROR_CONNECTION_LOST:
        return tr("A connection error (-10) occurred.");
    case RESTORE_ERROR_CONNECTION:
        return tr("A connection error (-2) occurred. Please restart your device and try again.");
    case RESTORE_ERROR_APP_MISSING:
        // The only code whose wording depends on the restore type: the two chat app restores name
        // the app to install, the others fall back to the general sentence.
        if (type == RESTORE_WECHAT)
            return tr("Failed to restore your device. Please install WeChat app on your device and try again.");
        if (type == RESTORE_WHATSAPP)
            return tr("Failed to restore your device. Please install WhatsApp app on your device and try again.");
        return tr("Failed to restore your device. Please install the corresponding apps on your device and try again.");
    default:
        return QString();
    }
}

// Builds the page in two variants. With a title from FailTitle the user sees that sentence alone;
// otherwise the title carries the bare number and the note with three general hints stays on show.
void ExportRestoreCommonView::SetRestoreFailPage(RestoreType type, int eErrorType)
{
    ResetLayout();
    HideRestoreStop();
    ui->widget_bottom->ShowNext();
    ui->label_title->show();
    // The messages from FailTitle are long sentences, so the title has to be allowed to wrap.
    ui->label_title->setWordWrap(true);
    ShowWidgets({ui->label_note, ui->label_text1, ui->label_text2, ui->label_text3});

    QString hint1 = tr("1. Please check the USB cable and port.");
    QString hint2 = tr("2. Please check whether there is enough space on your device.");
    QString hint3 = tr("3. Please check whether your backup is complete.");
    QString title = FailTitle(eErrorType, type);
    if (title.isEmpty()) {
        title = tr("Failed to restore. An error (%1) occurred.").arg(eErrorType);
    } else {
        // A cause of its own says enough; the general hints would mislead.
        hint1.clear();
        // The three labels stay shown but receive empty strings, which also wipes the hints of an
        // earlier failure. The note is hidden instead, because its text is not written here.
        hint2.clear();
        hint3.clear();
        ui->label_note->hide();
    }
    m_eRestoreType = type;
    SetFailTexts(title, hint1, hint2, hint3, tr("Try Again"));
}

// Reuses the hint writer and adds the failure picture. The picture replaces the restore animation
// on the device panel, which ResetLayout leaves alone.
void ExportRestoreCommonView::SetFailTexts(const QString& title, const QString& text1, const QString& text2,
                                           const QString& text3, const QString& nextText)
{
    SetHintTexts(title, text1, text2, text3, nextText);
    ui->widget_iPhone->SetImage(ImagePath(QStringLiteral("Application/Faild.png")));
}

// Maps the count of finished stages to a title: 0 is the backup analysis, 1 the device analysis,
// and 2 or more the restoring itself. Used for non-full restores; a full one goes straight to the
// restoring title.
void ExportRestoreCommonView::UpdateStageTitle()
{
    if (m_nStage == 0)
        ui->label_title->setText(tr("Analyzing your backup, please kindly wait..."));
    else if (m_nStage == 1)
        ui->label_title->setText(tr("Analyzing your iOS device, please kindly wait..."));
    else
        ui->label_title->setText(tr("Restoring the data, please kindly wait..."));
}

// Single exit for failures, whether the code came as the payload of a Failed event or as the event
// type itself. The receiver must not delete this view during the emission, since the timer is
// still closed on it afterwards; deleteLater is fine.
void ExportRestoreCommonView::FailRestore(int eErrorType)
{
    // The receiver shows the failure page inside this emission.
    emit signalRestoreFailed(m_eRestoreType, eErrorType);
    slotCloseTimer();
}

// Entry point for what the restore core reports. The meaning of nProgress depends on type: a
// percentage for Progress, an error code for Failed, a begin or end mark for CopyPhase. Event
// numbers and error codes share this switch, so they must stay distinct or it will not compile.
void ExportRestoreCommonView::slotRestoreCallBack(int type, int nProgress)
{
    switch (type) {
    case RestoreEvent::Note:
        return;
    case RestoreEvent::Progress:
        m_nProgress = nProgress;
        // Lets only rising values below 100 through, so the display never jumps back within a
        // stage. After 40, a second 40 or a 30 changes nothing and 41 is shown. A 100 is not
        // displayed, as the end is announced by Succeeded.
        if (nProgress > m_nLastProgress && nProgress < 100) {
            ShowProgress(nProgress);
            m_nLastProgress = m_nProgress;
            if (m_eRestoreType == RESTORE_FULL_BACKUP)
                ui->label_title->setText(tr("Restoring the data, please kindly wait..."));
            else
                UpdateStageTitle();
        }
        // Every stage of a non-full restore runs from 0 to 99 on its own.
        if (m_eRestoreType != RESTORE_FULL_BACKUP && m_nLastProgress >= 99) {
            // Clearing the last value lets the next stage start low again. When 99 arrives in
            // stage 0 it is shown, the last value becomes 0 and the stage 1; a following 5 then
            // passes the test above and brings up the device analysis title. Without the reset,
            // that 5 would be dropped.
            m_nLastProgress = 0;
            ++m_nStage;
        }
        return;
    case RestoreEvent::Succeeded:
        // The type goes out with the signal so the receiver can choose the matching success page.
        // As in FailRestore, the view has to outlive the emission because the timer is closed
        // after it.
        emit signalRestoreEnd(m_eRestoreType);
        slotCloseTimer();
        return;
    case RestoreEvent::Failed:
        // For this event nProgress is not a percentage but the error code that ends up on the
        // failure page.
        FailRestore(nProgress);
        return;
    case RestoreEvent::CopyPhase:
        // Only the two ends matter: 0 starts the simulated progress and 100 stops it. Values in
        // between are ignored, as the timer moves the bar during this phase.
        if (nProgress == 0) {
            StartCopyProgress();
            qCDebug(lcSalvoPages) << "the core began its copy phase";
        } else if (nProgress == 100) {
            StopCopyProgress();
            qCDebug(lcSalvoPages) << "the core ended its copy phase";
        }
        return;
    // The core may also send an error code in place of an event, in which case type itself is the
    // code and nProgress is not used. A code added to FailTitle should be listed here too, or it
    // would be reported as an unknown event.
    case RESTORE_ERROR_FIND_MY_ON:
    case RESTORE_ERROR_NO_SPACE:
    case RESTORE_ERROR_DEVICE_LOCKED:
    case RESTORE_ERROR_BACKUP_INCOMPLETE:
    case RESTORE_ERROR_NEEDS_RESTART:
    case RESTORE_ERROR_MINUS_20:
    case RESTORE_ERROR_DISCONNECTED:
    case RESTORE_ERROR_CONNECTION_LOST:
    case RESTORE_ERROR_CONNECTION:
    case RESTORE_ERROR_APP_MISSING:
        FailRestore(type);
        return;
    default:
        // An event nobody listed ends the restore page as a failure. A new harmless event
        // therefore needs its own case above, as Note has, or it would be shown to the user as an
        // error.
        FailRestore(RESTORE_ERROR_UNKNOWN_EVENT);
        return;
    }
}

// ---- simulated copy phase -------------------------------------------------

void ExportRestoreCommonView::slotRestoreBackupSize(int64U nBackupSize)
{
    // Read once, when the copy phase starts, so the size has to arrive before that event. A later
    // value does not change the pace of a phase already running.
    m_nBackupSize = nBackupSize;
}

// Starts the timer that moves the bar while the core copies. The larger the backup, the longer the
// base interval handed to m_copyProgress, which makes the simulated progress slower for big
// backups.
void ExportRestoreCommonView::StartCopyProgress()
{
    // In 64 bits: 10 ms for every whole 15 MiB.
    const qint64 chunks = qint64(qMin<quint64>(m_nBackupSize / kCopyChunkBytes, quint64(kMaxBaseInterval)));
    // For 1 GiB the division gives 68 whole chunks and so a base interval of 680 ms. Below 15 MiB,
    // or with a size of 0, the product is 0 and the lower bound raises it to 1 ms. The cap on
    // chunks keeps the product small in 64 bits, and the upper bound keeps the narrowing to int
    // lossless.
    QTimer* timer = m_copyProgress.Start(int(qBound<qint64>(1, chunks * kCopyMsPerChunk, kMaxBaseInterval)));
    ui->label_title->setText(tr("Analyzing your backup, please kindly wait..."));
    // Connecting after the start loses no tick, because a QTimer fires only from the event loop
    // and not inside this function.
    connect(timer, &QTimer::timeout, this, &ExportRestoreCommonView::slotUpdateProgressBar);
}

// Each tick asks m_copyProgress for the next percentage and shows it. m_nLastProgress is not
// updated, so once the phase is over the core's reports are still compared with what the core
// itself last reported, not with the simulated value.
void ExportRestoreCommonView::slotUpdateProgressBar()
{
    const int p = m_copyProgress.Tick();
    ShowProgress(p);
    qCDebug(lcSalvoPages) << "copy phase shown at" << p << "percent";
}

void ExportRestoreCommonView::StopCopyProgress()
{
    // An end mark without a running phase changes nothing. The other callers of slotCloseTimer do
    // not test this first.
    if (m_copyProgress.IsRunning())
        slotCloseTimer();
}

// Every failure ends the copy phase, whatever the kind of restore: the
// failure page must not be followed by a timer still ticking behind it.
void ExportRestoreCommonView::slotCloseTimer()
{
    // Reached from a new progress page, from success, from failure and from the end of the copy
    // phase, often with no timer running. Stop and Reset of m_copyProgress must therefore accept
    // being called while idle.
    m_copyProgress.Stop();
    m_copyProgress.Reset();
}

// ---- navigation -----------------------------------------------------------

void ExportRestoreCommonView::slotBack()
{
    // Hidden before the signal goes out, so the receiver can show the previous page without this
    // one still in front. With neither flag set, as in the data export role, hiding is all that
    // happens.
    hide();
    if (m_bRestoreMode)
        emit signalRestoreModuleBack(m_eRestoreType);
    else if (m_bBackupExportMode)
        emit signal_BackUpExportModuleBack(m_eBackView);
}

// The flags are tested in the same order as in slotBack. In the first two roles the view stays on
// show, since Next may lead to another page of this same widget; the receiver decides. The stored
// type tells it which restore or page was left.
void ExportRestoreCommonView::slotNext()
{
    if (m_bRestoreMode) {
        emit signalRestoreModuleNext(m_eRestoreType);
    } else if (m_bBackupExportMode) {
        emit signal_BackUpExportModuleNext(m_eViewType);
    } else if (m_bExportDataMode) {
        hide();
        emit signal_ExportDataModuleNext(m_eExportDataType);
    }
}

// Both buttons are used with different captions on the home and success pages. The signal carries
// no page, so the receiver has to know which one is on show.
void ExportRestoreCommonView::slot_Button1Click()
{
    emit signal_Button1Click();
}

void ExportRestoreCommonView::slot_Button2Click()
{
    emit signal_Button2Click();
}

// Passes on the type stored by the last restore page setter, so the receiver knows which data to
// open.
void ExportRestoreCommonView::slotRestoreSuccessContinuePreviewData()
{
    emit signalRestoreSuccessContinuePreviewData(m_eRestoreType);
}

// ---- device panel ---------------------------------------------------------

void ExportRestoreCommonView::SetDeviceConnectText(const QString& text)
{
    ui->widget_iPhone->SetConnectText(text);
}

void ExportRestoreCommonView::SetDeviceConnectText(const QString& name, const QString& tail)
{
    ui->widget_iPhone->SetConnectText(name, tail);
}

// Writes the same line as SetDeviceConnectText, so connection and status texts replace each other
// and the last call wins.
void ExportRestoreCommonView::SetDeviceStatusText(const QString& text)
{
    ui->widget_iPhone->SetConnectText(text);
}

void ExportRestoreCommonView::HideDeviceCapacity()
{
    ui->widget_iPhone->HideCapacity();
}

// Has to be called after a page setter, since ResetLayout hides the capacity again.
void ExportRestoreCommonView::ShowDeviceCapacity()
{
    ui->widget_iPhone->ShowCapacity();
}

void ExportRestoreCommonView::SetDeviceUsedText(const QString& text)
{
    ui->widget_iPhone->SetUsedText(text);
}

void ExportRestoreCommonView::SetDeviceAvailableText(const QString& text)
{
    ui->widget_iPhone->SetAvailableText(text);
}

void ExportRestoreCommonView::SetDeviceUsedPercent(int percent)
{
    ui->widget_iPhone->SetUsedPercent(percent);
}

// Lasts only until the next page setter: ResetLayout brings the connection text back, while the
// capacity stays hidden unless it is shown again.
void ExportRestoreCommonView::HideDeviceInfo()
{
    ui->widget_iPhone->HideCapacity();
    ui->widget_iPhone->HideConnectText();
}

void ExportRestoreCommonView::PlayDeviceMovie(const QString& path)
{
    ui->widget_iPhone->PlayMovie(path);
}

void ExportRestoreCommonView::ReplayDeviceMovie(const QString& path)
{
    ui->widget_iPhone->ReplayMovie(path);
}

void ExportRestoreCommonView::StopDeviceMovie()
{
    ui->widget_iPhone->StopMovie();
}

// ---- other roles: small building blocks -----------------------------------

void ExportRestoreCommonView::SetProgressValue(int64U value)
{
    // Gives the bar its percent scale back in case it was left in the busy state, where the
    // maximum is 0 and a value has no meaning.
    ui->progressBar->setMaximum(100);
    // Limited to 100 while still in 64 bits and only then narrowed. The other way round,
    // 4294967297 would wrap to 1 and show an almost empty bar.
    ui->progressBar->setValue(int(qMin<int64U>(value, 100)));
    ui->label_ProgressValue->setText(QString::number(value) + QLatin1Char('%'));
}

void ExportRestoreCommonView::SetTitleText(const QString& text)
{
    ui->label_title->setText(text);
}

// Covers the three hint lines only; the note heading and the fourth line keep their state.
void ExportRestoreCommonView::HideHintLines()
{
    ui->label_text1->hide();
    ui->label_text2->hide();
    ui->label_text3->hide();
}

void ExportRestoreCommonView::HideProgressValue()
{
    ui->label_ProgressValue->hide();
}

void ExportRestoreCommonView::SetNextButtonText(const QString& text)
{
    ui->widget_bottom->SetNextText(text);
}

// Picks the bottom buttons by number: 0 for Back and Next, 1 for Back, 2 for Next. Any other
// number changes nothing.
void ExportRestoreCommonView::ShowBarButtons(int which)
{
    switch (which) {
    case 0:
        ui->widget_bottom->ShowBackAndNext();
        break;
    case 1:
        ui->widget_bottom->ShowBack();
        break;
    case 2:
        ui->widget_bottom->ShowNext();
        break;
    default:
        break;
    }
}

// Adds to what is already on show instead of starting from ResetLayout, so the caller must reset
// or set the page before. It is the hint block plus the link line, and SetNoteTexts supplies the
// texts.
void ExportRestoreCommonView::ShowNoteBlock()
{
    ui->widget_bottom->ShowBack();
    ui->widget_bottom->ShowNext();
    ShowWidgets({ui->label_title, ui->label_note, ui->label_text1, ui->label_text2, ui->label_text3, ui->label_link1});
}

void ExportRestoreCommonView::SetNoteTexts(const QString& title, const QString& text1, const QString& text2,
                                           const QString& text3, const QString& link1)
{
    SetTitleAndHints(title, text1, text2, text3);
    ui->label_link1->setText(link1);
}

// Also works on top of the current layout. The percent label is not part of this block; a page
// that wants the number has to have it shown already.
void ExportRestoreCommonView::ShowProgressBlock()
{
    ui->widget_bottom->ShowBack();
    ui->widget_bottom->ShowNext();
    ShowWidgets({ui->label_title, ui->label_subTitle, ui->progressBar});
}

// Companion of ShowProgressBlock: sets the texts and puts the bar back to its start, so that a new
// run does not open with the value of the last one.
void ExportRestoreCommonView::SetProgressTitles(const QString& title, const QString& subtitle)
{
    ui->label_title->setText(title);
    ui->label_subTitle->setText(subtitle);
    ui->progressBar->setValue(0);
}

void ExportRestoreCommonView::SetResultTitles(const QString& title, const QString& subtitle,
                                              const QString& nextText)
{
    ui->label_title->setText(title);
    ui->label_subTitle->setText(subtitle);
    ui->widget_bottom->SetNextText(nextText);
}

// Like ShowNoteBlock but without the link line, and likewise without a reset. SetHintTexts fills
// these labels.
void ExportRestoreCommonView::ShowHintBlock()
{
    ui->widget_bottom->ShowBack();
    ui->widget_bottom->ShowNext();
    ShowWidgets({ui->label_title, ui->label_note, ui->label_text1, ui->label_text2, ui->label_text3});
}

// Serves the general hint pages and, through SetFailTexts, the restore failure page, so a change
// here shows up in both.
void ExportRestoreCommonView::SetHintTexts(const QString& title, const QString& text1, const QString& text2,
                                           const QString& text3, const QString& nextText)
{
    SetTitleAndHints(title, text1, text2, text3);
    ui->widget_bottom->SetNextText(nextText);
}

// Fills two items more than the other writers: the fourth line and the link. SetRestoreHomePage,
// which shows both, gets its texts written here.
void ExportRestoreCommonView::SetHomeTexts(const QString& title, const QString& text1, const QString& text2,
                                           const QString& text3, const QString& text4, const QString& linkText)
{
    SetTitleAndHints(title, text1, text2, text3);
    ui->label_text4->setText(text4);
    ui->pushButton_link->setText(linkText);
}

// ---- other roles: backup pages --------------------------------------------

void ExportRestoreCommonView::SetBackupHome(ViewType view, const QString& title, const QString& hint1,
                                            const QString& hint2, const QString& hint3, const QString& button1,
                                            const QString& button2, const QString& picture)
{
    ResetLayout();
    // slotNext sends this value, so it must be stored for each backup page; otherwise Next would
    // report the page shown before.
    m_eViewType = view;
    ShowWidgets({ui->label_title, ui->label_text1, ui->label_text2, ui->label_text3, ui->pushButton_Button1,
                 ui->pushButton_Button2});
    ui->widget_bottom->ShowBackAndNext();
    ui->widget_bottom->SetNextText(tr("Back Up"));
    // Shared body of the four backup home pages, which differ only in view value, texts and
    // picture. A fifth kind of backup needs just another short caller, with the picture given
    // relative to the skin's image folder.
    SetTitleAndHints(title, hint1, hint2, hint3);
    ui->pushButton_Button1->setText(button1);
    ui->pushButton_Button2->setText(button2);
    ui->widget_iPhone->SetImage(ImagePath(picture));
}

void ExportRestoreCommonView::SetFullBackupHomePage()
{
    SetBackupHome(VIEW_FULL_BACKUP_HOME, tr("Make a full backup of your device."),
                  tr("1. This operation will back up all the data and settings on your device."),
                  tr("2. Please don't disconnect your device during the the process."),
                  tr("3. You can view, export, or restore the backup after the process is finished."),
                  tr("View and Export Previous Backup >>"), tr("Restore Previous Backup to iOS Device >>"),
                  QStringLiteral("/BackupExport/FullBackUp.png"));
}

void ExportRestoreCommonView::SetWeChatBackupHomePage()
{
    SetBackupHome(VIEW_WECHAT_BACKUP_HOME, tr("Back up WeChat data on your iOS device."),
                  tr("1. This operation will back up all messages and attachments on WeChat."),
                  tr("2. Please don't disconnect your device during the process."),
                  tr("3. You can view, export or restore the backup after the process is finished."),
                  tr("View and Export Previous WeChat Backup >>"),
                  tr("Restore Previous WeChat Backup to iOS Device >>"),
                  QStringLiteral("/BackupExport/WeChatBackUp.png"));
}

void ExportRestoreCommonView::SetWhatsAppBackupHomePage()
{
    SetBackupHome(VIEW_WHATSAPP_BACKUP_HOME, tr("Back up WhatsApp data on your iOS device."),
                  tr("1. This operation will back up all messages and attachments on WhatsApp."),
                  tr("2. Please don't disconnect your device during the process."),
                  tr("3. You can view, export or restore the backup after the process is finished."),
                  tr("View and Export Previous WhatsApp Backup >>"),
                  tr("Restore Previous WhatsApp Backup to iOS Device >>"),
                  QStringLiteral("/BackupExport/WhatsAppBackUp.png"));
}

void ExportRestoreCommonView::SetMessagesBackupHomePage()
{
    SetBackupHome(VIEW_MESSAGES_BACKUP_HOME, tr("Back up messages on your iOS device."),
                  tr("1. This operation will back up all messages and attachments."),
                  tr("2. Please don't disconnect your device during the process."),
                  tr("3. You can view, export or restore the backup after the process is finished."),
                  tr("View and Export Previous Messages Backup >>"),
                  tr("Restore Previous Messages Backup to iOS Device >>"),
                  QStringLiteral("/BackupExport/MsgBackUp.png"));
}

// Common to the four kinds of backup. It sets up the layout and the animation but not the
// percentage, which arrives through SetProgressValue while the backup runs.
void ExportRestoreCommonView::SetBackupProgress(ViewType view, const QString& title)
{
    ResetLayout();
    m_eViewType = view;
    ShowWidgets({ui->label_title, ui->label_subTitle, ui->progressBar, ui->label_ProgressValue});
    ui->label_title->setText(title);
    ui->label_subTitle->setText(tr("Please don't disconnect your device during the process."));
    ui->widget_iPhone->PlayMovie(ImagePath(QStringLiteral("GIF/DefaultProgress.gif")));
}

void ExportRestoreCommonView::SetFullBackupProgressPage()
{
    SetBackupProgress(VIEW_FULL_BACKUP_PROGRESS, tr("Backing up the data and settings on your device..."));
}

void ExportRestoreCommonView::SetWeChatBackupProgressPage()
{
    SetBackupProgress(VIEW_WECHAT_BACKUP_PROGRESS, tr("Backing up WeChat data on your device..."));
}

void ExportRestoreCommonView::SetWhatsAppBackupProgressPage()
{
    SetBackupProgress(VIEW_WHATSAPP_BACKUP_PROGRESS, tr("Backing up WhatsApp data on your device..."));
}

void ExportRestoreCommonView::SetMessagesBackupProgressPage()
{
    SetBackupProgress(VIEW_MESSAGES_BACKUP_PROGRESS, tr("Backing up Messages on your device..."));
}

// Common to the four kinds of backup. The two buttons lead on to viewing or restoring the new
// backup, and Done goes through slotNext with the view stored here.
void ExportRestoreCommonView::SetBackupSuccess(ViewType view, const QString& title, const QString& subtitle,
                                               const QString& button1, const QString& button2)
{
    ResetLayout();
    m_eViewType = view;
    ShowWidgets({ui->label_title, ui->label_subTitle, ui->pushButton_Button1, ui->pushButton_Button2});
    ui->label_title->setText(title);
    ui->label_subTitle->setText(subtitle);
    ui->pushButton_Button1->setText(button1);
    ui->pushButton_Button2->setText(button2);
    ui->widget_iPhone->SetImage(ImagePath(QStringLiteral("/Application/Success.png")));
    ui->widget_bottom->ShowNext();
    ui->widget_bottom->SetNextText(tr("Done"));
    // Comes after ResetLayout, which has just shown the stop button. This applies to the full
    // backup only; the other views keep the button.
    if (view == VIEW_FULL_BACKUP_SUCCESS)
        ui->btn_stop->hide();
}

void ExportRestoreCommonView::SetFullBackupSuccessPage()
{
    SetBackupSuccess(VIEW_FULL_BACKUP_SUCCESS, tr("The device has been backed up successfully."),
                     tr("You can view and export data in the backup on your computer, or restore the backup to your iOS devices."),
                     tr("View and Export Backup >>"), tr("Restore Backup to iOS Device >>"));
}

void ExportRestoreCommonView::SetWeChatBackupSuccessPage()
{
    SetBackupSuccess(VIEW_WECHAT_BACKUP_SUCCESS, tr("WeChat data has been backed up successfully."),
                     tr("You can view and export WeChat messages and attachments in the backup on your computer, or restore the backup to your iOS devices."),
                     tr("View and Export WeChat Backup >>"), tr("Restore WeChat Backup to iOS Device >>"));
}

void ExportRestoreCommonView::SetWhatsAppBackupSuccessPage()
{
    SetBackupSuccess(VIEW_WHATSAPP_BACKUP_SUCCESS, tr("WhatsApp data has been backed up successfully."),
                     tr("You can view and export WhatsApp messages and attachments in the backup on your computer, or restore the backup to your iOS devices."),
                     tr("View and Export WhatsApp Backup >>"), tr("Restore WhatsApp Backup to iOS Device >>"));
}

void ExportRestoreCommonView::SetMessagesBackupSuccessPage()
{
    SetBackupSuccess(VIEW_MESSAGES_BACKUP_SUCCESS, tr("Messages have been backed up successfully."),
                     tr("You can view and export messages and attachments in the backup on your computer, or restore the backup to your iOS devices."),
                     tr("View and Export Messages Backup >>"), tr("Restore Messages Backup to iOS Device >>"));
}

// One set of texts for the four kinds of backup; only the stored view differs, and it tells the
// receiver of Next what to try again.
void ExportRestoreCommonView::SetBackupFail(ViewType view)
{
    ResetLayout();
    m_eViewType = view;
    // The progress page leaves an animation running on the device panel and ResetLayout does not
    // end it, so it is stopped before the failure picture is set.
    ui->widget_iPhone->StopMovie();
    ui->widget_iPhone->SetImage(ImagePath(QStringLiteral("/Application/Faild.png")));
    ShowWidgets({ui->label_title, ui->label_text1, ui->label_text2, ui->label_text3});
    ui->label_title->setText(tr("Failed to back up. Please retry."));
    ui->label_text1->setText(tr("1. Please check the connection between your device and the computer."));
    ui->label_text2->setText(tr("2. Please check whether your device can be recognized by iTunes."));
    ui->label_text3->setText(tr("3. Please check whether there is enough free space on the disk where the program is installed. If not, please clean the disk."));
    ui->widget_bottom->SetNextText(tr("Try Again"));
    ui->widget_bottom->ShowNext();
    if (view == VIEW_FULL_BACKUP_FAIL)
        ui->btn_stop->hide();
}

void ExportRestoreCommonView::SetFullBackupFailPage()
{
    SetBackupFail(VIEW_FULL_BACKUP_FAIL);
}

void ExportRestoreCommonView::SetWeChatBackupFailPage()
{
    SetBackupFail(VIEW_WECHAT_BACKUP_FAIL);
}

void ExportRestoreCommonView::SetWhatsAppBackupFailPage()
{
    SetBackupFail(VIEW_WHATSAPP_BACKUP_FAIL);
}

void ExportRestoreCommonView::SetMessagesBackupFailPage()
{
    SetBackupFail(VIEW_MESSAGES_BACKUP_FAIL);
}

// ---- other roles: export, extraction, cancelling, restore home ------------

void ExportRestoreCommonView::SetExportSuccessPage()
{
    ResetLayout();
    m_eViewType = VIEW_EXPORT_SUCCESS;
    ui->label_title->setText(tr("The data has been exported successfully."));
    ui->label_subTitle->setText(tr("You can easily view and use the data on your computer."));
    // Lets the subtitle break over several lines. The setting belongs to the label, so it stays on
    // for the pages that follow.
    ui->label_subTitle->setWordWrap(true);
    ui->pushButton_Button1->setText(tr("Continue Previewing Data >>>"));
    ui->pushButton_Button2->setText(tr("View the Exported Data >>>"));
    ShowWidgets({ui->label_title, ui->label_subTitle, ui->pushButton_Button1, ui->pushButton_Button2});
    ui->btn_stop->hide();
    ui->widget_iPhone->SetImage(ImagePath(QStringLiteral("/Application/Success.png")));
    // Set on the view itself, and Qt style sheets pass on to child widgets, so the white
    // background reaches the labels and buttons as well.
    setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    ui->widget_bottom->ShowNext();
    ui->widget_bottom->SetNextText(tr("Done"));
}

// Shows the percentage with the bar but sets no value; SetProgressValue supplies it as the
// extraction moves on.
void ExportRestoreCommonView::SetExtractingPage()
{
    ResetLayout();
    ui->label_title->show();
    ui->progressBar->show();
    ui->label_ProgressValue->show();
    ui->label_title->setText(tr("Extracting data from the backup to your computer. Please wait…"));
}

void ExportRestoreCommonView::SetExtractSuccessPage()
{
    ResetLayout();
    ui->label_title->setText(tr("The data has been extracted successfully."));
    ui->label_subTitle->setText(tr("You can easily view and use the data on your computer."));
    ui->label_subTitle->setWordWrap(true);
    ShowWidgets({ui->label_title, ui->label_subTitle, ui->pushButton_Button1, ui->pushButton_Button2});
    ui->pushButton_Button1->setText(tr("Continue Previewing Data >>"));
    ui->pushButton_Button2->setText(tr("View the Extracted Data >>"));
    ui->widget_iPhone->SetImage(ImagePath(QStringLiteral("/Application/Success.png")));
    setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    ui->widget_bottom->ShowNext();
    ui->widget_bottom->SetNextText(tr("Done"));
    ui->widget_bottom->HideNext();
    ui->btn_stop->hide();
}

// Shown over a running backup: a busy bar while the backup winds down.
void ExportRestoreCommonView::SetBackupCancelingPage()
{
    ResetLayout();
    ui->label_title->show();
    ui->progressBar->show();
    ui->label_title->setText(tr("Canceling the process of backup. Please kindly wait..."));
    ui->label_subTitle->clear();
    ui->btn_stop->hide();
    // With minimum and maximum both 0, QProgressBar shows a moving busy indicator, which fits a
    // wait of unknown length. This must come after ResetLayout, which sets the maximum to 100, and
    // it ends with the next ResetLayout or SetProgressValue.
    ui->progressBar->setMaximum(0);
}

// Start page of a restore. Widgets and type are set first for whatever type is passed, then one
// table row supplies the texts and picture that differ between the types.
void ExportRestoreCommonView::SetRestoreHomePage(RestoreType type)
{
    ResetLayout();
    ui->widget_bottom->ShowBack();
    ui->widget_bottom->ShowNext();
    ShowWidgets({ui->label_title, ui->label_note, ui->label_text1, ui->label_text2, ui->label_text3,
                 ui->label_text4, ui->pushButton_link});
    // Overrides the hidden state from ResetLayout, so the used and free space can be seen before a
    // restore begins.
    ui->widget_iPhone->ShowCapacity();
    m_eRestoreType = type;
    ui->widget_bottom->SetNextText(tr("Next"));

    // One row per restore type, found by using the type as index, so the row order must match the
    // enum values and the first must be 0. Hints 2 and 4 are the same for all types and therefore
    // not in the table. QT_TR_NOOP only marks the strings for translation; tr() looks them up on
    // each call, so the static table follows a change of language.
    struct HomeTexts { const char* title; const char* hint1; const char* hint3; const char* link; const char* picture; };
    static const HomeTexts kHomes[] = {
        {QT_TR_NOOP("Restore the full backup to iOS device."),
         QT_TR_NOOP("1. All the existing data and settings on your device will be overwritten during the process."),
         QT_TR_NOOP("3. You cannot preview data during the process."),
         QT_TR_NOOP("Back Up All Data and Settings on iOS Device >>"), "Salvo/homeFullRestore.png"},
        {QT_TR_NOOP("Restore partial backup to your iOS device."),
         QT_TR_NOOP("1. The corresponding data type on your device will be overwritten."),
         QT_TR_NOOP("3. You can preview data before restoring."),
         QT_TR_NOOP("Back Up Data on Your iOS Device >>"), "Salvo/homePartialRestore.png"},
        {QT_TR_NOOP("Restore WeChat data to your iOS device."),
         QT_TR_NOOP("1. The existing WeChat data on your device will be overwritten."),
         QT_TR_NOOP("3. You can preview WeChat data before restoring."),
         QT_TR_NOOP("Back Up WeChat Data on iOS Device >>"), "Salvo/homeWeChatRestore.png"},
        {QT_TR_NOOP("Restore WhatsApp data to your iOS device."),
         QT_TR_NOOP("1. The existing WhatsApp data on your device will be overwritten."),
         QT_TR_NOOP("3. You can preview WhatsApp data before restoring."),
         QT_TR_NOOP("Back Up WhatsApp Data on iOS Device >>"), "Salvo/homeWhatsAppRestore.png"},
        {QT_TR_NOOP("Restore messages to your iOS device."),
         QT_TR_NOOP("1. The existing messages on your device will be overwritten."),
         QT_TR_NOOP("3. You can preview messages before restoring."),
         QT_TR_NOOP("Back Up Messages on iOS Device >>"), "Salvo/homeMessageRestore.png"},
        {QT_TR_NOOP("Restore iCloud backup to iOS device."),
         QT_TR_NOOP("1. The corresponding data type on your device will be overwritten."),
         QT_TR_NOOP("3. You can preview data before restoring."),
         QT_TR_NOOP("Restore iCloud backup to iOS device >>"), "Salvo/homeiCloudRestore.png"},
    };
    // Guards the table access: the bounds are the first and the last row. Other types leave with
    // the common layout and a Next button, but without new texts or a picture. A row added at the
    // end needs the upper bound raised with it.
    if (type < RESTORE_FULL_BACKUP || type > RESTORE_ICLOUD_LOCAL)
        return;
    const HomeTexts& home = kHomes[type];
    SetHomeTexts(tr(home.title), tr(home.hint1), tr("2. Please don't disconnect your device during the process."),
                 tr(home.hint3), tr("4. Your device will restart after the process."), tr(home.link));
    ui->widget_iPhone->SetImage(ImagePath(QLatin1String(home.picture)));
    // Replaces the caption Next set above, which the other types keep.
    if (type == RESTORE_FULL_BACKUP)
        ui->widget_bottom->SetNextText(tr("Restore"));
    // Must follow the ShowWidgets call above, which shows the link for each type; the link text of
    // that row is written but not seen.
    if (type == RESTORE_ICLOUD_LOCAL)
        ui->pushButton_link->hide();
}
