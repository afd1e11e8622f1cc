/*
 * Hands painting to QStyledItemDelegate with the option WithoutFocus returns, leaving painter and
 * index unchanged.
 */
#include "NoFocusDelegate.h"

#include "VLNoFocusDelegate.h"

NoFocusDelegate::NoFocusDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void NoFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, WithoutFocus(option), index);
}
