/*
 * Clears one state bit on a copy of the style option, then lets QStyledItemDelegate paint as
 * usual.
 */
#include "VLNoFocusDelegate.h"

VLNoFocusDelegate::VLNoFocusDelegate() = default;

void VLNoFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, WithoutFocus(option), index);
}

QStyleOptionViewItem WithoutFocus(const QStyleOptionViewItem& option)
{
    QStyleOptionViewItem copy(option);
    // The other bits stay, so selected and disabled items keep their look.
    copy.state &= ~QStyle::State_HasFocus;
    return copy;
}
