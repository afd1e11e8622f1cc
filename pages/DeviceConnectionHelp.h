#ifndef DEVICECONNECTIONHELP_H
#define DEVICECONNECTIONHELP_H

#include <QDialog>
#include <QPoint>

#include <memory>

namespace Ui { class DeviceConnectionHelp; }

// What to do when a device is connected but not recognised. The blue title
// bar drags the dialog.
class DeviceConnectionHelp : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceConnectionHelp(QWidget* parent = nullptr);
    ~DeviceConnectionHelp() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::DeviceConnectionHelp> ui;
    // Each dialog drags on its own.
    bool m_bPressed = false;
    QPoint m_pressOffset;
};

// Shows the help dialog modally over the active window and deletes it after.
void ShowDeviceConnectionHelp();

#endif // DEVICECONNECTIONHELP_H
