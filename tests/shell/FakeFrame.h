#ifndef FAKEFRAME_H
#define FAKEFRAME_H

// A plain page host in place of the module window, for one flow on its own:
// it shows pages one at a time as the window does, posts core events to its
// own events and records what the flow tells the host.

#include <QList>
#include <QWidget>

#include "FrameEvents.h"
#include "FramePages.h"
#include "SalvoFrame.h"

class FakeFrame : public QWidget, public SalvoFrame
{
public:
    explicit FakeFrame(ICoreDataManager* core = nullptr);
    ~FakeFrame() override;

    // What the flow told the host's main window and the backup modules, and
    // the preview messages it sent.
    QList<int> hostMessages;
    QList<int> backupModuleMessages;
    QList<quint64> previewMessages;

    // SalvoFrame
    QWidget* FrameWidget() override { return this; }
    bool IsFrameHidden() const override { return isHidden(); }
    ICoreDataManager* Core() const override { return m_pCore; }
    FrameEvents& Events() override { return m_events; }
    void PlacePage(QWidget* page) override { m_pages.Place(page); }
    void ShowPage(QWidget* page) override { m_pages.Show(page); }
    void SwitchPage(QWidget* page) override { m_pages.Switch(page); }
    QWidget* GetCurrentPage() const override { return m_pages.Current(); }
    void ForgetPage(QWidget* page) override { m_pages.Forget(page); }
    void TellHost(int messageType) override { hostMessages << messageType; }
    void TellBackupModule(int messageType) override { backupModuleMessages << messageType; }
    void SendPreviewMessage(quint64 nMessage) override { previewMessages << nMessage; }

protected:
    CCallBackLink* CallBackLink() const override { return m_pLink; }

private:
    ICoreDataManager* m_pCore;
    FrameEvents m_events;
    CCallBackLink* m_pLink;
    FramePages m_pages{*this};
};

#endif // FAKEFRAME_H
