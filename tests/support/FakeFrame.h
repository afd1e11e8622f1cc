#ifndef FAKEFRAME_H
#define FAKEFRAME_H

// A plain page host in place of the module window, for one flow on its own:
// it shows pages one at a time, runs the window's boxes through the modal
// seam, posts core events to its own events and records what the flow tells
// the host.

#include <QList>
#include <QWidget>

#include "FrameEvents.h"
#include "SalvoFrame.h"

class QVBoxLayout;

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
    void PlacePage(QWidget* page) override;
    void ShowPage(QWidget* page) override;
    void SwitchPage(QWidget* page) override;
    QWidget* GetCurrentPage() const override { return m_pCurrentPage; }
    void ForgetPage(QWidget* page) override;
    void TellHost(int messageType) override { hostMessages << messageType; }
    void TellBackupModule(int messageType) override { backupModuleMessages << messageType; }
    void SendPreviewMessage(quint64 nMessage) override { previewMessages << nMessage; }
    StepOrigin BeginStep() override;
    int RunWindowBox(const QString& text, int buttons, QPointer<VLMessageBox>* openBox = nullptr) override;
    VLMessageBox* NewWindowBox(const QString& text, int buttons) override;
    int RunBox(VLMessageBox* box, QPointer<VLMessageBox>* openBox = nullptr) override;
    QString WindowBoxTitle() const override;

protected:
    CCallBackLink* CallBackLink() const override { return m_pLink; }

private:
    ICoreDataManager* m_pCore;
    FrameEvents m_events;
    CCallBackLink* m_pLink;
    QVBoxLayout* m_pLayout;
    QWidget* m_pCurrentPage = nullptr;
};

#endif // FAKEFRAME_H
