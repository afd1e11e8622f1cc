#include "FramePages.h"

#include <QLayout>
#include <QWidget>

void FramePages::Place(QWidget* page)
{
    page->setGeometry(m_frame.rect());
    m_frame.layout()->addWidget(page);
}

void FramePages::Show(QWidget* page)
{
    Switch(page);
    page->show();
}

void FramePages::Switch(QWidget* page)
{
    // Switching to the current page hides nothing; the caller shows it again.
    if (m_pCurrent != nullptr && m_pCurrent != page && !m_pCurrent->isHidden())
        m_pCurrent->hide();
    m_pCurrent = page;
}

void FramePages::Forget(QWidget* page)
{
    if (m_pCurrent == page)
        m_pCurrent = nullptr;
}
