#ifndef ICLOUDFLOW_H
#define ICLOUDFLOW_H

#include <QObject>
#include <vector>

#include "RestoreType.h"
#include "RestoreUnderWay.h"

class CCallBackBackupData;
class CCallBackConnectiCloud;
class FileTypeSelectView;
class ICoreDataEntry;
class ICoreDataExtractor;
class LoginICould;
class RestoreBackupListView;
class SalvoFrame;
class iCloudDownloadView;

// The iCloud road: sign-in, the account's backups, the data types and the
// download; the scan of the downloaded backup is the scan flow's.
class ICloudFlow : public QObject
{
    Q_OBJECT

public:
    // Reads the restore under way, writes only its own share of it.
    ICloudFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::ICloud& own, QObject* parent);

    void CallBackLoginICloud(int eType, quint64 nValue);
    void CallBackBackupICloud(int eType, quint64 nValue, quint64 nValue2);

signals:
    void signaliCloudLoginSucceed();
    void signalGetICloudInformation(int eType);
    void signaliCloudLoginFailed();
    void signaliCloudLoginPasswordError();
    void signaliCloudLoginNetworkError();
    void signalICloudTwoStepVerification();
    void signaliCloudDownloadProgress(qulonglong nTotal);
    void signalICloudDownloadFinished();
    // To the other flows, through the window.
    void backupListWanted(bool isReturn);
    void downloadedBackupScanWanted();

public slots:
    void slotLoginICloudView();
    void slotCheckICloudLogin();
    void slotICloudLoginSucceed();
    void slotICloudTwoStepVerificationTip();
    void slotICloudListView(bool isDowndownReturn);
    void slotGetICloudList(int eType);
    void slotChooseDownloadICloudId(int nId);
    void slotChooseiCloudDownloadType(int nId, bool isBack);
    void slotICloudDownload(int nId);
    void slotStopICloudDownload(int nId);
    void slotCheckDownloadType(int nId);
    void slotICloudDownloadFinished();
    // Back from the scan of a downloaded backup to its data types.
    void ReturnToDownloadTypes();

private:
    SalvoFrame& m_frame;
    const RestoreUnderWay& m_underWay;
    RestoreUnderWay::ICloud& m_own;

    LoginICould* m_pLoginICloudView = nullptr;
    RestoreBackupListView* m_pICloudBackupListView = nullptr;
    FileTypeSelectView* m_pICloudFileTypeSelectView = nullptr;
    iCloudDownloadView* m_pICloudDownloadView = nullptr;

    CCallBackConnectiCloud* m_pICloudCallBack = nullptr;
    CCallBackBackupData* m_pDownloadCallBack = nullptr;

    std::vector<ICoreDataEntry*> m_iCloudBackups;
    int m_nICloudId = 0;
    // The download page waits: a download was asked for and has neither
    // ended nor been stopped (it may never have started).
    bool m_bICloudDownloadRunning = false;
    // The downloader started for it; null when the core had none.
    ICoreDataExtractor* m_pICloudDownloader = nullptr;
};

#endif // ICLOUDFLOW_H
