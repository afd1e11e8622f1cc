#ifndef CCALLBACKRESTOREBACKUP_H
#define CCALLBACKRESTOREBACKUP_H

#include "contract/ICallBackRestore.h"

class CCallBackLink;

// Restore events of a device (kind 1), a local backup (2) or an iCloud backup (4).
// Called by the core from any thread; posts the event through the link to
// the frame's events on the frame's thread; the link drops it once closed.
class CCallBackRestoreBackup : public ICallBackRestore
{
public:
    CCallBackRestoreBackup(CCallBackLink* pLink, int nKind);
    void CallBackRestore(int eType, quint64 nProgress) override;
    virtual ~CCallBackRestoreBackup() = default;

    CCallBackRestoreBackup(const CCallBackRestoreBackup&) = delete;
    CCallBackRestoreBackup& operator=(const CCallBackRestoreBackup&) = delete;

private:
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKRESTOREBACKUP_H
