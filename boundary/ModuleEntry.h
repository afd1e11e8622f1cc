#ifndef MODULEENTRY_H
#define MODULEENTRY_H

class IModuleWindow;
class SModuleData;

#include <QtGlobal>

// The module's two entry points, looked up by name by the host.
extern "C" {
// Creates the module window, hidden and without a page, and joins the host's
// layout; null when the window cannot be created.
Q_DECL_EXPORT IModuleWindow* LoadModuleWindow(SModuleData* pData);
// Destroys the window behind p; null does nothing.
Q_DECL_EXPORT void FreeModuleWindow(IModuleWindow* p);
}

typedef IModuleWindow* (*LoadModuleWindowFunction)(SModuleData*);
typedef void (*FreeModuleWindowFunction)(IModuleWindow*);

#endif // MODULEENTRY_H
