#ifndef VLSTYLETABLEWIDGET_H
#define VLSTYLETABLEWIDGET_H

#include <QTableWidget>

// Table with the kit's header, grid, selection and slim grey scroll bars.
class VLStyleTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit VLStyleTableWidget(QWidget* parent = nullptr);
};

#endif // VLSTYLETABLEWIDGET_H
