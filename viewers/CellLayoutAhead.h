#ifndef CELLLAYOUTAHEAD_H
#define CELLLAYOUTAHEAD_H

class QTableWidget;

// A table lays its cell widgets out again after one is placed, but only
// once it is being drawn, and that layout asks for the whole view to be
// drawn a second time. Laid out as soon as the events already queued (the
// other notches of a flick) are through, before the drawing they wait for,
// the view is drawn once. Any number of calls until then lay out once.
void LayOutCellsAhead(QTableWidget* list);

#endif // CELLLAYOUTAHEAD_H
