/*
 * Keeps one page current in a fixed-size layout and runs message boxes that may vanish during
 * their modal loop. Pages are placed first, then shown or switched to. The current page is a plain
 * pointer, so ForgetPage has to come before that page is deleted.
 */
#include "FakeFrame.h"

#include <QVBoxLayout>

#include "CCallBackLink.h"
#include "ProductTitle.h"
#include "VLMessageBox.h"

FakeFrame::FakeFrame(ICoreDataManager* core)
    : m_pCore(core), m_pLink(CCallBackLink::Create(&m_events)), m_pLayout(new QVBoxLayout(this))
{
    // The window's size, so pages lay out as they do there.
    setFixedSize(950, 632);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
}

FakeFrame::~FakeFrame()
{
    // m_events is destroyed after this body, so the link lets go while its target still exists.
    m_pLink->Detach();
}

void FakeFrame::PlacePage(QWidget* page)
{
    page->setGeometry(rect());
    m_pLayout->addWidget(page);
}

void FakeFrame::ShowPage(QWidget* page)
{
    SwitchPage(page);
    page->show();
}

void FakeFrame::SwitchPage(QWidget* page)
{
    // Passing null hides the current page and leaves none.
    if (m_pCurrentPage != nullptr && m_pCurrentPage != page && !m_pCurrentPage->isHidden())
        m_pCurrentPage->hide();
    m_pCurrentPage = page;
}

void FakeFrame::ForgetPage(QWidget* page)
{
    if (m_pCurrentPage == page)
        m_pCurrentPage = nullptr;
}

SalvoFrame::StepOrigin FakeFrame::BeginStep()
{
    StepOrigin origin;
    origin.window = this;
    origin.page = m_pCurrentPage;
    origin.hadPage = m_pCurrentPage != nullptr;
    origin.frame = this;
    return origin;
}

int FakeFrame::RunWindowBox(const QString& text, int buttons, QPointer<VLMessageBox>* openBox)
{
    return RunBox(NewWindowBox(text, buttons), openBox);
}

VLMessageBox* FakeFrame::NewWindowBox(const QString& text, int buttons)
{
    return new VLMessageBox(text, WindowBoxTitle(), buttons, this);
}

int FakeFrame::RunBox(VLMessageBox* newBox, QPointer<VLMessageBox>* openBox)
{
    QPointer<VLMessageBox> box = newBox;
    // Set before exec, which blocks, so the caller can reach the box while it is open.
    if (openBox != nullptr)
        *openBox = box;
    box->exec();
    // The box was deleted while it ran, for instance with its parent, so there is no result to
    // read.
    if (box == nullptr)
        return 0;
    const int result = box->GetResult();
    delete box.data();
    return result;
}

QString FakeFrame::WindowBoxTitle() const
{
    return QLatin1String(PRODUCT_TITLE);
}
