#ifndef VLSTYLEDIALOG_H
#define VLSTYLEDIALOG_H

#include <QDialog>

// Frameless translucent dialog that paints its own body and shadow.
class VLStyleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VLStyleDialog(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif // VLSTYLEDIALOG_H
