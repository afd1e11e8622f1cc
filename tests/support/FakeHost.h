#ifndef FAKEHOST_H
#define FAKEHOST_H

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <mutex>

#include "IModuleList.h"
#include "IModuleManager.h"
#include "SModuleData.h"
#include "contract/VelmoraWindow.h"

class ICoreDataManager;
class QBoxLayout;
class QWidget;

// A window that keeps the numbers of the messages it receives, from any thread.
class RecordingWindow : public VelmoraWindow
{
public:
    ~RecordingWindow() override;
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;
    QList<quint64> messages() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QList<quint64> m_messages;
};

// The host side of the module record: its manager, its module list and its
// main window, which records what the module sends it.
class FakeModuleHost : public IModuleManager, public IModuleList
{
public:
    virtual ~FakeModuleHost() = default;
    RecordingWindow mainWindow;
    QList<QWidget*> unregistered;
    // Runs inside UnregisterModule, as a host that reacts at once would.
    std::function<void(QWidget*)> onUnregister;

    // A sibling module in the host's list.
    SModuleData& addModule(const QString& name, VelmoraWindow* window);
    // The record the host hands to LoadModuleWindow.
    SModuleData moduleRecord(ICoreDataManager* core, QBoxLayout* layout);

    void UnregisterModule(QWidget* pWindow) override
    {
        unregistered << pWindow;
        if (onUnregister)
            onUnregister(pWindow);
    }
    quint64 GetModuleCount() override { return m_modules.size(); }
    SModuleData* GetModule(quint64 nIndex) override { return nIndex < m_modules.size() ? &m_modules[nIndex] : nullptr; }

private:
    std::deque<SModuleData> m_modules;
};

#endif // FAKEHOST_H
