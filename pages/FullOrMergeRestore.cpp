/*
 * Builds the form described by its Ui class and adds no behaviour.
 */
#include "FullOrMergeRestore.h"
#include "ui_FullOrMergeRestore.h"

FullOrMergeRestore::FullOrMergeRestore(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FullOrMergeRestore)
{
    ui->setupUi(this);
}

FullOrMergeRestore::~FullOrMergeRestore() = default;
