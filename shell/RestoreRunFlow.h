#ifndef RESTORERUNFLOW_H
#define RESTORERUNFLOW_H

#include <QObject>
#include <QVector>
#include <memory>

#include "RestoreType.h"
#include "RestoreUnderWay.h"

struct AppRestoreRow;
class CCallBackRestoreBackup;
class ExportRestoreCommonView;
class ICallBackRestore;
class ICoreDataEntry;
class SalvoFrame;

namespace CONSOLE {
class CJurisdictionConsole;
class CProcessConsole;
}

// The restore run: the progress, success and failure pages and the hand-over
// of the restore to the core.
class RestoreRunFlow : public QObject
{
    Q_OBJECT

public:
    // Reads the restore under way, writes only its own share of it.
    RestoreRunFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::RestoreRun& own, QObject* parent);
    ~RestoreRunFlow() override;

    void CallBackRestoreIPhone(int eType, quint64 nProgress);
    void CallBackRestoreITunes(int eType, quint64 nProgress);
    void CallBackRestoreICloud(int eType, quint64 nProgress);

    void SetPageDeviceInformation(ExportRestoreCommonView* page, RestoreType eType);
    void AbortRestoreOnDisconnect();
    void SetConsoles(std::unique_ptr<CONSOLE::CJurisdictionConsole> jurisdiction,
                     std::unique_ptr<CONSOLE::CProcessConsole> process);

signals:
    void signalRestoreCallBack(int type, int nProgress);
    void signalBackupSize(int64U nBackSize);
    // To the other flows, through the window.
    void backupListWanted(bool isReturn);
    void scanPageWanted(RestoreType eType);
    void scanPageCloseWanted();
    void restoreEnded();

public slots:
    void slotRestoreProcessShow(RestoreType eType);
    void slotCheckRestoreProcessType(RestoreType eType);
    void slotRestoreSucceedShow(RestoreType eType);
    void slotRestoreFailedShow(RestoreType eType, int eErrorType);
    void slotRestoreFinished(RestoreType eType);
    void slotRestoreFailed(RestoreType eType);
    void slotContinuePreviewData(RestoreType eType);
    void slotJumpBackupDataModule(RestoreType eType);
    // The device came or went: the run's pages show it, and a restore under
    // way fails.
    void slotRefreshDeviceInformation(bool isConnect);

private:
    void StartFullRestore();
    void StartAppRestore(const AppRestoreRow& app);
    void StartPartialRestore();
    void StartICloudBackupRestore();
    void StartICloudDownloadRestore();
    void StartRestoreWithTypes(RestoreType eType);
    QVector<int> ScanPageRestoreTypes(ICoreDataEntry* pBackup);
    void StartRestore(ICoreDataEntry* pBackup, const QVector<int>& types, ICallBackRestore* pCallBack);
    void ForwardRestoreEvent(int type, int nProgress);

    SalvoFrame& m_frame;
    const RestoreUnderWay& m_underWay;
    RestoreUnderWay::RestoreRun& m_own;

    ExportRestoreCommonView* m_pRestoreProcessView = nullptr;
    ExportRestoreCommonView* m_pRestoreSucceedView = nullptr;
    ExportRestoreCommonView* m_pRestoreFailedView = nullptr;

    CCallBackRestoreBackup* m_pDeviceRestoreCallBack = nullptr;
    CCallBackRestoreBackup* m_pRestoreCallBack = nullptr;
    CCallBackRestoreBackup* m_pICloudRestoreCallBack = nullptr;

    // What ends the system's backup process when a device is lost during a
    // restore; made when first needed unless the window handed some in.
    std::unique_ptr<CONSOLE::CJurisdictionConsole> m_pJurisdictionConsole;
    std::unique_ptr<CONSOLE::CProcessConsole> m_pProcessConsole;
};

#endif // RESTORERUNFLOW_H
