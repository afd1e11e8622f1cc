#ifndef VLOVERLAPLABEL_H
#define VLOVERLAPLABEL_H

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui { class VLOverlapLabel; }

class QMovie;

// An avatar place of two stacked labels, a still picture and an animated
// one; exactly one of them shows.
class VLOverlapLabel : public QWidget
{
    Q_OBJECT
public:
    explicit VLOverlapLabel(QWidget* parent = nullptr);
    ~VLOverlapLabel() override;

    // Shows the picture unscaled and drops any running animation.
    void SetPixmap(QPixmap pixmap);
    // Plays the animation of the file, replacing any earlier one.
    void SetMovie(QString path);

private:
    void DropMovie();

    std::unique_ptr<Ui::VLOverlapLabel> ui;
    QMovie* m_pMovie = nullptr;
};

#endif // VLOVERLAPLABEL_H
