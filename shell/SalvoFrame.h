#ifndef SALVOFRAME_H
#define SALVOFRAME_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include "CCallBackLink.h"

class FrameEvents;
class ICoreDataManager;
class VLMessageBox;

// What a controller flow may ask of the window it runs in: the page switch,
// the window's modal boxes, the core, the core's events, the host and the
// backup modules. The window implements it; besides it a flow sees of the
// window only the restore under way (RestoreUnderWay). The step origin and
// the modal boxes are the same for every frame and are made here.
class SalvoFrame
{
public:
    virtual ~SalvoFrame() = default;

    // The parent of every page, box and dialog of the wizard.
    virtual QWidget* FrameWidget() = 0;
    virtual bool IsFrameHidden() const = 0;
    virtual ICoreDataManager* Core() const = 0;
    // The core's events, on the frame's thread; each flow connects to its own.
    virtual FrameEvents& Events() = 0;

    // A new page joins the window's layout; ShowPage switches to it and shows it.
    virtual void PlacePage(QWidget* page) = 0;
    virtual void ShowPage(QWidget* page) = 0;
    virtual void SwitchPage(QWidget* page) = 0;
    virtual QWidget* GetCurrentPage() const = 0;
    // A page that goes away stops being the current one.
    virtual void ForgetPage(QWidget* page) = 0;
    // The page exists and is not hidden.
    static bool IsShown(const QWidget* page) { return page != nullptr && !page->isHidden(); }

    // To the host's main window, to the backup modules, and the preview messages.
    virtual void TellHost(int messageType) = 0;
    virtual void TellBackupModule(int messageType) = 0;
    virtual void SendPreviewMessage(quint64 nMessage) = 0;

    // The page a step began on. After a modal run the step goes on only if
    // the window still exists and is shown and that page is still current.
    struct StepOrigin
    {
        QPointer<QWidget> window;
        QPointer<QWidget> page;
        bool hadPage = false;
        const SalvoFrame* frame = nullptr;
    };
    StepOrigin BeginStep();
    // Static: the window, and with it the flow asking, may have gone.
    static bool IsStepCurrent(const StepOrigin& origin)
    {
        // The window first: if it went, nothing of it may be read.
        if (origin.window == nullptr || origin.window->isHidden())
            return false;
        if (origin.hadPage && origin.page == nullptr)
            return false;
        return origin.frame->GetCurrentPage() == origin.page.data();
    }

    // A modal box of the window; answers its result, 0 when the window went
    // away meanwhile. With openBox set, the box is held there while it runs.
    int RunWindowBox(const QString& text, int buttons, QPointer<VLMessageBox>* openBox = nullptr);
    VLMessageBox* NewWindowBox(const QString& text, int buttons);
    static int RunBox(VLMessageBox* box, QPointer<VLMessageBox>* openBox = nullptr);
    // The title of the window's boxes and dialogs: the product title.
    static QString WindowBoxTitle();

    // A callback object for the core, posting to the frame's events and
    // kept alive by the frame's link for the life of the process.
    template <class CallBack, class... Args>
    CallBack* KeepCallBack(Args... args)
    {
        CCallBackLink* link = CallBackLink();
        return link->Keep(new CallBack(link, args...));
    }

protected:
    virtual CCallBackLink* CallBackLink() const = 0;
};

#endif // SALVOFRAME_H
