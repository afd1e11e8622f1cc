#ifndef SCANCATEGORYTABLE_H
#define SCANCATEGORYTABLE_H

#include <QList>
#include <QString>
#include <QVector>

struct SScanCategory;
class CCalendarWindow;
class CCallHistoryWindow;
class CContactWindow;
class CNoteWindow;
class CThirdAppWinFrame;
class IMediaFolderWindow;
class IPrismWindow;
class ScanResultView;

// The four category groups of the scan page, top to bottom.
enum ScanCategoryGroup
{
    SCAN_GROUP_NONE = -1,
    SCAN_GROUP_MESSAGE = 0,
    SCAN_GROUP_IM = 1,
    SCAN_GROUP_PHOTO = 2,
    SCAN_GROUP_MEMO = 3,
    SCAN_GROUP_COUNT = 4
};

// Where a category's data lives in the scan result.
enum ScanCategoryData
{
    SCAN_DATA_NONE,        // reserved ids
    SCAN_DATA_RECORDS,     // the records of an application entry of the type
    SCAN_DATA_VIBER_CALLS, // the call list of the Viber entries
    SCAN_DATA_MEDIA,       // the files of the media entries of the kind
    SCAN_DATA_ACCOUNT      // a further WeChat account's entry
};

// The window that previews a category, and so how it is told of a box click.
enum ScanPreviewKind
{
    SCAN_PREVIEW_NONE,
    SCAN_PREVIEW_CHAT,     // CThirdAppWinFrame
    SCAN_PREVIEW_TABLE,    // CCallHistoryWindow
    SCAN_PREVIEW_CALENDAR, // CCalendarWindow
    SCAN_PREVIEW_CONTACT,  // CContactWindow
    SCAN_PREVIEW_NOTE,     // CNoteWindow
    SCAN_PREVIEW_MEDIA,    // a media preview window, one entry
    SCAN_PREVIEW_FOLDER,   // a media folder window, every entry of the kind
    SCAN_PREVIEW_ACCOUNT   // an account viewer of the page's list
};

// How an open window hears of a box click.
enum ScanViewerTell
{
    SCAN_TELL_NONE,
    SCAN_TELL_SET_ALL_CHECKED, // CThirdAppWinFrame::SetAllChecked
    SCAN_TELL_ALL_SELECT,      // the viewer's Slot_AllSelect
    SCAN_TELL_MESSAGE,         // a select command to the window's handle
    SCAN_TELL_MESSAGE_FIRST    // the same, sent before the box is set
};

// Whether a row's box is disabled while a scan runs.
enum ScanLock
{
    SCAN_LOCK_NONE,
    SCAN_LOCK_DURING_SCAN,
    SCAN_LOCK_UNLESS_DEVICE // only when the data does not come from a device
};

// The page member that holds a category's window. Exactly one pointer is
// set, the one of the row's preview kind.
struct ScanViewerMember
{
    constexpr ScanViewerMember() {}
    constexpr ScanViewerMember(CThirdAppWinFrame* ScanResultView::*p) : pChat(p) {}
    constexpr ScanViewerMember(CCallHistoryWindow* ScanResultView::*p) : pTable(p) {}
    constexpr ScanViewerMember(CCalendarWindow* ScanResultView::*p) : pCalendar(p) {}
    constexpr ScanViewerMember(CContactWindow* ScanResultView::*p) : pContact(p) {}
    constexpr ScanViewerMember(CNoteWindow* ScanResultView::*p) : pNote(p) {}
    constexpr ScanViewerMember(IPrismWindow* ScanResultView::*p) : pMedia(p) {}
    constexpr ScanViewerMember(IMediaFolderWindow* ScanResultView::*p) : pFolder(p) {}

    CThirdAppWinFrame* ScanResultView::*pChat = nullptr;
    CCallHistoryWindow* ScanResultView::*pTable = nullptr;
    CCalendarWindow* ScanResultView::*pCalendar = nullptr;
    CContactWindow* ScanResultView::*pContact = nullptr;
    CNoteWindow* ScanResultView::*pNote = nullptr;
    IPrismWindow* ScanResultView::*pMedia = nullptr;
    IMediaFolderWindow* ScanResultView::*pFolder = nullptr;
};

using ScanBoxSlot = void (ScanResultView::*)(bool);

// Everything the module knows about one scan category.
struct ScanCategoryRow
{
    int nCategoryId;
    int nGroup;
    // Untranslated name: the row's hidden key, and the source text of the
    // shown name (context "ScanResultView").
    const char* szKey;
    // Icon shown before data arrives, below the "scanresult" folder.
    const char* szIcon;
    // The data-type id of the data-type page that asks for the category; 0
    // when no data type does.
    int nFileTypeId;
    ScanCategoryData eData;
    // The application type of SCAN_DATA_RECORDS, SCAN_DATA_VIBER_CALLS and
    // SCAN_DATA_ACCOUNT, the media kind of SCAN_DATA_MEDIA.
    int nType;
    // The tag of the category's window, which its selection reports carry;
    // 0 for none.
    int nTag;
    // For an application with attachments: the media kind of its
    // attachments and the attachment row's id; 0 otherwise.
    int nAttachmentKind;
    int nAttachmentRow;
    // The page slot the row's box is connected to; null for none.
    ScanBoxSlot boxSlot;
    ScanPreviewKind ePreview;
    ScanViewerTell eTell;
    ScanViewerMember viewer;
    ScanLock eLock;
};

// The one table of scan categories: which rows a scan request builds, what
// each row looks like, where its data lives, which window shows it and which
// slot its box drives.
class ScanCategoryTable
{
public:
    // Every category the table knows, in table order.
    static const QVector<const ScanCategoryRow*>& All();

    // The category of an id (rows, reserved ids and the account rows);
    // null for anything outside 1 to 32 or without an entry.
    static const ScanCategoryRow* FindCategory(int nCategoryId);

    // The row kind a request can build; null for ids without a row (10, 13,
    // 14, 26, anything outside 1 to 32).
    static const ScanCategoryRow* FindRow(int nCategoryId);

    // The category whose box a window's report with this tag sets; null for
    // tags without one. Tag 2 is WeChat's, whose accounts have rules of
    // their own: it answers the WeChat row.
    static const ScanCategoryRow* FindByTag(int nTag);

    // The attachment row of a media kind 1 to 8; null for other kinds.
    static const ScanCategoryRow* FindAttachmentRow(int nMediaKind);

    // The scan category a data type of the data-type page asks for; 0 for
    // data types without one.
    static int CategoryOfFileType(int nFileTypeId);

    // The rows one request id brings, its companions included, in order.
    // Message, WhatsApp and WeChat bring their attachment rows only for a
    // full-backup restore.
    static QVector<int> RowsOfRequest(int nRequestId, int nRestoreType);

    // The rows whose boxes are disabled while a scan runs, for a scan page
    // of the source kind (ScanResultView::SourceKind).
    static QVector<int> RowsLockedDuringScan(int nSourceKind);

    // The hidden key of the row of WeChat account n (1 for the WeChat row's
    // own entry), "WeChat-<n>".
    static QString AccountKey(int nAccount);

    // Every row kind the whole request builds, each once, in the order of
    // first mention.
    static QVector<int> PlanRows(const QList<SScanCategory>& categories, int nRestoreType);

private:
    static const ScanCategoryRow s_rows[];
    static const int s_nRows;
};

#endif // SCANCATEGORYTABLE_H
