#ifndef CONNECTDEVICEPOP_H
#define CONNECTDEVICEPOP_H

#include "VLStyleDialog.h"

#include <memory>

namespace Ui { class ConnectDevicePop; }

class QMovie;

// Asks the user to connect a device; hidden from outside once one is usable.
class ConnectDevicePop : public VLStyleDialog
{
    Q_OBJECT

public:
    explicit ConnectDevicePop(QWidget* parent = nullptr);
    ~ConnectDevicePop() override;

    void Init();
    void SetTitle(const QString& title);
    void SetGif(const QString& path);

public slots:
    void closeWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::ConnectDevicePop> ui;
    QMovie* m_pMovie = nullptr;
};

#endif // CONNECTDEVICEPOP_H
