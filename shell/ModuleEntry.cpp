#include "ModuleEntry.h"

#include <new>

#include "CCallBackLink.h"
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
    auto* window = static_cast<SalvoMainWindow*>(p);
    if (window == nullptr)
        return;
    // What the core reported before the unload still reaches the window, in
    // order; what it reports from here on is dropped.
    window->CallBackLink()->Close();
    delete window;
}
