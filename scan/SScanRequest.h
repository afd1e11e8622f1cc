#ifndef SSCANREQUEST_H
#define SSCANREQUEST_H

#include <QList>
#include <QString>

// One chosen data type of a scan: its display name and its ScanCategoryId.
struct SScanCategory
{
    QString strName;
    int nCategoryId = 0;
};

// What the controller asks the scan page to show. The two integers are
// carried along but never read.
struct SScanRequest
{
    int nReserved1 = 0;
    QList<SScanCategory> categories;
    int nReserved2 = 0;
};

#endif // SSCANREQUEST_H
