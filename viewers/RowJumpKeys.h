#ifndef ROWJUMPKEYS_H
#define ROWJUMPKEYS_H

#include <QObject>

class QTableWidget;

// Home and End, with or without Ctrl, on a viewer's record list: the first
// or the last shown row becomes current and is scrolled into view, so the
// viewer's walk builds the rows there, and is then reported as a click on
// it. The table's own keys would keep the row (End goes to the last
// column) and report nothing.
class RowJumpKeys : public QObject
{
    Q_OBJECT
public:
    // Watches list's keys and goes with it.
    explicit RowJumpKeys(QTableWidget* list);

signals:
    // Connect to the slot the list's cellClicked goes to.
    void Signal_RowChosen(int nRow, int nColumn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Jump(bool bToEnd);
    int ShownRow(int nFrom, int nStep) const;

    QTableWidget* m_pList;
};

#endif // ROWJUMPKEYS_H
