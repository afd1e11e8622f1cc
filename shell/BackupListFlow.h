#ifndef BACKUPLISTFLOW_H
#define BACKUPLISTFLOW_H

#include <QObject>
#include <vector>

#include "RestoreType.h"
#include "RestoreUnderWay.h"

class CCallBackGetRestoreBackup;
class ICoreDataEntry;
class RestoreBackupListView;
class RestoreFullBackupGuideView;
class SalvoFrame;

// The backup list: enumeration of the restore sources, the choice of a
// backup and the full/partial choice page.
class BackupListFlow : public QObject
{
    Q_OBJECT

public:
    // Reads the restore under way, writes only its own share of it.
    BackupListFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::Listing& own, QObject* parent);

    void RequestBackupList();
    void CallBackGetRestoreBackup(int eType, quint64 nValue);

signals:
    void signalGetBackupInformation(int eType);
    // To the other flows, through the window.
    void restoreModeWanted(RestoreType eType);
    void restoreModeRefreshWanted(RestoreType eType);
    void iCloudLoginWanted();

public slots:
    void slotGetRestoreBackupList(int eType);
    void slotRestoreBackupListShow(bool isReturn);
    void slotRestoreBackupListShow();
    void slotReturnRestoreBackupListView();
    void slotBackupListNext(int nId);
    void slotBackupEncrytedTip();
    void slotCheckRestoreType(RestoreType eType);
    void slotRestoreFullBackupGuideShow(RestoreType eType);
    void slotCheckRestoreGuideReturnType(RestoreType eType);

private:
    SalvoFrame& m_frame;
    const RestoreUnderWay& m_underWay;
    RestoreUnderWay::Listing& m_own;

    RestoreBackupListView* m_pBackupListView = nullptr;
    RestoreFullBackupGuideView* m_pFullBackupGuideView = nullptr;
    CCallBackGetRestoreBackup* m_pBackupListCallBack = nullptr;

    quint64 m_nEntryReadCount = 0;
    // The local backups listed, a row's id being its index here.
    std::vector<ICoreDataEntry*> m_localBackups;
};

#endif // BACKUPLISTFLOW_H
