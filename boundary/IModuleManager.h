#ifndef IMODULEMANAGER_H
#define IMODULEMANAGER_H

class QWidget;

// The host's module manager. The module only withdraws its window from it.
class IModuleManager
{
public:
    virtual void UnregisterModule(QWidget* pWindow) = 0;
protected:
    ~IModuleManager() = default;
};

#endif // IMODULEMANAGER_H
