/*
 * Styles the indicator through a style sheet built once, when the box is created, so a later
 * change of the skin folder does not reach existing boxes.
 */
#include "VLCheckBox.h"

#include "CSkin.h"
#include "VLStyleSheet.h"

VLCheckBox::VLCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    SetIndicatorImages();
}

void VLCheckBox::SetIndicatorImages()
{
    const QString folder = g_skin.GetImagePath();
    const QString unchecked = StyleSheetUrl(folder + QStringLiteral("Application/checkbox_Unchecked.png"));
    const QString checked = StyleSheetUrl(folder + QStringLiteral("Application/checkbox_Checked.png"));
    const QString partial = StyleSheetUrl(folder + QStringLiteral("Application/checkbox_PartiallyChecked.png"));
    // Each rule fills its own %1 before the parts are joined, so a percent sign in one path cannot
    // catch a later argument. setStyleSheet replaces the whole sheet, so setting another one drops
    // these pictures.
    setStyleSheet(QStringLiteral("QCheckBox::indicator:unchecked {image: %1;}").arg(unchecked)
                  + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: %1;}").arg(unchecked)
                  + QStringLiteral("QCheckBox::indicator:checked {image: %1;}").arg(checked)
                  + QStringLiteral("QCheckBox::indicator:checked:hover {image: %1;}").arg(checked)
                  + QStringLiteral("QCheckBox::indicator:indeterminate {image: %1;}").arg(partial)
                  + QStringLiteral("QCheckBox::indicator:indeterminate:hover {image: %1;}").arg(partial));
}
