#ifndef CCALLBACKLISTENIPHONE_H
#define CCALLBACKLISTENIPHONE_H

#include "contract/ICallBackConnectIPhone.h"

class CCallBackLink;

// Device plug, unplug, connection start and trust events.
// Called by the core from any thread; posts the event through the link to
// the frame's events on the frame's thread; the link drops it once closed.
class CCallBackListeniPhone : public ICallBackConnectIPhone
{
public:
    explicit CCallBackListeniPhone(CCallBackLink* pLink);
    void CallBackConnectIPhone(int eType, quint64 nValue) override;
    virtual ~CCallBackListeniPhone() = default;

    CCallBackListeniPhone(const CCallBackListeniPhone&) = delete;
    CCallBackListeniPhone& operator=(const CCallBackListeniPhone&) = delete;

private:
    CCallBackLink* const m_pLink;
};

#endif // CCALLBACKLISTENIPHONE_H
