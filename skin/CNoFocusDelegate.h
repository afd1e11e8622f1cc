#ifndef CNOFOCUSDELEGATE_H
#define CNOFOCUSDELEGATE_H

#include <QStyledItemDelegate>

#include "SalvoExport.h"

// Exported item delegate that paints items without the focus frame.
class SALVO_EXPORT CNoFocusDelegate : public QStyledItemDelegate
{
public:
    CNoFocusDelegate();
    ~CNoFocusDelegate() override;

protected:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // CNOFOCUSDELEGATE_H
