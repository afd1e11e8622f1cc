#ifndef HOSTMODULES_H
#define HOSTMODULES_H

#include <QObject>
#include <deque>

#include "IModuleList.h"
#include "IModuleManager.h"
#include "SModuleData.h"

// The demo host's module manager and its list of loaded modules.
class HostModules : public QObject, public IModuleManager, public IModuleList
{
    Q_OBJECT

public:
    explicit HostModules(QObject* parent = nullptr);
    virtual ~HostModules() = default;

    // Adds a module's record; the record stays at the same address.
    SModuleData& AddModule(const SModuleData& record);

    void UnregisterModule(QWidget* pWindow) override;
    quint64 GetModuleCount() override;
    SModuleData* GetModule(quint64 nIndex) override;

signals:
    void logLine(const QString& line);

private:
    std::deque<SModuleData> m_modules;
};

#endif // HOSTMODULES_H
