#ifndef VLREDPACKETBACKGROUND_H
#define VLREDPACKETBACKGROUND_H

#include <QString>
#include <QWidget>

// Paints one picture stretched over the whole widget: the card behind a red
// packet or transfer and the background of a bubble's content.
class VLRedPacketBackground : public QWidget
{
    Q_OBJECT
public:
    explicit VLRedPacketBackground(QWidget* parent = nullptr);

    // Shows at the next paint; no repaint is asked for here.
    void SetBackground(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strBackgroundPath;
};

#endif // VLREDPACKETBACKGROUND_H
