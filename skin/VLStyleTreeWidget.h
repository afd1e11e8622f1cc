#ifndef VLSTYLETREEWIDGET_H
#define VLSTYLETREEWIDGET_H

#include <QTreeWidget>

// Tree whose vertical scroll bar has the kit's grey 10-px look.
class VLStyleTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit VLStyleTreeWidget(QWidget* parent = nullptr);
};

#endif // VLSTYLETREEWIDGET_H
