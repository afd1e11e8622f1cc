#ifndef EXPORTRESTORECOMMONVIEW_H
#define EXPORTRESTORECOMMONVIEW_H

#include <QWidget>

#include "contract/RestoreErrorType.h"
#include "RestoreType.h"
#include "SimulatedProgress.h"

#include <memory>

namespace Ui { class ExportRestoreCommonView; }

class QTimer;

// Page ids of the product's backup and export pages.
enum ViewType : int
{
    // Each backup family has four consecutive ids in the order home, progress, success, fail: the
    // WeChat family starts at 9, so its fail page is 9 + 3 = 12. Keep that order and the explicit
    // values when adding an id, as the number itself is what an int conversion passes on.
    VIEW_NONE = 0,
    VIEW_EXPORT_SUCCESS = 3,
    VIEW_FULL_BACKUP_HOME = 5,
    VIEW_FULL_BACKUP_PROGRESS = 6,
    VIEW_FULL_BACKUP_SUCCESS = 7,
    VIEW_FULL_BACKUP_FAIL = 8,
    VIEW_WECHAT_BACKUP_HOME = 9,
    VIEW_WECHAT_BACKUP_PROGRESS = 10,
    VIEW_WECHAT_BACKUP_SUCCESS = 11,
    VIEW_WECHAT_BACKUP_FAIL = 12,
    VIEW_WHATSAPP_BACKUP_HOME = 13,
    VIEW_WHATSAPP_BACKUP_PROGRESS = 14,
    VIEW_WHATSAPP_BACKUP_SUCCESS = 15,
    VIEW_WHATSAPP_BACKUP_FAIL = 16,
    VIEW_MESSAGES_BACKUP_HOME = 17,
    VIEW_MESSAGES_BACKUP_PROGRESS = 18,
    VIEW_MESSAGES_BACKUP_SUCCESS = 19,
    VIEW_MESSAGES_BACKUP_FAIL = 20
};

// Stored by the export-data role and handed back by Next; its values belong
// to the caller.
enum ExportDataType : int
{
    // With int fixed as the underlying type, a cast from any int is well defined, so a caller can
    // pass values that have no enumerator here.
    EXPORT_DATA_NONE = 0
};

// Makes both enums known to Qt's meta-type system, so their values can be stored in a QVariant.
// The macros need the complete types and have to stay at global scope, after the enums.
Q_DECLARE_METATYPE(ViewType)
Q_DECLARE_METATYPE(ExportDataType)

// Restore progress, success and failure page; the same form also serves the
// product's backup, export and extraction pages.
class ExportRestoreCommonView : public QWidget
{
    Q_OBJECT

public:
    explicit ExportRestoreCommonView(QWidget* parent = nullptr);
    // The first parameter is a bool in all three of these overloads, so the type of the second
    // argument alone selects the role. A plain int does not convert to ViewType or ExportDataType;
    // the caller has to pass the enum or cast to it.
    ExportRestoreCommonView(bool restoreMode, RestoreType type, QWidget* parent = nullptr);
    ExportRestoreCommonView(bool backupExportMode, ViewType backView, QWidget* parent = nullptr);
    ExportRestoreCommonView(bool exportDataMode, ExportDataType type, QWidget* parent = nullptr);
    // Has to be defined where Ui::ExportRestoreCommonView is complete, because the unique_ptr
    // deletes it; an inline default here would not compile for users of this header.
    ~ExportRestoreCommonView() override;

    // Restore role.
    void SetRestoreProgressPage(RestoreType type);
    void SetRestoreSuccessPage(RestoreType type);
    // The error code is a plain int here, in signalRestoreFailed, in FailTitle and in FailRestore,
    // so the compiler does not check that a value from the right enum is passed.
    void SetRestoreFailPage(RestoreType type, int eErrorType);
    // Starts as RESTORE_FULL_BACKUP, so that answer does not prove that a restore was ever set up.
    RestoreType GetRestoreType() const { return m_eRestoreType; }

    // Device panel.
    void SetDeviceConnectText(const QString& text);
    void SetDeviceConnectText(const QString& name, const QString& tail);
    void SetDeviceStatusText(const QString& text);
    void HideDeviceCapacity();
    void ShowDeviceCapacity();
    void SetDeviceUsedText(const QString& text);
    void SetDeviceAvailableText(const QString& text);
    void SetDeviceUsedPercent(int percent);
    void HideDeviceInfo();
    void PlayDeviceMovie(const QString& path);
    void ReplayDeviceMovie(const QString& path);
    void StopDeviceMovie();

    // Other roles.
    ViewType GetViewType() const { return m_eViewType; }
    // The home, progress, success and fail setters below cover four families, sixteen in all, and
    // match the ViewType ids 5 to 20 one for one. A new family needs both its four ids and its
    // four setters.
    void SetFullBackupHomePage();
    void SetWeChatBackupHomePage();
    void SetWhatsAppBackupHomePage();
    void SetMessagesBackupHomePage();
    void SetFullBackupProgressPage();
    void SetWeChatBackupProgressPage();
    void SetWhatsAppBackupProgressPage();
    void SetMessagesBackupProgressPage();
    void SetFullBackupSuccessPage();
    void SetWeChatBackupSuccessPage();
    void SetWhatsAppBackupSuccessPage();
    void SetMessagesBackupSuccessPage();
    void SetFullBackupFailPage();
    void SetWeChatBackupFailPage();
    void SetWhatsAppBackupFailPage();
    void SetMessagesBackupFailPage();
    void SetExportSuccessPage();
    // ViewType has no id for the extracting, extract-success, cancelling and restore-home pages,
    // so GetViewType cannot name them.
    void SetExtractingPage();
    void SetExtractSuccessPage();
    void SetBackupCancelingPage();
    void SetRestoreHomePage(RestoreType type);

    // Takes int64U, as signal_UpDataProgress does, while ShowProgress and m_nProgress use int; a
    // value handed from one side to the other has to fit an int.
    void SetProgressValue(int64U value);
    void SetTitleText(const QString& text);
    void HideHintLines();
    void HideProgressValue();
    void SetNextButtonText(const QString& text);
    void ShowBarButtons(int which);
    void ShowNoteBlock();
    void SetNoteTexts(const QString& title, const QString& text1, const QString& text2,
                      const QString& text3, const QString& link1);
    void ShowProgressBlock();
    void SetProgressTitles(const QString& title, const QString& subtitle);
    void SetResultTitles(const QString& title, const QString& subtitle, const QString& nextText);
    void ShowHintBlock();
    void SetHintTexts(const QString& title, const QString& text1, const QString& text2,
                      const QString& text3, const QString& nextText);
    void SetHomeTexts(const QString& title, const QString& text1, const QString& text2,
                      const QString& text3, const QString& text4, const QString& linkText);

signals:
    void signalBack(); // Never emitted: kept for callers that connect to it.
    void signalNext(); // Never emitted: kept for callers that connect to it.
    void signalStop();
    void signalRestoreModuleBack(RestoreType eType);
    void signalRestoreModuleNext(RestoreType eType);
    void signal_BackUpExportModuleBack(ViewType eType);
    void signal_BackUpExportModuleNext(ViewType eType);
    void signal_ExportDataModuleNext(ExportDataType eType);
    void signal_UpDataProgress(int64U); // Never emitted: kept for callers that connect to it.
    void signal_Button1Click();
    void signal_Button2Click();
    void signalRestoreBegin(); // Never emitted: kept for callers that connect to it.
    void signalRestoreIng(); // Never emitted: kept for callers that connect to it.
    void signalRestoreEnd(RestoreType eType);
    void signalRestoreFailed(RestoreType eType, int eErrorType);
    void signalRestoreFileIsIncomplete(); // Never emitted: kept for callers that connect to it.
    void signalRestoreIPhoneNotClose(); // Never emitted: kept for callers that connect to it.
    void signalRestoreNotEnoughSpace(); // Never emitted: kept for callers that connect to it.
    void signalRestoreNotTrust(); // Never emitted: kept for callers that connect to it.
    void signalRestoreFileOccupied(); // Never emitted: kept for callers that connect to it.
    void signalRestoreSuccessContinuePreviewData(RestoreType eType);

public slots:
    void slotBack();
    void slotNext();
    void slot_Button1Click();
    void slot_Button2Click();
    void slotRestoreCallBack(int type, int nProgress);
    void slotRestoreSuccessContinuePreviewData();
    void slotUpdateProgressBar();
    void slotRestoreBackupSize(int64U nBackupSize);
    void slotCloseTimer();

private:
    void Construct();
    void InitUi();
    void InitConnect();
    void ResetLayout();
    void HideRestoreStop();
    void SetProgressTexts(const QString& title, const QString& subtitle);
    void SetSuccessTexts(const QString& title, const QString& subtitle, const QString& link,
                         const QString& nextText);
    void SetFailTexts(const QString& title, const QString& text1, const QString& text2,
                      const QString& text3, const QString& nextText);
    void UpdateStageTitle();
    void SetTitleAndHints(const QString& title, const QString& text1, const QString& text2, const QString& text3);
    void ShowProgress(int value);
    QString FailTitle(int eErrorType, RestoreType type) const;
    // Gets the error code alone, unlike SetRestoreFailPage, so the restore type has to come from
    // the page's own state.
    void FailRestore(int eErrorType);

    void StartCopyProgress();
    void StopCopyProgress();

    // The view id is a parameter in these four helpers, which lets one body serve several
    // families. SetBackupFail takes nothing else, so whatever differs between the failure pages
    // has to follow from the id or from the page's state.
    void SetBackupHome(ViewType view, const QString& title, const QString& hint1,
                       const QString& hint2, const QString& hint3, const QString& button1,
                       const QString& button2, const QString& picture);
    void SetBackupProgress(ViewType view, const QString& title);
    void SetBackupSuccess(ViewType view, const QString& title, const QString& subtitle,
                          const QString& button1, const QString& button2);
    void SetBackupFail(ViewType view);
    QString ImagePath(const QString& name) const;

    // Owns only the object that holds the widget pointers. The widgets themselves are children of
    // the page and are deleted by the QWidget base destructor, after this member is already gone.
    std::unique_ptr<Ui::ExportRestoreCommonView> ui;

    // All three flags start false. GetRestoreType and GetViewType do not consult them, so neither
    // getter tells which role is active.
    bool m_bRestoreMode = false;
    bool m_bBackupExportMode = false;
    bool m_bExportDataMode = false;
    ViewType m_eBackView = VIEW_NONE;
    ExportDataType m_eExportDataType = EXPORT_DATA_NONE;
    RestoreType m_eRestoreType = RESTORE_FULL_BACKUP;
    ViewType m_eViewType = VIEW_NONE;
    int m_nProgress = 0;
    int m_nLastProgress = 0;
    int m_nStage = 0;
    // The simulated copy phase: its timer "copyTimer" and its pace.
    SimulatedProgress m_copyProgress{this, QStringLiteral("copyTimer")};
    // Has the same type as the argument of slotRestoreBackupSize, so a size can be kept without
    // narrowing.
    int64U m_nBackupSize = 0;
};

#endif // EXPORTRESTORECOMMONVIEW_H
