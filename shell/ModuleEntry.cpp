#include "ModuleEntry.h"

#include <new>

#include "SalvoMainWindow.h"

IModuleWindow* LoadModuleWindow(SModuleData* pData)
{
    auto* window = new (std::nothrow) SalvoMainWindow(nullptr);
    if (window == nullptr)
        return nullptr;
    window->InitModule(pData);
    return window;
}

void FreeModuleWindow(IModuleWindow* p)
{
    delete static_cast<SalvoMainWindow*>(p);
}
