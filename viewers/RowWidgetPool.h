#ifndef ROWWIDGETPOOL_H
#define ROWWIDGETPOOL_H

#include <QHash>
#include <QObject>
#include <QVector>

class QTableWidget;
class QWidget;

// The row widgets a list's rows gave back, for the rows that come into view
// to be bound to, so a scroll step neither makes nor polishes widgets. It
// also guards every widget it was given: the table deletes a cell widget it
// lets go of once control is back in the event loop, and by then the widget
// may show another row.
class RowWidgetPool : public QObject
{
public:
    explicit RowWidgetPool(QTableWidget* list);

    // widget is placed in column 0 of table row nRow.
    void Keep(QWidget* widget, int nRow);
    // widget left its row and waits for another.
    void Free(QWidget* widget);
    // A free widget, or null when none is.
    QWidget* Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* m_pList;
    // Widget -> the row it is placed in, -1 while free.
    QHash<QObject*, int> m_rowOf;
    QVector<QWidget*> m_free;
};

#endif // ROWWIDGETPOOL_H
