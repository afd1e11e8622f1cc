#ifndef CMESSAGECOLUMN_H
#define CMESSAGECOLUMN_H

#include <QObject>
#include <QVector>

class QScrollArea;
class QScrollBar;
class QVBoxLayout;
class QWidget;

// The message pane of the chat viewer: shows one conversation of any length
// with bubbles only near the view. Messages are drawn in pages of ten
// (messages 0 to 9, 10 to 19, ...); the pages around the view are built and
// those far from it given back, so a move costs the same at the first and
// at the last message, and memory holds a few screens of bubbles.
//
// The pane's scroll bar spans the whole conversation in message units (each
// message as tall as the average of those built when it opened), so a drag
// anywhere shows the messages there; the wheel, the arrows and the keys
// scroll the built bubbles pixel by pixel. A conversation of a few pages is
// built whole and its bar counts pixels. The area's own widget is taken over:
// it moves inside the view as the sheet the bubbles sit on.
class CMessageColumn : public QObject
{
    Q_OBJECT
public:
    // The bubbles go into layout, which lies on the widget of area.
    CMessageColumn(QScrollArea* pArea, QVBoxLayout* pLayout, QObject* parent = nullptr);

    // Shows a conversation of nMessages messages from its first one; the
    // pages are asked for with Signal_BuildPage.
    void Open(qint64 nMessages);
    // Puts a bubble into the column: into the page being drawn, or, outside
    // a page, after every other bubble (it is then never released).
    void AddBubble(QWidget* pBubble);
    // Forgets the conversation; the caller deletes the bubbles.
    void Reset();

    void ScrollToStart();
    void ScrollToEnd();
    // Moves the view nPixels down (up when negative) over the bubbles.
    void ScrollBy(int nPixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Draw the messages nStart to nEnd - 1 (each bubble through AddBubble).
    void Signal_BuildPage(qint64 nStart, qint64 nEnd);
    // The bubble leaves the column and is deleted right after.
    void Signal_BubbleReleased(QWidget* pBubble);

private:
    struct Page
    {
        int height = 0;            // the bubbles' heights with their spacing
        QVector<QWidget*> bubbles;
    };

    void BuildPage(bool bFront);
    void ReleasePage(bool bFront);
    void ReleaseAll();
    void StartAt(qint64 nPage);
    void Settle();
    bool Clamp();
    void Place();
    void SyncBar();
    void ShowValue(int nValue);
    void OnAction(int nAction);
    bool OnWheel(QEvent* event);
    bool OnKey(QEvent* event);

    qint64 PageMessages(qint64 nPage) const;
    qint64 NextPage() const { return m_nFirstPage + m_vecLive.size(); }
    bool AtStart() const;
    bool AtEnd() const;
    int LiveTop() const;
    // The bubbles of the built pages; those outside a page come after them.
    int LiveBubbles() const;
    qint64 LiveBottom() const;
    int SheetHeight() const;
    int ViewHeight() const;
    int Reach() const;
    double ValueOfView() const;
    int Measure(const Page& page) const;

    QScrollArea* m_pArea = nullptr;
    QScrollBar* m_pBar = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QWidget* m_pSheet = nullptr;

    qint64 m_nMessages = 0;
    qint64 m_nPages = 0;
    // The built pages are m_nFirstPage onward, in order.
    QVector<Page> m_vecLive;
    qint64 m_nFirstPage = 0;
    // Where the view's top lies on the sheet.
    qint64 m_nViewTop = 0;
    // Every page is built for good: the bar counts pixels.
    bool m_bWhole = false;
    // Otherwise the bar counts m_dUnitsPerMessage for each message, and its
    // end is m_nEndValue once the last messages were shown.
    double m_dUnitsPerMessage = 1;
    double m_dMessageHeight = 1;
    bool m_bEndKnown = false;
    int m_nEndValue = 0;

    // The page whose bubbles AddBubble collects (-1: none), and where the
    // next one goes in the layout.
    int m_nBuilding = -1;
    int m_nInsertAt = 0;
    bool m_bSyncing = false;
    double m_dWheelRest = 0;
};

#endif // CMESSAGECOLUMN_H
