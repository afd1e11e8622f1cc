#ifndef SCANCATEGORYTABLE_H
#define SCANCATEGORYTABLE_H

#include <QList>
#include <QVector>

struct SScanCategory;

// The four category groups of the scan page, top to bottom.
enum ScanCategoryGroup
{
    SCAN_GROUP_MESSAGE = 0,
    SCAN_GROUP_IM = 1,
    SCAN_GROUP_PHOTO = 2,
    SCAN_GROUP_MEMO = 3,
    SCAN_GROUP_COUNT = 4
};

// One row kind of the category tree.
struct ScanCategoryRow
{
    int nCategoryId;
    int nGroup;
    // Untranslated name: the row's hidden key, and the source text of the
    // shown name (context "ScanResultView").
    const char* szKey;
    // Icon shown before data arrives, below the "scanresult" folder.
    const char* szIcon;
};

// Which rows a scan request builds, and what each row kind looks like.
class ScanCategoryTable
{
public:
    // The row kind of an id; null for ids without a row (10, 13, 14, 26,
    // anything outside 1 to 32).
    static const ScanCategoryRow* FindRow(int nCategoryId);

    // The rows one request id brings, its companions included, in order.
    // Message, WhatsApp and WeChat bring their attachment rows only for a
    // full-backup restore.
    static QVector<int> RowsOfRequest(int nRequestId, int nRestoreType);

    // Every row kind the whole request builds, each once, in the order of
    // first mention.
    static QVector<int> PlanRows(const QList<SScanCategory>& categories, int nRestoreType);
};

#endif // SCANCATEGORYTABLE_H
