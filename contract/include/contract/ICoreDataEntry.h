#ifndef ICOREDATAENTRY_H
#define ICOREDATAENTRY_H

#include <QString>
#include <QtGlobal>

class IDataScanResult;
class ICoreDataScanner;
class ICoreDataRestorer;

// What an entry is (GetKind); the callback objects take the same kinds.
namespace EntryKind {
constexpr int Device = 1;
constexpr int LocalBackup = 2;
constexpr int OtherLocalBackup = 3;
constexpr int ICloudBackup = 4;
} // namespace EntryKind

// The state of a device entry (GetState) in which it can be restored to.
namespace EntryState {
constexpr int Usable = 0;
} // namespace EntryState

// One connected device or one backup. Entries are owned by the core and stay valid while the module runs.
class ICoreDataEntry
{
public:
    // An EntryKind.
    virtual int GetKind() = 0;
    // A device is usable only in EntryState::Usable.
    virtual int GetState() = 0;
    virtual int GetBackupType() = 0;
    virtual const QString& GetPath() = 0;
    virtual const QString& GetSerialNumber() = 0;
    virtual const QString& GetName() = 0;
    virtual const QString& GetVersion() = 0;
    // ISO form with "T" and "Z".
    virtual const QString& GetDate() = 0;
    // For a device: its iTunes backups are encrypted.
    virtual bool IsEncrypted() = 0;
    virtual const QString& GetProductType() = 0;
    virtual quint64 GetSize() = 0;
    virtual quint64 GetTotalCapacity() = 0;
    virtual quint64 GetFreeCapacity() = 0;
    virtual IDataScanResult* GetScanResult() = 0;
    virtual ICoreDataScanner* GetScanner() = 0;
    // A backup's ICoreDataExtractor (an iCloud backup's downloader), or a
    // device's ICoreDataPasswordSetter; null when there is none.
    virtual void* GetExtractor() = 0;
    virtual ICoreDataRestorer* GetRestorer() = 0;
protected:
    ~ICoreDataEntry() = default;
};

#endif // ICOREDATAENTRY_H
