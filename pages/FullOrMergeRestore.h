#ifndef FULLORMERGERESTORE_H
#define FULLORMERGERESTORE_H

#include <QWidget>

#include "ui_FullOrMergeRestore.h"

// An empty form; kept for the product's layout, created nowhere.
class FullOrMergeRestore : public QWidget
{
    Q_OBJECT

public:
    explicit FullOrMergeRestore(QWidget* parent = nullptr);

private:
    Ui_FullOrMergeRestore ui;
};

#endif // FULLORMERGERESTORE_H
