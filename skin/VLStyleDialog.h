#ifndef VLSTYLEDIALOG_H
#define VLSTYLEDIALOG_H

#include <QDialog>

// Frameless dialog that paints its own body and frame (DrawDialogShadow.h);
// a form built on it fits its content with FitDialogContent.
class VLStyleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VLStyleDialog(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif // VLSTYLEDIALOG_H
