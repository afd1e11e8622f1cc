#ifndef CCALLBACKGETRESTOREBACKUP_H
#define CCALLBACKGETRESTOREBACKUP_H

#include "contract/ICallBackConnectITunes.h"

class CCallBackLink;

// Enumeration of the restore sources (kind 2).
// Called by the core from any thread; posts the event through the link to
// the frame's events on the frame's thread; the link drops it once closed.
class CCallBackGetRestoreBackup : public ICallBackConnectITunes
{
public:
    CCallBackGetRestoreBackup(CCallBackLink* pLink, int nKind);
    void CallBackConnectITunes(int eType, quint64 nValue) override;
    virtual ~CCallBackGetRestoreBackup() = default;

    CCallBackGetRestoreBackup(const CCallBackGetRestoreBackup&) = delete;
    CCallBackGetRestoreBackup& operator=(const CCallBackGetRestoreBackup&) = delete;

private:
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKGETRESTOREBACKUP_H
