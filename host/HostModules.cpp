/*
 * Keeps the module records in a deque, whose push_back leaves existing elements in place, so
 * pointers from GetModule stay valid as modules are added; an index past the end gives null.
 */
#include "HostModules.h"

#include <QWidget>

HostModules::HostModules(QObject* parent)
    : QObject(parent)
{
}

SModuleData& HostModules::AddModule(const SModuleData& record)
{
    m_modules.push_back(record);
    return m_modules.back();
}

void HostModules::UnregisterModule(QWidget* pWindow)
{
    emit logLine(tr("Module window %1 unregistered").arg(pWindow ? pWindow->objectName() : QStringLiteral("(none)")));
}

quint64 HostModules::GetModuleCount()
{
    return m_modules.size();
}

SModuleData* HostModules::GetModule(quint64 nIndex)
{
    return nIndex < m_modules.size() ? &m_modules[nIndex] : nullptr;
}
