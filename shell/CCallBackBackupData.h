#ifndef CCALLBACKBACKUPDATA_H
#define CCALLBACKBACKUPDATA_H

#include "contract/ICallBackBackup.h"

class CCallBackLink;

// Extraction (kind 2) and iCloud download (kind 4) events.
// Called by the core from any thread; posts the event through the link to
// the frame's events on the frame's thread; the link drops it once closed.
class CCallBackBackupData : public ICallBackBackup
{
public:
    CCallBackBackupData(CCallBackLink* pLink, int nKind);
    void CallBackBackup(int eType, quint64 nValue, quint64 nValue2) override;
    virtual ~CCallBackBackupData() = default;

    CCallBackBackupData(const CCallBackBackupData&) = delete;
    CCallBackBackupData& operator=(const CCallBackBackupData&) = delete;

private:
    const int m_nKind;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKBACKUPDATA_H
