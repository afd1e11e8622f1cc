#include "SalvoFrame.h"

#include "ProductTitle.h"
#include "VLMessageBox.h"

SalvoFrame::StepOrigin SalvoFrame::BeginStep()
{
    QWidget* page = GetCurrentPage();
    StepOrigin origin;
    origin.window = FrameWidget();
    origin.page = page;
    origin.hadPage = page != nullptr;
    origin.frame = this;
    return origin;
}

int SalvoFrame::RunWindowBox(const QString& text, int buttons, QPointer<VLMessageBox>* openBox)
{
    return RunBox(NewWindowBox(text, buttons), openBox);
}

VLMessageBox* SalvoFrame::NewWindowBox(const QString& text, int buttons)
{
    // On the heap: the window may be destroyed during the modal run, and
    // with it the box, its child.
    return new VLMessageBox(text, WindowBoxTitle(), buttons, FrameWidget());
}

int SalvoFrame::RunBox(VLMessageBox* newBox, QPointer<VLMessageBox>* openBox)
{
    QPointer<VLMessageBox> box = newBox;
    if (openBox != nullptr)
        *openBox = box;
    box->exec();
    if (box == nullptr)
        return 0;
    const int result = box->GetResult();
    delete box.data();
    return result;
}

QString SalvoFrame::WindowBoxTitle()
{
    return QLatin1String(PRODUCT_TITLE);
}
