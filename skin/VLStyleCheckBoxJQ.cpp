/*
 * Stores an id and flags for its owner and loads the check-box pictures on the first paint, so a
 * box that is never shown does not read them.
 */
#include "VLStyleCheckBoxJQ.h"

#include "CSkin.h"

VLStyleCheckBoxJQ::VLStyleCheckBoxJQ(QWidget* parent)
    : VLStyleCheckBox(parent)
{
}

void VLStyleCheckBoxJQ::SetItemId(qint64 id) { m_itemId = id; }
qint64 VLStyleCheckBoxJQ::GetItemId() { return m_itemId; }
void VLStyleCheckBoxJQ::SetCheckInitialized(bool initialized) { m_checkInitialized = initialized; }
bool VLStyleCheckBoxJQ::IsCheckInitialized() { return m_checkInitialized; }
// Kept as a value only: it neither disables the box nor changes its picture.
void VLStyleCheckBoxJQ::SetAvailable(bool available) { m_available = available; }
bool VLStyleCheckBoxJQ::IsAvailable() { return m_available; }

void VLStyleCheckBoxJQ::paintEvent(QPaintEvent*)
{
    if (m_picturesSet)
        return;
    const QString folder = g_skin.GetImagePath();
    const QString unchecked = folder + QStringLiteral("Application/checkbox_Unchecked.png");
    const QString partial = folder + QStringLiteral("Application/checkbox_PartiallyChecked.png");
    const QString checked = folder + QStringLiteral("Application/checkbox_Checked.png");
    // Hover repeats the normal pictures, so the pointer changes nothing visible. Pictures set
    // before the first paint are replaced here; later ones stay, because m_picturesSet stops a
    // second run.
    SetPixmaps(unchecked, partial, checked, unchecked, partial, checked,
               folder + QStringLiteral("Application/checkbox_Unchecked_disabled.png"));
    SetIconSize(QSize(24, 24));
    m_picturesSet = true;
}
