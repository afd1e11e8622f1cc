#ifndef FRAMEPAGES_H
#define FRAMEPAGES_H

class QWidget;

// The wizard pages of a frame: children in the frame's layout, shown one at
// a time. The window keeps its pages in one, and so may any other frame.
class FramePages
{
public:
    explicit FramePages(QWidget& frame) : m_frame(frame) {}

    // A new page joins the frame's layout at the frame's size.
    void Place(QWidget* page);
    void Show(QWidget* page);
    void Switch(QWidget* page);
    QWidget* Current() const { return m_pCurrent; }
    // A page that goes away stops being the current one.
    void Forget(QWidget* page);

private:
    QWidget& m_frame;
    QWidget* m_pCurrent = nullptr;
};

#endif // FRAMEPAGES_H
