#ifndef VELMORAWINDOW_H
#define VELMORAWINDOW_H

#include <QtGlobal>

// Window base of the core library. Each window gets a unique handle that
// addresses it in KVTSendMessage; the handle is registered at construction
// and withdrawn at destruction, so a message to a window that is gone (or
// going) is dropped. Handles are never reused.
class VelmoraWindow
{
public:
    VelmoraWindow();
    virtual ~VelmoraWindow();

    virtual void* GetHandle();
    virtual void SetParentHandle(void* hParent);
    virtual void* GetParentHandle();
    virtual void SetWidgetLayout(void* pLayout, void* pWidget);
    virtual void* GetDerivedClass();
    virtual void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) = 0;

    VelmoraWindow(const VelmoraWindow&) = delete;
    VelmoraWindow& operator=(const VelmoraWindow&) = delete;

protected:
    // Withdraws the handle and waits for deliveries in flight on other
    // threads (a delivery on the calling thread itself, as when a handler
    // destroys its own window, is not waited for). A subclass whose
    // MessageCallBack touches its own members calls this first thing in its
    // destructor, so no worker thread reaches a half-destroyed window.
    // Calling it again does nothing.
    void UnregisterHandle();

private:
    void* m_hHandle = nullptr;
    void* m_hParent = nullptr;
    void* m_pLayout = nullptr;
    void* m_pWidget = nullptr;
};

// Delivers the message to MessageCallBack of the window whose handle is
// hTarget, on the calling thread. Returns 0 when the handle is unknown or
// its window is being destroyed, 1 once delivered.
extern "C" int KVTSendMessage(void* hTarget, quint64 nMessage, quint64 wParam, quint64 lParam);

#endif // VELMORAWINDOW_H
