#ifndef SCANFLOW_H
#define SCANFLOW_H

#include <QObject>
#include <QPointer>
#include <QVector>

#include "RestoreType.h"
#include "RestoreUnderWay.h"
#include "SScanRequest.h"

class CBackupThread;
class CCallBackBackupData;
class CCallBackScanData;
class FileTypeSelectView;
class ICoreDataEntry;
class IDataScanResult;
class SalvoFrame;

// The scan: the data-type page, the scan request, extraction and scan by
// the core, the scan page's end, and the release of the core's result.
class ScanFlow : public QObject
{
    Q_OBJECT

public:
    // Reads the restore under way, writes only its own share of it.
    ScanFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::Scan& own, QObject* parent);

    void CallBackBackupITunes(int eType, quint64 nValue, quint64 nValue2);
    void CallBackScanITunes(int eType, quint64 nValue);
    void CallBackScanICloud(int eType, quint64 nValue);

    // The scan page for these data types, and their scan.
    void ScanChosenTypes(RestoreType eType, const QVector<FileTypeItem>& types);
    // The scan page of a downloaded iCloud backup, and its scan.
    void ScanDownloadedBackup();
    void CloseScanResultView();
    void StopScanTimeEstimates();

signals:
    void signalBackupFinished();
    void signalScanFinished();
    void Signal_ScanIng(qulonglong nAppType);
    void signalScanICloudFinished();
    // To the other flows, through the window.
    void restoreModeWanted(RestoreType eType);
    void iCloudTypesWanted();
    void scanResultNext(int nType);

public slots:
    void slotFileTypeSelectShow(RestoreType eType, bool isBack);
    void slotFileTypeSelectNext(RestoreType eType);
    void slotScanResultShow(RestoreType eType);
    void slotBackupFinished();
    void slotScanFinished();
    void Slot_ScanIng(qulonglong nAppType);
    void slotScanResultBack(int nType);
    void slotScanResultBackView(int nType);
    void slotUpdateScanTime(int nScanTime);
    void slotScanICloudFinished();
    void ReleaseUnusedScanResults();

private:
    void BuildScanRequest();
    void StartScan();
    void StartICloudScan();
    // The scan ended: the flow finishes it, then the page learns.
    void AnnounceScanFinished();
    // The scan end: the host is told, and a result finishes the page.
    void FinishScan(IDataScanResult* result);
    // A scan the core cannot run; hostBusy: the host was told it began.
    void EndScanWithoutResult(bool hostBusy);
    void StartScanTimeEstimate(const QString& folder);

    SalvoFrame& m_frame;
    const RestoreUnderWay& m_underWay;
    RestoreUnderWay::Scan& m_own;

    FileTypeSelectView* m_pFileTypeSelectView = nullptr;
    SScanRequest m_scanRequest;
    IDataScanResult* m_pScanResult = nullptr;

    CCallBackBackupData* m_pExtractCallBack = nullptr;
    CCallBackScanData* m_pScanCallBack = nullptr;
    CCallBackScanData* m_pICloudScanCallBack = nullptr;

    // The backup whose scan runs now or ended last (local or downloaded).
    ICoreDataEntry* m_pScannedBackup = nullptr;
    // Only the estimator of the latest scan reports.
    QPointer<CBackupThread> m_pScanTimeThread;
    bool m_bScanRunning = false;
    // The page was closed during a scan: its result goes once the scan ends.
    bool m_bReleaseAtScanEnd = false;
    // Scan results whose page is gone, released once nothing uses them.
    QVector<IDataScanResult*> m_scanResultsToRelease;
    // Closed scan pages not yet destroyed: their viewers may still read.
    int m_nClosedScanPages = 0;
};

#endif // SCANFLOW_H
