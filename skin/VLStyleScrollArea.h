#ifndef VLSTYLESCROLLAREA_H
#define VLSTYLESCROLLAREA_H

#include <QScrollArea>

// Scroll area that reports how far its content has been scrolled in total.
class VLStyleScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VLStyleScrollArea(QWidget* parent = nullptr);

signals:
    void signalScrollPoint(int x, int y);

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    int m_scrollX = 0;
    int m_scrollY = 0;
};

#endif // VLSTYLESCROLLAREA_H
