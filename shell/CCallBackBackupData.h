#ifndef CCALLBACKBACKUPDATA_H
#define CCALLBACKBACKUPDATA_H

#include "contract/ICallBackBackup.h"

class CCallBackLink;
class SalvoMainWindow;

// Extraction (kind 2) and iCloud download (kind 4) events.
// Called by the core from any thread; hands the event to the window's
// handler on the window's thread, and drops it once the window is gone.
class CCallBackBackupData : public ICallBackBackup
{
public:
    CCallBackBackupData(SalvoMainWindow* pMainWindow, int nKind);
    void CallBackBackup(int eType, quint64 nValue, quint64 nValue2) override;
    virtual ~CCallBackBackupData() = default;

    CCallBackBackupData(const CCallBackBackupData&) = delete;
    CCallBackBackupData& operator=(const CCallBackBackupData&) = delete;

private:
    SalvoMainWindow* const m_pMainWindow;
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKBACKUPDATA_H
