/*
 * Plays the host around a module: a window that logs message numbers and a host that fills module
 * records. Both kinds of record carry the handle of mainWindow, so messages sent to it end up in
 * that log.
 */
#include "FakeHost.h"

RecordingWindow::~RecordingWindow()
{
    // Done in the destructor body, while the mutex and list that MessageCallBack uses still exist.
    UnregisterHandle();
}

void RecordingWindow::MessageCallBack(quint64 nMessage, quint64, quint64)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages << nMessage;
}

QList<quint64> RecordingWindow::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

void RecordingWindow::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}

SModuleData& FakeModuleHost::addModule(const QString& name, VelmoraWindow* window)
{
    // Appending to a deque keeps references to earlier elements valid, so the returned record can
    // be edited after more modules are added.
    m_modules.emplace_back();
    m_modules.back().m_strModuleName = name;
    m_modules.back().m_pWindow = window;
    m_modules.back().m_hMainWindow = mainWindow.GetHandle();
    return m_modules.back();
}

SModuleData FakeModuleHost::moduleRecord(ICoreDataManager* core, QBoxLayout* layout)
{
    SModuleData record;
    // The same object serves as both interfaces. The record is returned by value and not added to
    // m_modules, so GetModuleCount does not include it.
    record.m_pModuleManager = this;
    record.m_pModuleList = this;
    record.m_pCoreData = core;
    record.m_pLayout = layout;
    record.m_strModuleName = QStringLiteral("Salvo");
    record.m_strReserved1 = QStringLiteral("Restore");
    record.m_strReserved2 = QStringLiteral("restore.png");
    record.m_hMainWindow = mainWindow.GetHandle();
    return record;
}
