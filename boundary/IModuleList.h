#ifndef IMODULELIST_H
#define IMODULELIST_H

#include <QtGlobal>

class SModuleData;

// The host's list of loaded modules.
class IModuleList
{
public:
    virtual quint64 GetModuleCount() = 0;
    // The record of module nIndex (0-based); null past the end.
    virtual SModuleData* GetModule(quint64 nIndex) = 0;
protected:
    ~IModuleList() = default;
};

#endif // IMODULELIST_H
