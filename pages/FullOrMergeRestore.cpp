#include "FullOrMergeRestore.h"

FullOrMergeRestore::FullOrMergeRestore(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}
