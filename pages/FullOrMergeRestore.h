#ifndef FULLORMERGERESTORE_H
#define FULLORMERGERESTORE_H

#include <QWidget>

#include <memory>

namespace Ui { class FullOrMergeRestore; }

// An empty form; kept for the product's layout, created nowhere.
class FullOrMergeRestore : public QWidget
{
    Q_OBJECT

public:
    explicit FullOrMergeRestore(QWidget* parent = nullptr);
    ~FullOrMergeRestore() override;

private:
    std::unique_ptr<Ui::FullOrMergeRestore> ui;
};

#endif // FULLORMERGERESTORE_H
