#ifndef SMODULEDATA_H
#define SMODULEDATA_H

#include <QString>

class IModuleManager;
class IModuleList;
class ICoreDataManager;
class QBoxLayout;
class VelmoraWindow;

// The host's record of one loaded module. Copies are member-wise: the
// strings of a copy hold their own share of the text, so a copy that goes
// away never releases what the host still uses.
class SModuleData
{
public:
    SModuleData() = default;
    SModuleData(const SModuleData&) = default;
    SModuleData& operator=(const SModuleData&) = default;
    virtual ~SModuleData() = default;

    IModuleManager* m_pModuleManager = nullptr;   // non-null: running inside the host
    IModuleList* m_pModuleList = nullptr;
    ICoreDataManager* m_pCoreData = nullptr;
    void* m_pReserved1 = nullptr;
    QBoxLayout* m_pLayout = nullptr;              // where the module window joins; may be null
    void* m_pReserved2 = nullptr;
    VelmoraWindow* m_pWindow = nullptr;           // window of the module this record describes
    QString m_strReserved1;
    QString m_strModuleName;                      // "BackupExport" is the host's backup module
    QString m_strReserved2;
    void* m_hMainWindow = nullptr;                // target of every message for the host
};

#endif // SMODULEDATA_H
