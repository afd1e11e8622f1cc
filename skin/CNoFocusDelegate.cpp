/*
 * Forwards painting to QStyledItemDelegate, replacing only the style option with what WithoutFocus
 * returns for it.
 */
#include "CNoFocusDelegate.h"

#include "VLNoFocusDelegate.h"

CNoFocusDelegate::CNoFocusDelegate() = default;
CNoFocusDelegate::~CNoFocusDelegate() = default;

void CNoFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, WithoutFocus(option), index);
}
