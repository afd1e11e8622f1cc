#ifndef LABDATA_H
#define LABDATA_H

#include "contract/ICallBackConnectICloud.h"
#include "contract/ICoreDataEntry.h"
#include "SecretDigest.h"

#include <QJsonArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

// What a lab file describes, checked and ready for the simulated core.
// Passwords are held only as digests.

// One category of scan data: an application entry with its record count, or
// a media entry with its file count.
struct LabScanItem
{
    int nType = 0;          // SE_ApplicationType
    quint64 nCount = 0;
    quint64 nCalls = 0;     // Viber entries only: their call history
    QJsonArray samples;     // application entries: explicit contents of the first records
};

// A restore outcome: 0 succeeds, any other value is the failure code sent.
struct LabRestoreOutcome
{
    bool bSet = false;
    int nCode = 0;
    bool bReportAs73 = false;   // send RestoreEvent::Failed carrying the code instead of the code itself
};

struct LabBackup
{
    int nKind = EntryKind::LocalBackup;   // LocalBackup or OtherLocalBackup; ICloudBackup in an account
    int nBackupType = 0;        // SE_BackupType
    QString strName;
    QString strProductType;
    QString strVersion;
    QString strDate;
    QString strSerial;
    QString strPath;            // absolute, resolved against the lab file's folder
    bool bEncrypted = false;
    quint64 nSize = 0;
    QVector<LabScanItem> apps;
    QVector<LabScanItem> media;
    LabRestoreOutcome restore;
    int nExtractMs = 1500;
    int nScanMs = 3500;
    int nDownloadMs = 8000;
};

struct LabDevice
{
    QString strSerial;
    QString strName;
    QString strProductType;
    QString strVersion;
    quint64 nTotalCapacity = 0;
    quint64 nFreeCapacity = 0;
    bool bTrusted = true;
    bool bPlugged = false;
    bool bBackupsEncrypted = false;
    SecretDigest backupPassword;
    LabRestoreOutcome restore;
    int nConnectMs = 600;
    int nRestoreMs = 10000;
};

struct LabAccount
{
    QString strAppleId;
    SecretDigest password;
    int nOutcome = ICloudEvent::SignedIn;   // the ICloudEvent that answers a sign-in
    int nSignInMs = 1500;
    QVector<LabBackup> backups;
};

struct LabData
{
    QString strLabDir;
    int nEnumerationMs = 1200;
    QVector<LabDevice> devices;
    QVector<LabBackup> backups;
    QVector<LabAccount> accounts;
};

#endif // LABDATA_H
