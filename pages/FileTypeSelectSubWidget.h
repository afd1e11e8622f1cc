#ifndef FILETYPESELECTSUBWIDGET_H
#define FILETYPESELECTSUBWIDGET_H

#include "FileTypeItem.h"

#include <QVector>
#include <QWidget>

#include <memory>

class CApplicationCheckWindow;
class QGridLayout;
class QHBoxLayout;

namespace Ui { class FileTypeSelectSubWidget; }

// One group of data types: a title line and a grid of tiles.
class FileTypeSelectSubWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileTypeSelectSubWidget(QWidget* parent = nullptr);
    ~FileTypeSelectSubWidget() override;

    void SetItems(QString title, const QVector<FileTypeItem>& items);
    void SelectAll();
    void UnselectAll();
    bool IsAllSelected() const;
    bool IsNoneSelected() const;
    void GetSelected(QVector<FileTypeItem>& out) const;
    void Clear();
    void SetColumnCount(const int& count);

    // The tiles in item order (for the page and for tests).
    const QVector<CApplicationCheckWindow*>& Tiles() const { return m_tiles; }

signals:
    void onSelectChanged(int id);

private slots:
    void SelectChanged();

private:
    bool AllTilesIn(int state) const;

    std::unique_ptr<Ui::FileTypeSelectSubWidget> ui;
    QHBoxLayout* m_tileLayout = nullptr;
    QGridLayout* m_grid = nullptr;
    int m_columnCount = 7;
    QVector<CApplicationCheckWindow*> m_tiles;
};

#endif // FILETYPESELECTSUBWIDGET_H
