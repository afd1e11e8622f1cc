#ifndef ICALLBACKBACKUP_H
#define ICALLBACKBACKUP_H

#include <QtGlobal>

// The events of CallBackBackup (eType); nValue carries the amount.
namespace BackupEvent {
constexpr int Started = 25;
constexpr int Progress = 26;
constexpr int Finished = 27;
} // namespace BackupEvent

// Extraction and iCloud download progress and completion. Called by the core from any thread.
class ICallBackBackup
{
public:
    virtual void CallBackBackup(int eType, quint64 nValue, quint64 nValue2) = 0;
protected:
    ~ICallBackBackup() = default;
};

#endif // ICALLBACKBACKUP_H
