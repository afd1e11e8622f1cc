/*
 * Holds one constant table that describes each scan category, and answers the page's lookups from
 * it. Lookups by category id go through an index built on first use; those by tag, media kind or
 * file type walk the rows in order and take the first match. The other methods turn a request into
 * the rows to show, or pick the rows to lock while a scan runs. Returned pointers lead into the
 * static table, so callers do not own them and they stay valid for the whole run. Row order
 * matters, because All and RowsLockedDuringScan pass it on.
 */
#include "ScanCategoryTable.h"

#include "FileTypeId.h"
#include "RestoreType.h"
#include "contract/SE_ApplicationType.h"
#include "SScanRequest.h"
#include "ScanCategoryId.h"
#include "ScanResultView.h"

#include <QtGlobal>

// Rows of the category tree, then the account rows, then the reserved ids.
// The page hides its windows in this order.
const ScanCategoryRow ScanCategoryTable::s_rows[] = {
    { SCAN_CATEGORY_MESSAGE, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Message"), "/MessageUnchecked.png",
      FILE_TYPE_MESSAGE, SCAN_DATA_RECORDS, APP_TYPE_MESSAGE, APP_TYPE_MESSAGE, APP_TYPE_MESSAGE, SCAN_CATEGORY_MESSAGE_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeMessage, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED, &ScanResultView::m_pMessageWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_MESSAGE_ATTACHMENT, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Message Attachment"), "/AttachmentUnchecked.png",
      FILE_TYPE_MESSAGE_ATTACHMENT, SCAN_DATA_MEDIA, APP_TYPE_MESSAGE, APP_TYPE_MESSAGE_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeSmsAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pMessageAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_CALL_HISTORY, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Call History"), "/Call HistoryUnchecked.png",
      FILE_TYPE_CALL_HISTORY, SCAN_DATA_RECORDS, APP_TYPE_CALL_HISTORY, APP_TYPE_CALL_HISTORY, 0, 0,
      &ScanResultView::SlotCheckBoxChangeCallHistory, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT, &ScanResultView::m_pCallHistoryWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_CONTACT, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Contact"), "/ContactUnchecked.png",
      FILE_TYPE_CONTACT, SCAN_DATA_RECORDS, APP_TYPE_CONTACT, APP_TYPE_CONTACT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeContact, SCAN_PREVIEW_CONTACT, SCAN_TELL_MESSAGE_FIRST, &ScanResultView::m_pContactWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_WHATSAPP, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WhatsApp"), "/WhatsAppUnchecked.png",
      FILE_TYPE_WHATSAPP, SCAN_DATA_RECORDS, APP_TYPE_WHATSAPP, APP_TYPE_WHATSAPP, APP_TYPE_WHATSAPP, SCAN_CATEGORY_WHATSAPP_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeWhatsApp, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED, &ScanResultView::m_pWhatsAppWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_WHATSAPP_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WhatsApp Attachment"), "/AttachmentUnchecked.png",
      FILE_TYPE_WHATSAPP_ATTACHMENT, SCAN_DATA_MEDIA, APP_TYPE_WHATSAPP, APP_TYPE_WHATSAPP_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeWhatsappAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pWhatsAppAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_LINE, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Line"), "/LineUnchecked.png",
      FILE_TYPE_LINE, SCAN_DATA_RECORDS, APP_TYPE_LINE, APP_TYPE_LINE, APP_TYPE_LINE, SCAN_CATEGORY_LINE_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeLine, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED, &ScanResultView::m_pLineWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_LINE_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Line Attachment"), "/AttachmentUnchecked.png",
      FILE_TYPE_LINE_ATTACHMENT, SCAN_DATA_MEDIA, APP_TYPE_LINE, APP_TYPE_LINE_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeLineAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pLineAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_VIBER, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Viber"), "/ViberUnchecked.png",
      FILE_TYPE_VIBER, SCAN_DATA_RECORDS, APP_TYPE_VIBER, APP_TYPE_VIBER, APP_TYPE_VIBER, SCAN_CATEGORY_VIBER_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeViber, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED, &ScanResultView::m_pViberWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_VIBER_CALL_HISTORY, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Viber Call History"), "/Viber Call HistoryUnchecked.png",
      0, SCAN_DATA_VIBER_CALLS, APP_TYPE_VIBER, APP_TYPE_VIBER_CALL_HISTORY, 0, 0,
      &ScanResultView::SlotCheckBoxChangeViberCallHistory, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT, &ScanResultView::m_pViberCallWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_VIBER_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Viber Attachment"), "/AttachmentUnchecked.png",
      0, SCAN_DATA_MEDIA, APP_TYPE_VIBER, APP_TYPE_VIBER_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeViberAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pViberAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_SKYPE, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Skype"), "/SkypeUnchecked.png",
      FILE_TYPE_SKYPE, SCAN_DATA_RECORDS, APP_TYPE_SKYPE, APP_TYPE_SKYPE, APP_TYPE_SKYPE, SCAN_CATEGORY_SKYPE_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeSkype, SCAN_PREVIEW_NONE, SCAN_TELL_NONE, {}, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_SKYPE_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Skype Attachment"), "/AttachmentUnchecked.png",
      FILE_TYPE_SKYPE_ATTACHMENT, SCAN_DATA_MEDIA, APP_TYPE_SKYPE, APP_TYPE_SKYPE_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeSkypeAttachment, SCAN_PREVIEW_NONE, SCAN_TELL_MESSAGE, &ScanResultView::m_pSkypeAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_KIK, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Kik"), "/KikUnchecked.png",
      FILE_TYPE_KIK, SCAN_DATA_RECORDS, APP_TYPE_KIK, APP_TYPE_KIK, APP_TYPE_KIK, SCAN_CATEGORY_KIK_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeKik, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED, &ScanResultView::m_pKikWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_KIK_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Kik Attachment"), "/AttachmentUnchecked.png",
      0, SCAN_DATA_MEDIA, APP_TYPE_KIK, APP_TYPE_KIK_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeKikAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pKikAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_WECHAT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WeChat"), "/WeChatUnchecked.png",
      FILE_TYPE_WECHAT, SCAN_DATA_RECORDS, APP_TYPE_WECHAT, APP_TYPE_WECHAT, APP_TYPE_WECHAT, SCAN_CATEGORY_WECHAT_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeWechat, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED, &ScanResultView::m_pWeChatWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_WECHAT_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WeChat Attachment"), "/AttachmentUnchecked.png",
      FILE_TYPE_WECHAT_ATTACHMENT, SCAN_DATA_MEDIA, APP_TYPE_WECHAT, APP_TYPE_WECHAT_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeWechatAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pWeChatAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_WECHAT_ACCOUNT, SCAN_GROUP_IM, "WeChat-%1", "/WeChatChecked.png",
      0, SCAN_DATA_ACCOUNT, APP_TYPE_WECHAT, APP_TYPE_WECHAT, APP_TYPE_WECHAT, SCAN_CATEGORY_WECHAT_ATTACHMENT,
      nullptr, SCAN_PREVIEW_ACCOUNT, SCAN_TELL_MESSAGE, {}, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_PHOTO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "Photo"), "/PhotoUnchecked.png",
      FILE_TYPE_PHOTO, SCAN_DATA_MEDIA, APP_TYPE_PHOTO, APP_TYPE_PHOTO, 0, 0,
      &ScanResultView::SlotCheckBoxChangePhoto, SCAN_PREVIEW_MEDIA, SCAN_TELL_MESSAGE, &ScanResultView::m_pPhotoWindow, SCAN_LOCK_UNLESS_DEVICE },
    { SCAN_CATEGORY_APP_PHOTO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "App Photo"), "/App PhotoUnchecked.png",
      FILE_TYPE_APP_PHOTO, SCAN_DATA_MEDIA, APP_TYPE_APP_PHOTO, APP_TYPE_APP_PHOTO, 0, 0,
      &ScanResultView::SlotCheckBoxChangeAppPhoto, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pAppPhotoWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_VIDEO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "Video"), "/VideoUnchecked.png",
      FILE_TYPE_VIDEO, SCAN_DATA_MEDIA, APP_TYPE_VIDEO, APP_TYPE_VIDEO, 0, 0,
      &ScanResultView::SlotCheckBoxChangeVideo, SCAN_PREVIEW_MEDIA, SCAN_TELL_MESSAGE, &ScanResultView::m_pVideoWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_APP_VIDEO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "App Video"), "/App VideoUnchecked.png",
      FILE_TYPE_APP_VIDEO, SCAN_DATA_MEDIA, APP_TYPE_APP_VIDEO, APP_TYPE_APP_VIDEO, 0, 0,
      &ScanResultView::SlotCheckBoxChangeAppVideo, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pAppVideoWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_NOTE, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Note"), "/NoteUnchecked.png",
      FILE_TYPE_NOTE, SCAN_DATA_RECORDS, APP_TYPE_NOTE, APP_TYPE_NOTE, APP_TYPE_NOTE, SCAN_CATEGORY_NOTE_ATTACHMENT,
      &ScanResultView::SlotCheckBoxChangeNotes, SCAN_PREVIEW_NOTE, SCAN_TELL_ALL_SELECT, &ScanResultView::m_pNoteWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_NOTE_ATTACHMENT, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Note Attachment"), "/AttachmentUnchecked.png",
      0, SCAN_DATA_MEDIA, APP_TYPE_NOTE, APP_TYPE_NOTE_ATTACHMENT, 0, 0,
      &ScanResultView::SlotCheckBoxChangeNoteAttachments, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE, &ScanResultView::m_pNoteAttachmentWindow, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_VOICE_MEMO, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Voice Memo"), "/Voice MemoUnchecked.png",
      FILE_TYPE_VOICE_MEMO, SCAN_DATA_MEDIA, APP_TYPE_VOICE_MEMO, APP_TYPE_VOICE_MEMO, 0, 0,
      &ScanResultView::SlotCheckBoxChangeVoiceMemo, SCAN_PREVIEW_MEDIA, SCAN_TELL_MESSAGE, &ScanResultView::m_pVoiceMemoWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_BOOKMARK, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Bookmark"), "/BookMarkUnchecked.png",
      FILE_TYPE_BOOKMARK, SCAN_DATA_RECORDS, APP_TYPE_BOOKMARK, APP_TYPE_BOOKMARK, 0, 0,
      &ScanResultView::SlotCheckBoxChangeBookmark, SCAN_PREVIEW_TABLE, SCAN_TELL_MESSAGE, &ScanResultView::m_pBookmarkWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_CALENDAR, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Calendar"), "/CalendarUnchecked.png",
      FILE_TYPE_CALENDAR_REMINDER, SCAN_DATA_RECORDS, APP_TYPE_CALENDAR, APP_TYPE_CALENDAR, 0, 0,
      &ScanResultView::SlotCheckBoxChangeCalendar, SCAN_PREVIEW_CALENDAR, SCAN_TELL_ALL_SELECT, &ScanResultView::m_pCalendarWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_REMINDER, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Reminder"), "/ReminderUnchecked.png",
      FILE_TYPE_REMINDER, SCAN_DATA_RECORDS, APP_TYPE_REMINDER, APP_TYPE_REMINDER, 0, 0,
      &ScanResultView::SlotCheckBoxChangeReminder, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT, &ScanResultView::m_pReminderWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_SAFARI_HISTORY, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Safari History"), "/Safari HistoryUnchecked.png",
      FILE_TYPE_SAFARI_HISTORY, SCAN_DATA_RECORDS, APP_TYPE_SAFARI_HISTORY, APP_TYPE_SAFARI_HISTORY, 0, 0,
      &ScanResultView::SlotCheckBoxChangeSafariHistory, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT, &ScanResultView::m_pSafariHistoryWindow, SCAN_LOCK_DURING_SCAN },
    { SCAN_CATEGORY_RESERVED_10, SCAN_GROUP_NONE, nullptr, nullptr,
      FILE_TYPE_RESERVED_10, SCAN_DATA_NONE, 0, 0, 0, 0,
      nullptr, SCAN_PREVIEW_NONE, SCAN_TELL_NONE, {}, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_RESERVED_13, SCAN_GROUP_NONE, nullptr, nullptr,
      FILE_TYPE_RESERVED_13, SCAN_DATA_NONE, 0, 0, 0, 0,
      nullptr, SCAN_PREVIEW_NONE, SCAN_TELL_NONE, {}, SCAN_LOCK_NONE },
    { SCAN_CATEGORY_RESERVED_14, SCAN_GROUP_NONE, nullptr, nullptr,
      0, SCAN_DATA_NONE, 0, 0, 0, 0,
      nullptr, SCAN_PREVIEW_NONE, SCAN_TELL_NONE, {}, SCAN_LOCK_NONE },
};

// Follows the initialiser, so a new row needs no edit here. The table now has 32 rows: 28 for the
// tree, one for accounts and three reserved.
const int ScanCategoryTable::s_nRows = int(sizeof(s_rows) / sizeof(s_rows[0]));

// Includes the account row and the reserved rows, which FindRow leaves out. A caller that walks
// this list must therefore expect rows with no group, no name and no check box slot.
const QVector<const ScanCategoryRow*>& ScanCategoryTable::All()
{
    // Built once, on the first call; C++ makes other threads wait until a local static is
    // initialised. Later calls return the same vector.
    static const QVector<const ScanCategoryRow*> all = [] {
        QVector<const ScanCategoryRow*> rows;
        for (int i = 0; i < s_nRows; ++i)
            rows.append(&s_rows[i]);
        return rows;
    }();
    return all;
}

// Finds any row, the account row and reserved ones included. Use FindRow when the id must stand
// for a row of the tree.
const ScanCategoryRow* ScanCategoryTable::FindCategory(int nCategoryId)
{
    // Indexed by id: the page looks categories up on every click and update.
    static const QVector<const ScanCategoryRow*> byId = [] {
        // One slot for each id from 0 to SCAN_CATEGORY_LAST. Ids without a row keep null, so
        // callers have to test the result. A row whose id lies above SCAN_CATEGORY_LAST would
        // write outside the vector, so that constant has to grow with the ids. If two rows had the
        // same id, the later one would replace the earlier.
        QVector<const ScanCategoryRow*> index(SCAN_CATEGORY_LAST + 1, nullptr);
        for (int i = 0; i < s_nRows; ++i)
            index[s_rows[i].nCategoryId] = &s_rows[i];
        return index;
    }();
    // The range test comes before the access because ids reach this point unchecked, for example
    // from the request in RowsOfRequest. A negative id or one past the last gives null.
    return nCategoryId >= 0 && nCategoryId < byId.size() ? byId[nCategoryId] : nullptr;
}

// Narrows FindCategory to rows that stand in the category tree. RowsOfRequest relies on this to
// turn away ids that the page cannot show as a row.
const ScanCategoryRow* ScanCategoryTable::FindRow(int nCategoryId)
{
    const ScanCategoryRow* pRow = FindCategory(nCategoryId);
    // The null test must come first, as the other two read the row. SCAN_GROUP_NONE marks the
    // reserved rows, while the account row has a real group and is recognised only by its data
    // kind.
    if (!pRow || pRow->nGroup == SCAN_GROUP_NONE || pRow->eData == SCAN_DATA_ACCOUNT)
        return nullptr;
    return pRow;
}

// Maps an application type to the row that carries it as its tag. Only rows with a nonzero tag can
// be found, so a type whose row has tag 0 gives null even though the row exists.
const ScanCategoryRow* ScanCategoryTable::FindByTag(int nTag)
{
    // Zero means that a row has no tag. Without this test it would match the first untagged row
    // instead of giving null.
    if (nTag == 0)
        return nullptr;
    for (int i = 0; i < s_nRows; ++i) {
        // The WeChat row and the account row both carry APP_TYPE_WECHAT. Leaving out the account
        // row makes the answer the WeChat row, wherever the two stand in the table.
        if (s_rows[i].nTag == nTag && s_rows[i].eData != SCAN_DATA_ACCOUNT)
            return &s_rows[i];
    }
    return nullptr;
}

// Finds the media row whose own type is the given kind, such as the Line Attachment row for
// APP_TYPE_LINE_ATTACHMENT when that value passes the range test.
const ScanCategoryRow* ScanCategoryTable::FindAttachmentRow(int nMediaKind)
{
    // This depends on the numeric order of the application types. A kind outside the two bounds
    // gives null even if a media row has that type, so renumbering the types can change which rows
    // are found.
    if (nMediaKind < APP_TYPE_LINE || nMediaKind > APP_TYPE_SKYPE)
        return nullptr;
    for (int i = 0; i < s_nRows; ++i) {
        // Both conditions are needed: the type picks the row, and the data kind keeps out record
        // rows, whose types may fall within the same bounds.
        if (s_rows[i].eData == SCAN_DATA_MEDIA && s_rows[i].nType == nMediaKind)
            return &s_rows[i];
    }
    return nullptr;
}

// Translates a file type id into a category id, with 0 as the answer for no match. Reserved rows
// are searched too, so the result can be an id that FindRow rejects.
int ScanCategoryTable::CategoryOfFileType(int nFileTypeId)
{
    // Several rows have file type 0 because they have none of their own. Without this test, 0
    // would return the first of them, Viber Call History.
    if (nFileTypeId == 0)
        return 0;
    for (int i = 0; i < s_nRows; ++i) {
        if (s_rows[i].nFileTypeId == nFileTypeId)
            return s_rows[i].nCategoryId;
    }
    return 0;
}

// Gives category ids in table order. For a device source that is the 16 rows marked
// SCAN_LOCK_DURING_SCAN; any other source adds Photo and makes 17.
QVector<int> ScanCategoryTable::RowsLockedDuringScan(int nSourceKind)
{
    QVector<int> rows;
    for (int i = 0; i < s_nRows; ++i) {
        const ScanLock eLock = s_rows[i].eLock;
        // Photo is the one row with SCAN_LOCK_UNLESS_DEVICE, so it stays unlocked while a device
        // is scanned. Rows with SCAN_LOCK_NONE, among them Line, Viber and the attachment rows,
        // are left out for every source.
        if (eLock == SCAN_LOCK_DURING_SCAN
            || (eLock == SCAN_LOCK_UNLESS_DEVICE && nSourceKind != ScanResultView::SOURCE_DEVICE))
            rows.append(s_rows[i].nCategoryId);
    }
    return rows;
}

QString ScanCategoryTable::AccountKey(int nAccount)
{
    // The account row's key is a pattern, not a finished name: account 2 becomes "WeChat-2". The
    // result of FindCategory is used without a test, so the table must keep a row for
    // SCAN_CATEGORY_WECHAT_ACCOUNT.
    return QString::fromLatin1(FindCategory(SCAN_CATEGORY_WECHAT_ACCOUNT)->szKey).arg(nAccount);
}

// Expands one requested category into the rows shown for it, main row first. The restore type
// matters only for Message, WhatsApp and WeChat; the other cases give the same rows for any
// restore type.
QVector<int> ScanCategoryTable::RowsOfRequest(int nRequestId, int nRestoreType)
{
    const bool bFullBackup = nRestoreType == RESTORE_FULL_BACKUP;
    switch (nRequestId) {
    case SCAN_CATEGORY_MESSAGE:
        // Attachments join the main row only for a full backup. Otherwise they appear only if the
        // request names the attachment category itself, which the default case then returns as a
        // single row.
        return bFullBackup ? QVector<int>{ SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_MESSAGE_ATTACHMENT }
                           : QVector<int>{ SCAN_CATEGORY_MESSAGE };
    case SCAN_CATEGORY_WHATSAPP:
        return bFullBackup ? QVector<int>{ SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WHATSAPP_ATTACHMENT }
                           : QVector<int>{ SCAN_CATEGORY_WHATSAPP };
    case SCAN_CATEGORY_WECHAT:
        return bFullBackup ? QVector<int>{ SCAN_CATEGORY_WECHAT, SCAN_CATEGORY_WECHAT_ATTACHMENT }
                           : QVector<int>{ SCAN_CATEGORY_WECHAT };
    case SCAN_CATEGORY_CALENDAR:
        // Reminder has its own row but comes along with a Calendar request. Asked for alone, it
        // goes through the default case and brings no Calendar row.
        return { SCAN_CATEGORY_CALENDAR, SCAN_CATEGORY_REMINDER };
    case SCAN_CATEGORY_NOTE:
        return { SCAN_CATEGORY_NOTE, SCAN_CATEGORY_NOTE_ATTACHMENT };
    case SCAN_CATEGORY_SKYPE:
        return { SCAN_CATEGORY_SKYPE, SCAN_CATEGORY_SKYPE_ATTACHMENT };
    case SCAN_CATEGORY_KIK:
        return { SCAN_CATEGORY_KIK, SCAN_CATEGORY_KIK_ATTACHMENT };
    case SCAN_CATEGORY_LINE:
        return { SCAN_CATEGORY_LINE, SCAN_CATEGORY_LINE_ATTACHMENT };
    case SCAN_CATEGORY_VIBER:
        return { SCAN_CATEGORY_VIBER, SCAN_CATEGORY_VIBER_CALL_HISTORY, SCAN_CATEGORY_VIBER_ATTACHMENT };
    default:
        // A category with no companions, such as Contact, stands for itself. Account, reserved and
        // unknown ids fail FindRow and give an empty list, so they add nothing to the plan.
        if (FindRow(nRequestId))
            return { nRequestId };
        return {};
    }
}

// Builds the full list of rows for a request. Only the category ids count; the display names are
// not read. An empty request, or one with only unknown ids, gives an empty list.
QVector<int> ScanCategoryTable::PlanRows(const QList<SScanCategory>& categories, int nRestoreType)
{
    QVector<int> rows;
    for (const SScanCategory& category : categories) {
        for (int nRow : RowsOfRequest(category.nCategoryId, nRestoreType)) {
            // Requests can overlap, and each row may appear only once. Rows keep the order in
            // which they are first asked for, not table order: Reminder followed by Calendar gives
            // Reminder, Calendar, because the second request adds only the row still absent. The
            // linear search stays cheap, since at most 28 different rows can be collected.
            if (!rows.contains(nRow))
                rows.append(nRow);
        }
    }
    return rows;
}
