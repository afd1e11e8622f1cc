#ifndef CCALLBACKRESTOREBACKUP_H
#define CCALLBACKRESTOREBACKUP_H

#include "contract/ICallBackRestore.h"

class CCallBackLink;
class SalvoMainWindow;

// Restore events of a device (kind 1), a local backup (2) or an iCloud backup (4).
// Called by the core from any thread; hands the event to the window's
// handler on the window's thread, and drops it once the window is gone.
class CCallBackRestoreBackup : public ICallBackRestore
{
public:
    CCallBackRestoreBackup(SalvoMainWindow* pMainWindow, int nKind);
    void CallBackRestore(int eType, quint64 nProgress) override;
    virtual ~CCallBackRestoreBackup() = default;

    CCallBackRestoreBackup(const CCallBackRestoreBackup&) = delete;
    CCallBackRestoreBackup& operator=(const CCallBackRestoreBackup&) = delete;

private:
    SalvoMainWindow* const m_pMainWindow;
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKRESTOREBACKUP_H
