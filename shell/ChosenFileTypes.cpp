/*
 * Defines the shared list the header declares; it starts empty.
 */
#include "ChosenFileTypes.h"

QVector<FileTypeItem> g_chosenFileTypes;
