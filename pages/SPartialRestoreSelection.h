#ifndef SPARTIALRESTORESELECTION_H
#define SPARTIALRESTORESELECTION_H

#include <QList>
#include <QString>

// What the restore-mode page has ticked, kept current by the page.
struct SPartialRestoreSelection
{
    bool bPartialChecked = false;
    QString strBackupPath;      // newest entry of the "backup_path" setting
    QList<int> listCheckedRows; // checked rows of the data-type list, ascending
};

#endif // SPARTIALRESTORESELECTION_H
