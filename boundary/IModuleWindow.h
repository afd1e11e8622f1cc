#ifndef IMODULEWINDOW_H
#define IMODULEWINDOW_H

class SMessageData;

// What the host holds of a loaded module.
class IModuleWindow
{
public:
    // Fallback for every message the module does not handle itself; answers 0.
    virtual int HandleModuleMessage(SMessageData* pData) = 0;
    virtual void* GetModuleHandle() = 0;
protected:
    ~IModuleWindow() = default;
};

#endif // IMODULEWINDOW_H
