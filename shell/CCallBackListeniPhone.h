#ifndef CCALLBACKLISTENIPHONE_H
#define CCALLBACKLISTENIPHONE_H

#include "contract/ICallBackConnectIPhone.h"

class CCallBackLink;
class SalvoMainWindow;

// Device plug, unplug, connection start and trust events.
// Called by the core from any thread; hands the event to the window's
// handler on the window's thread, and drops it once the window is gone.
class CCallBackListeniPhone : public ICallBackConnectIPhone
{
public:
    explicit CCallBackListeniPhone(SalvoMainWindow* pMainWindow);
    void CallBackConnectIPhone(int eType, quint64 nValue) override;
    virtual ~CCallBackListeniPhone() = default;

    CCallBackListeniPhone(const CCallBackListeniPhone&) = delete;
    CCallBackListeniPhone& operator=(const CCallBackListeniPhone&) = delete;

private:
    SalvoMainWindow* const m_pMainWindow;
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKLISTENIPHONE_H
