#include "FakeFrame.h"

#include <QVBoxLayout>

#include "CCallBackLink.h"

FakeFrame::FakeFrame(ICoreDataManager* core) : m_pCore(core), m_pLink(CCallBackLink::Create(&m_events))
{
    // The window's size and layout, so pages lay out as they do there.
    setFixedSize(950, 632);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

FakeFrame::~FakeFrame()
{
    m_pLink->Detach();
}
