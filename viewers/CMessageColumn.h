#ifndef CMESSAGECOLUMN_H
#define CMESSAGECOLUMN_H

#include <QObject>
#include <QVector>

class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// Keeps the bubbles of a long conversation only near the view. The chat
// viewer draws its messages page by page; the column remembers each page's
// message range and height, releases the bubbles of pages that scroll far
// out of the view into a spacer of the same height above or below, and has
// the page drawn again when it comes back into reach. So a scroll step
// costs the same at page 1 and page 1,000, and memory holds only a few
// pages of bubbles whatever the conversation's length.
class CMessageColumn : public QObject
{
    Q_OBJECT
public:
    // The bubbles go into layout, whose widget scrolls in area.
    CMessageColumn(QScrollArea* pArea, QVBoxLayout* pLayout, QObject* parent = nullptr);

    // Draws the messages nStart to nEnd - 1 as the next page: asks for them
    // with Signal_BuildPage and keeps or releases them by the view.
    void AppendPage(qint64 nStart, qint64 nEnd);
    // Puts a bubble into the column: into the page being drawn, or, outside
    // a page, after every other bubble (it is then never released).
    void AddBubble(QWidget* pBubble);
    // Forgets every page; the caller deletes the bubbles.
    void Reset();
    // Draws the pages that came into reach of the view and releases those
    // that went far out of it.
    void FollowView();

    int PageCount() const { return m_vecPages.size(); }
    int LivePageCount() const { return m_nEndLive - m_nFirstLive; }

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
        qint64 start = 0;
        qint64 end = 0;
        int height = 0;            // the bubbles' heights with their spacing
        QVector<QWidget*> bubbles; // empty while released
    };

    void Build(int nPage, int nInsertAt);
    void Release(int nPage);
    int Measure(const Page& page) const;
    void UpdateSpacers();
    int Reach() const;
    qint64 LiveBottom() const;
    void JumpTo(qint64 nViewTop);

    QScrollArea* m_pArea = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QSpacerItem* m_pAbove = nullptr;
    QSpacerItem* m_pBelow = nullptr;
    QVector<Page> m_vecPages;
    // The pages with bubbles are m_nFirstLive to m_nEndLive - 1; every page
    // before is in the spacer above, every page after in the one below.
    int m_nFirstLive = 0;
    int m_nEndLive = 0;
    qint64 m_nAboveHeight = 0;
    qint64 m_nBelowHeight = 0;
    // The page whose bubbles AddBubble collects (-1: none), and where the
    // next one goes in the layout.
    int m_nBuilding = -1;
    int m_nInsertAt = 0;
    bool m_bFollowing = false;
};

#endif // CMESSAGECOLUMN_H
