#ifndef CCALLBACKGETRESTOREBACKUP_H
#define CCALLBACKGETRESTOREBACKUP_H

#include "contract/ICallBackConnectITunes.h"

class CCallBackLink;
class SalvoMainWindow;

// Enumeration of the restore sources (kind 2).
// Called by the core from any thread; hands the event to the window's
// handler on the window's thread, and drops it once the window is gone.
class CCallBackGetRestoreBackup : public ICallBackConnectITunes
{
public:
    CCallBackGetRestoreBackup(SalvoMainWindow* pMainWindow, int nKind);
    void CallBackConnectITunes(int eType, quint64 nValue) override;
    virtual ~CCallBackGetRestoreBackup() = default;

    CCallBackGetRestoreBackup(const CCallBackGetRestoreBackup&) = delete;
    CCallBackGetRestoreBackup& operator=(const CCallBackGetRestoreBackup&) = delete;

private:
    SalvoMainWindow* const m_pMainWindow;
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKGETRESTOREBACKUP_H
