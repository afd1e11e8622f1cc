#ifndef VLSTYLESHEET_H
#define VLSTYLESHEET_H

#include <QString>

class QGridLayout;
class QLabel;
class QTableView;
class QWidget;

// One-call looks for existing Qt widgets. The widget stays the caller's.

void SetSlimScrollBarStyle(QWidget* scrollBar);     // 4-px slim bar
void SetNarrowScrollBarStyle(QWidget* scrollBar);   // 6-px narrow bar
void SetProgressBarStyle(QWidget* progressBar);
// Text shortened on the right to width pixels (default font metrics), full
// text as tool tip. The label shows it as plain text.
void SetElidedText(QLabel* label, QString text, int width);
void SetBottomLineStyle(QWidget* widget);
void SetTopLineStyle(QWidget* widget);
void SetPlainLineEditStyle(QWidget* lineEdit);
void SetGridSpacingOne(QGridLayout* layout);
// colour: hexadecimal digits without "#".
void SetBorderStyle(QWidget* widget, QString colour, int width);
void SetRecordTableStyle(QTableView* table);
void InitTableViewStyle(QTableView* table);

// A style-sheet url() for a file path, quoted so folders with blanks work.
QString StyleSheetUrl(const QString& path);

// The grey 10-px scroll-bar sheets of the kit's own views.
QString GreyScrollBarSheet();            // both bars of tables, horizontal bar of scroll areas
QString GreyScrollBarSheetTall();        // vertical bar of scroll areas
QString GreyTreeScrollBarSheet();        // vertical bar of trees

#endif // VLSTYLESHEET_H
