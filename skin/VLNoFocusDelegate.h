#ifndef VLNOFOCUSDELEGATE_H
#define VLNOFOCUSDELEGATE_H

#include <QStyledItemDelegate>

// Paints items without the focus frame.
class VLNoFocusDelegate : public QStyledItemDelegate
{
public:
    VLNoFocusDelegate();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The option without the has-focus state; shared by the kit's delegates.
QStyleOptionViewItem WithoutFocus(const QStyleOptionViewItem& option);

#endif // VLNOFOCUSDELEGATE_H
