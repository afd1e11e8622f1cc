#ifndef RESTOREMODEFLOW_H
#define RESTOREMODEFLOW_H

#include <QObject>

#include "RestoreType.h"
#include "RestoreUnderWay.h"
#include "SalvoFrame.h"

class Full_ParticalRestoreView;

// The restore-mode page and the checks before every restore: device,
// iTunes backup encryption, iOS versions, one device.
class RestoreModeFlow : public QObject
{
    Q_OBJECT

public:
    // Reads the restore under way, writes only its own share of it.
    RestoreModeFlow(SalvoFrame& frame, const RestoreUnderWay& underWay, RestoreUnderWay::RestoreMode& own, QObject* parent);

    // The device part of the restore-mode page; only that page shows the device.
    void RefreshDeviceInformation(RestoreType eType);

signals:
    // To the other flows, through the window.
    void connectDeviceWanted();
    void restoreWanted(RestoreType eType);
    void fileTypesWanted(RestoreType eType, bool isBack);
    void chosenTypesScanWanted(RestoreType eType, const QVector<FileTypeItem>& types);
    void restoreModeBack(RestoreType eType);

public slots:
    void slotRestoreGuideShow(RestoreType eType);
    void slotRestoreGuideNextShow(RestoreType eType);
    void slotScanResultNext(int nType);
    // A device is being connected, or the current one changed.
    void ShowDeviceConnecting();
    void slotRefreshDeviceInformation();

private:
    void StartAppScan(RestoreType eType);
    // The device's iTunes backup encryption: passes when off, or once the
    // right password has been handed to the core.
    bool CheckBackupEncryption(const SalvoFrame::StepOrigin& origin);
    // A usable device (else the connect prompt), then its encryption.
    bool CheckDeviceAndEncryption(const SalvoFrame::StepOrigin& origin);
    // At most one usable device; else the box.
    bool CheckOneDevice();

    SalvoFrame& m_frame;
    const RestoreUnderWay& m_underWay;
    RestoreUnderWay::RestoreMode& m_own;

    Full_ParticalRestoreView* m_pRestoreGuideView = nullptr;
};

#endif // RESTOREMODEFLOW_H
