#ifndef CHOSENFILETYPES_H
#define CHOSENFILETYPES_H

#include <QVector>

#include "FileTypeItem.h"

// The data types of the scan or download in progress, in the order the page
// lists them. Filled before each scan or download on the GUI thread.
extern QVector<FileTypeItem> g_chosenFileTypes;

#endif // CHOSENFILETYPES_H
