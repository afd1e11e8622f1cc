#include "VelmoraWindow.h"

VelmoraWindow::VelmoraWindow()
{
    m_hHandle = this;
}

VelmoraWindow::~VelmoraWindow() = default;

void* VelmoraWindow::GetHandle() { return m_hHandle; }
void VelmoraWindow::SetParentHandle(void* hParent) { m_hParent = hParent; }
void* VelmoraWindow::GetParentHandle() { return m_hParent; }
void VelmoraWindow::SetWidgetLayout(void* pLayout, void* pWidget) { m_pLayout = pLayout; m_pWidget = pWidget; }
void* VelmoraWindow::GetDerivedClass() { return m_pWidget; }
void VelmoraWindow::UnregisterHandle() {}

extern "C" int KVTSendMessage(void*, quint64, quint64, quint64) { return 0; }
