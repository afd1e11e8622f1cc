#include "ScanCategoryTable.h"

#include "RestoreType.h"
#include "SScanRequest.h"
#include "ScanCategoryId.h"

#include <QtGlobal>

namespace {

const ScanCategoryRow kRows[] = {
    { SCAN_CATEGORY_MESSAGE, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Message"), "/MessageUnchecked.png" },
    { SCAN_CATEGORY_MESSAGE_ATTACHMENT, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Message Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_CALL_HISTORY, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Call History"), "/Call HistoryUnchecked.png" },
    { SCAN_CATEGORY_CONTACT, SCAN_GROUP_MESSAGE, QT_TRANSLATE_NOOP("ScanResultView", "Contact"), "/ContactUnchecked.png" },
    { SCAN_CATEGORY_WHATSAPP, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WhatsApp"), "/WhatsAppUnchecked.png" },
    { SCAN_CATEGORY_WHATSAPP_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WhatsApp Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_LINE, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Line"), "/LineUnchecked.png" },
    { SCAN_CATEGORY_LINE_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Line Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_VIBER, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Viber"), "/ViberUnchecked.png" },
    { SCAN_CATEGORY_VIBER_CALL_HISTORY, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Viber Call History"), "/Viber Call HistoryUnchecked.png" },
    { SCAN_CATEGORY_VIBER_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Viber Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_SKYPE, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Skype"), "/SkypeUnchecked.png" },
    { SCAN_CATEGORY_SKYPE_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Skype Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_KIK, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Kik"), "/KikUnchecked.png" },
    { SCAN_CATEGORY_KIK_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "Kik Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_WECHAT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WeChat"), "/WeChatUnchecked.png" },
    { SCAN_CATEGORY_WECHAT_ATTACHMENT, SCAN_GROUP_IM, QT_TRANSLATE_NOOP("ScanResultView", "WeChat Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_PHOTO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "Photo"), "/PhotoUnchecked.png" },
    { SCAN_CATEGORY_APP_PHOTO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "App Photo"), "/App PhotoUnchecked.png" },
    { SCAN_CATEGORY_VIDEO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "Video"), "/VideoUnchecked.png" },
    { SCAN_CATEGORY_APP_VIDEO, SCAN_GROUP_PHOTO, QT_TRANSLATE_NOOP("ScanResultView", "App Video"), "/App VideoUnchecked.png" },
    { SCAN_CATEGORY_NOTE, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Note"), "/NoteUnchecked.png" },
    { SCAN_CATEGORY_NOTE_ATTACHMENT, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Note Attachment"), "/AttachmentUnchecked.png" },
    { SCAN_CATEGORY_VOICE_MEMO, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Voice Memo"), "/Voice MemoUnchecked.png" },
    { SCAN_CATEGORY_BOOKMARK, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Bookmark"), "/BookMarkUnchecked.png" },
    { SCAN_CATEGORY_CALENDAR, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Calendar"), "/CalendarUnchecked.png" },
    { SCAN_CATEGORY_REMINDER, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Reminder"), "/ReminderUnchecked.png" },
    { SCAN_CATEGORY_SAFARI_HISTORY, SCAN_GROUP_MEMO, QT_TRANSLATE_NOOP("ScanResultView", "Safari History"), "/Safari HistoryUnchecked.png" },
};

} // namespace

const ScanCategoryRow* ScanCategoryTable::FindRow(int nCategoryId)
{
    for (const ScanCategoryRow& row : kRows) {
        if (row.nCategoryId == nCategoryId)
            return &row;
    }
    return nullptr;
}

QVector<int> ScanCategoryTable::RowsOfRequest(int nRequestId, int nRestoreType)
{
    const bool bFullBackup = nRestoreType == RESTORE_FULL_BACKUP;
    switch (nRequestId) {
    case SCAN_CATEGORY_MESSAGE:
        return bFullBackup ? QVector<int>{ SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_MESSAGE_ATTACHMENT }
                           : QVector<int>{ SCAN_CATEGORY_MESSAGE };
    case SCAN_CATEGORY_WHATSAPP:
        return bFullBackup ? QVector<int>{ SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WHATSAPP_ATTACHMENT }
                           : QVector<int>{ SCAN_CATEGORY_WHATSAPP };
    case SCAN_CATEGORY_WECHAT:
        return bFullBackup ? QVector<int>{ SCAN_CATEGORY_WECHAT, SCAN_CATEGORY_WECHAT_ATTACHMENT }
                           : QVector<int>{ SCAN_CATEGORY_WECHAT };
    case SCAN_CATEGORY_CALENDAR:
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
        if (FindRow(nRequestId))
            return { nRequestId };
        return {};
    }
}

QVector<int> ScanCategoryTable::PlanRows(const QList<SScanCategory>& categories, int nRestoreType)
{
    QVector<int> rows;
    for (const SScanCategory& category : categories) {
        for (int nRow : RowsOfRequest(category.nCategoryId, nRestoreType)) {
            if (!rows.contains(nRow))
                rows.append(nRow);
        }
    }
    return rows;
}
