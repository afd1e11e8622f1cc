/*
 * Checks the scan category table against a second, hand-written copy of its facts, so a changed
 * id, tag, slot or viewer in one place shows up as a difference. The expected rows feed a
 * data-driven test that runs once per category and also sends each row's values back through the
 * reverse lookups by data type, tag and attachment kind. Further tests cover values that must find
 * nothing, the boxes locked while a scan runs and the keys of account rows. Everything here reads
 * static table data, so the tests share no changing state and can run in any order. A new category
 * needs a row here as well as in the table.
 */
#include <QtTest>

#include <algorithm>

#include "FileTypeId.h"
#include "contract/SE_ApplicationType.h"
#include "ScanCategoryId.h"
#include "ScanCategoryTable.h"
#include "ScanResultView.h"

// Every fact of every scan category, as the page and the controller need it.
class tst_ScanCategoryTable : public QObject
{
    Q_OBJECT

private slots:
    void everyCategoryHasItsFacts_data();
    void everyCategoryHasItsFacts();
    void lookupsAnswerFromTheTable();
    void boxesLockedDuringScan_data();
    void boxesLockedDuringScan();
    void accountKeys();
};

namespace {

// One category's facts in plain types. Enum values are held as int so that QCOMPARE can print both
// sides when they differ.
struct Expected
{
    // The ids run from 1 to 32 without a gap, reserved ones included.
    int id;
    int group;
    // Null for the reserved ids, which have no row on the page and so no icon either.
    const char* key;
    const char* icon;
    // 0 where no data type asks for the category, as for Kik Attachment; several rows share that
    // 0, so it cannot be used to look one up.
    int fileType;
    int data;
    // An attachment row carries the type of its application: WhatsApp and WhatsApp Attachment both
    // have 3.
    int type;
    // Tells apart rows that share a type: WhatsApp reports with 3 and its attachments with 35. The
    // reserved ids have 0, and the account row shares WeChat's 2.
    int tag;
    // The key for finding the application's attachment row, equal to type wherever there is such a
    // row, otherwise 0.
    int attachmentKind;
    // A category id, not an index: WhatsApp has 9, the id of WhatsApp Attachment. 0 means the row
    // has no attachments.
    int attachmentRow;
    // The page's slot for this row's box, null for the reserved ids and the account row.
    ScanBoxSlot slot;
    int preview;
    int tell;
};

using V = ScanResultView;

// Kept in id order, though the test goes by the id stored in each row. Ids 10 and 13 have a data
// type but no group, key or slot; 14 has no data type either.
const Expected kExpected[] = {
    { 1, SCAN_GROUP_MESSAGE, "Message", "/MessageUnchecked.png", 0x1001, SCAN_DATA_RECORDS, 4, 4, 4, 2, &V::SlotCheckBoxChangeMessage, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED },
    { 2, SCAN_GROUP_MESSAGE, "Message Attachment", "/AttachmentUnchecked.png", 0x1016, SCAN_DATA_MEDIA, 4, 37, 0, 0, &V::SlotCheckBoxChangeSmsAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 3, SCAN_GROUP_PHOTO, "Photo", "/PhotoUnchecked.png", 0x1008, SCAN_DATA_MEDIA, 21, 21, 0, 0, &V::SlotCheckBoxChangePhoto, SCAN_PREVIEW_MEDIA, SCAN_TELL_MESSAGE },
    { 4, SCAN_GROUP_MESSAGE, "Call History", "/Call HistoryUnchecked.png", 0x1003, SCAN_DATA_RECORDS, 10, 10, 0, 0, &V::SlotCheckBoxChangeCallHistory, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT },
    { 5, SCAN_GROUP_MEMO, "Calendar", "/CalendarUnchecked.png", 0x1009, SCAN_DATA_RECORDS, 11, 11, 0, 0, &V::SlotCheckBoxChangeCalendar, SCAN_PREVIEW_CALENDAR, SCAN_TELL_ALL_SELECT },
    { 6, SCAN_GROUP_MESSAGE, "Contact", "/ContactUnchecked.png", 0x1002, SCAN_DATA_RECORDS, 9, 9, 0, 0, &V::SlotCheckBoxChangeContact, SCAN_PREVIEW_CONTACT, SCAN_TELL_MESSAGE_FIRST },
    { 7, SCAN_GROUP_PHOTO, "Video", "/VideoUnchecked.png", 0x1005, SCAN_DATA_MEDIA, 23, 23, 0, 0, &V::SlotCheckBoxChangeVideo, SCAN_PREVIEW_MEDIA, SCAN_TELL_MESSAGE },
    { 8, SCAN_GROUP_IM, "WhatsApp", "/WhatsAppUnchecked.png", 0x100B, SCAN_DATA_RECORDS, 3, 3, 3, 9, &V::SlotCheckBoxChangeWhatsApp, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED },
    { 9, SCAN_GROUP_IM, "WhatsApp Attachment", "/AttachmentUnchecked.png", 0x1017, SCAN_DATA_MEDIA, 3, 35, 0, 0, &V::SlotCheckBoxChangeWhatsappAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 10, SCAN_GROUP_NONE, nullptr, nullptr, 0x100C, SCAN_DATA_NONE, 0, 0, 0, 0, nullptr, SCAN_PREVIEW_NONE, SCAN_TELL_NONE },
    { 11, SCAN_GROUP_MEMO, "Note", "/NoteUnchecked.png", 0x1004, SCAN_DATA_RECORDS, 6, 6, 6, 27, &V::SlotCheckBoxChangeNotes, SCAN_PREVIEW_NOTE, SCAN_TELL_ALL_SELECT },
    { 12, SCAN_GROUP_MEMO, "Bookmark", "/BookMarkUnchecked.png", 0x100A, SCAN_DATA_RECORDS, 12, 12, 0, 0, &V::SlotCheckBoxChangeBookmark, SCAN_PREVIEW_TABLE, SCAN_TELL_MESSAGE },
    { 13, SCAN_GROUP_NONE, nullptr, nullptr, 0x100D, SCAN_DATA_NONE, 0, 0, 0, 0, nullptr, SCAN_PREVIEW_NONE, SCAN_TELL_NONE },
    { 14, SCAN_GROUP_NONE, nullptr, nullptr, 0, SCAN_DATA_NONE, 0, 0, 0, 0, nullptr, SCAN_PREVIEW_NONE, SCAN_TELL_NONE },
    { 15, SCAN_GROUP_MEMO, "Reminder", "/ReminderUnchecked.png", 0x100E, SCAN_DATA_RECORDS, 14, 14, 0, 0, &V::SlotCheckBoxChangeReminder, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT },
    { 16, SCAN_GROUP_MEMO, "Safari History", "/Safari HistoryUnchecked.png", 0x100F, SCAN_DATA_RECORDS, 13, 13, 0, 0, &V::SlotCheckBoxChangeSafariHistory, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT },
    { 17, SCAN_GROUP_MEMO, "Voice Memo", "/Voice MemoUnchecked.png", 0x1010, SCAN_DATA_MEDIA, 16, 16, 0, 0, &V::SlotCheckBoxChangeVoiceMemo, SCAN_PREVIEW_MEDIA, SCAN_TELL_MESSAGE },
    { 18, SCAN_GROUP_IM, "Skype", "/SkypeUnchecked.png", 0x1011, SCAN_DATA_RECORDS, 8, 8, 8, 19, &V::SlotCheckBoxChangeSkype, SCAN_PREVIEW_NONE, SCAN_TELL_NONE },
    { 19, SCAN_GROUP_IM, "Skype Attachment", "/AttachmentUnchecked.png", 0x1018, SCAN_DATA_MEDIA, 8, 38, 0, 0, &V::SlotCheckBoxChangeSkypeAttachment, SCAN_PREVIEW_NONE, SCAN_TELL_MESSAGE },
    { 20, SCAN_GROUP_IM, "WeChat", "/WeChatUnchecked.png", 0x1012, SCAN_DATA_RECORDS, 2, 2, 2, 21, &V::SlotCheckBoxChangeWechat, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED },
    { 21, SCAN_GROUP_IM, "WeChat Attachment", "/AttachmentUnchecked.png", 0x1015, SCAN_DATA_MEDIA, 2, 34, 0, 0, &V::SlotCheckBoxChangeWechatAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 22, SCAN_GROUP_PHOTO, "App Photo", "/App PhotoUnchecked.png", 0x1013, SCAN_DATA_MEDIA, 31, 31, 0, 0, &V::SlotCheckBoxChangeAppPhoto, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 23, SCAN_GROUP_PHOTO, "App Video", "/App VideoUnchecked.png", 0x1014, SCAN_DATA_MEDIA, 33, 33, 0, 0, &V::SlotCheckBoxChangeAppVideo, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 24, SCAN_GROUP_IM, "Kik", "/KikUnchecked.png", 0x1019, SCAN_DATA_RECORDS, 5, 5, 5, 25, &V::SlotCheckBoxChangeKik, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED },
    { 25, SCAN_GROUP_IM, "Kik Attachment", "/AttachmentUnchecked.png", 0, SCAN_DATA_MEDIA, 5, 41, 0, 0, &V::SlotCheckBoxChangeKikAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 26, SCAN_GROUP_IM, "WeChat-%1", "/WeChatChecked.png", 0, SCAN_DATA_ACCOUNT, 2, 2, 2, 21, nullptr, SCAN_PREVIEW_ACCOUNT, SCAN_TELL_MESSAGE },
    { 27, SCAN_GROUP_MEMO, "Note Attachment", "/AttachmentUnchecked.png", 0, SCAN_DATA_MEDIA, 6, 39, 0, 0, &V::SlotCheckBoxChangeNoteAttachments, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 28, SCAN_GROUP_IM, "Viber", "/ViberUnchecked.png", 0x101C, SCAN_DATA_RECORDS, 7, 7, 7, 30, &V::SlotCheckBoxChangeViber, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED },
    { 29, SCAN_GROUP_IM, "Viber Call History", "/Viber Call HistoryUnchecked.png", 0, SCAN_DATA_VIBER_CALLS, 7, 15, 0, 0, &V::SlotCheckBoxChangeViberCallHistory, SCAN_PREVIEW_TABLE, SCAN_TELL_ALL_SELECT },
    { 30, SCAN_GROUP_IM, "Viber Attachment", "/AttachmentUnchecked.png", 0, SCAN_DATA_MEDIA, 7, 40, 0, 0, &V::SlotCheckBoxChangeViberAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
    { 31, SCAN_GROUP_IM, "Line", "/LineUnchecked.png", 0x101F, SCAN_DATA_RECORDS, 1, 1, 1, 32, &V::SlotCheckBoxChangeLine, SCAN_PREVIEW_CHAT, SCAN_TELL_SET_ALL_CHECKED },
    { 32, SCAN_GROUP_IM, "Line Attachment", "/AttachmentUnchecked.png", 0x1020, SCAN_DATA_MEDIA, 1, 36, 0, 0, &V::SlotCheckBoxChangeLineAttachment, SCAN_PREVIEW_FOLDER, SCAN_TELL_MESSAGE },
};

// Which member pointer a window kind needs; the others stay null.
int MembersSet(const ScanViewerMember& m)
{
    // Each comparison adds 0 or 1, so the sum is the number of pointers that are set.
    return (m.pChat != nullptr) + (m.pTable != nullptr) + (m.pCalendar != nullptr) + (m.pContact != nullptr)
        + (m.pNote != nullptr) + (m.pMedia != nullptr) + (m.pFolder != nullptr);
}

// Checks that the pointer needed by the row's preview is set, but not that the others are null.
// The caller adds that by also asking for at most one set pointer.
bool MemberFitsPreview(const ScanCategoryRow& row)
{
    const ScanViewerMember& m = row.viewer;
    // Without a default case, a preview value not listed here leaves the switch and fails at the
    // end.
    switch (row.ePreview) {
    case SCAN_PREVIEW_CHAT: return m.pChat != nullptr;
    case SCAN_PREVIEW_TABLE: return m.pTable != nullptr;
    case SCAN_PREVIEW_CALENDAR: return m.pCalendar != nullptr;
    case SCAN_PREVIEW_CONTACT: return m.pContact != nullptr;
    case SCAN_PREVIEW_NOTE: return m.pNote != nullptr;
    case SCAN_PREVIEW_MEDIA: return m.pMedia != nullptr;
    case SCAN_PREVIEW_FOLDER: return m.pFolder != nullptr;
    // The account viewers live in a list; Skype has no window, and the
    // Skype attachment window that the selection knows is never made.
    case SCAN_PREVIEW_ACCOUNT: return MembersSet(m) == 0;
    case SCAN_PREVIEW_NONE: return MembersSet(m) == 0 || (row.nCategoryId == SCAN_CATEGORY_SKYPE_ATTACHMENT && m.pFolder);
    }
    return false;
}

} // namespace

// Passes the index of an expected row instead of the row itself, as a plain int needs no metatype
// registration. Each run is named after the category id, so a failure names its category.
void tst_ScanCategoryTable::everyCategoryHasItsFacts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(sizeof(kExpected) / sizeof(kExpected[0])); ++i)
        QTest::addRow("%d", kExpected[i].id) << i;
}

void tst_ScanCategoryTable::everyCategoryHasItsFacts()
{
    QFETCH(int, index);
    const Expected& e = kExpected[index];
    // Kept as a pointer because the lookups further down must answer with this very row, not with
    // an equal copy.
    const ScanCategoryRow* row = ScanCategoryTable::FindCategory(e.id);
    QVERIFY(row);
    QCOMPARE(row->nCategoryId, e.id);
    QCOMPARE(row->nGroup, e.group);
    // fromLatin1 turns a null pointer into a null string, so the reserved rows can be compared
    // like the others.
    QCOMPARE(QString::fromLatin1(row->szKey), QString::fromLatin1(e.key));
    QCOMPARE(QString::fromLatin1(row->szIcon), QString::fromLatin1(e.icon));
    QCOMPARE(row->nFileTypeId, e.fileType);
    QCOMPARE(int(row->eData), e.data);
    QCOMPARE(row->nType, e.type);
    QCOMPARE(row->nTag, e.tag);
    QCOMPARE(row->nAttachmentKind, e.attachmentKind);
    QCOMPARE(row->nAttachmentRow, e.attachmentRow);
    QVERIFY(row->boxSlot == e.slot);
    QCOMPARE(int(row->ePreview), e.preview);
    QCOMPARE(int(row->eTell), e.tell);
    // Together with the next check this means exactly one pointer, of the right kind, for a row
    // with a viewer window of its own.
    QVERIFY(MembersSet(row->viewer) <= 1);
    QVERIFY(MemberFitsPreview(*row));

    // Only real rows can be built from a request; the reserved ids and the
    // account rows cannot.
    const bool buildable = e.group != SCAN_GROUP_NONE && e.id != SCAN_CATEGORY_WECHAT_ACCOUNT;
    // Works in both directions: a buildable id must give the same row, and for ids such as 10 or
    // 26 FindRow must give something else.
    QCOMPARE(ScanCategoryTable::FindRow(e.id) == row, buildable);
    // Each data type asks for its own category, and each report tag names
    // the box of its own category (WeChat's accounts answer the WeChat row).
    if (e.fileType)
        QCOMPARE(ScanCategoryTable::CategoryOfFileType(e.fileType), e.id);
    // The account row has tag 2 as well, but a search for 2 answers row 20, so row 26 would fail
    // here.
    if (e.tag && e.id != SCAN_CATEGORY_WECHAT_ACCOUNT)
        QCOMPARE(ScanCategoryTable::FindByTag(e.tag), row);
    // The limit on the type leaves out media that belong to no application, such as Photo with
    // type 21. What remains is one attachment row for each of the types 1 to 8.
    if (e.data == SCAN_DATA_MEDIA && e.type <= APP_TYPE_SKYPE)
        QCOMPARE(ScanCategoryTable::FindAttachmentRow(e.type), row);
    // An application's attachments are the row of its own kind.
    if (e.attachmentRow) {
        // For WhatsApp, kind 3 must lead to row 9. The account row, with kind 2, leads to the same
        // row 21 as WeChat.
        QCOMPARE(ScanCategoryTable::FindAttachmentRow(e.attachmentKind)->nCategoryId, e.attachmentRow);
        QCOMPARE(e.attachmentKind, e.type);
    }
}

void tst_ScanCategoryTable::lookupsAnswerFromTheTable()
{
    // Every known category, each once.
    QCOMPARE(ScanCategoryTable::All().size(), int(sizeof(kExpected) / sizeof(kExpected[0])));
    // A set drops duplicates, so an id listed twice would make it smaller than the list. With 32
    // rows and 32 different ids, and each expected id found by the test above, the table holds
    // exactly ids 1 to 32.
    QSet<int> ids;
    for (const ScanCategoryRow* row : ScanCategoryTable::All())
        ids.insert(row->nCategoryId);
    QCOMPARE(ids.size(), ScanCategoryTable::All().size());

    // Both edges of the id range, 0 and 33, and values well outside it.
    for (int id : { -1, 0, 33, 1000 })
        QVERIFY(!ScanCategoryTable::FindCategory(id));
    // Data types without a category.
    for (int fileType : { 0, 0x1000, 0x1006, 0x1007, 0x101A, 0x101B, 0x101D, 0x101E, 0x1021 })
        QCOMPARE(ScanCategoryTable::CategoryOfFileType(fileType), 0);
    // Tags without a box of their own.
    for (int tag : { 0, 17, 22, 32, 42, -1 })
        QVERIFY(!ScanCategoryTable::FindByTag(tag));
    // 16, 21 and 31 are the types of Voice Memo, Photo and App Photo, which are media but not
    // attachments of an application; 0 marks rows without attachments.
    for (int kind : { 0, 9, 16, 21, 31 })
        QVERIFY(!ScanCategoryTable::FindAttachmentRow(kind));
}

void tst_ScanCategoryTable::boxesLockedDuringScan_data()
{
    // The locked ids are listed in ascending order, because the test sorts the table's answer
    // before comparing.
    QTest::addColumn<int>("sourceKind");
    QTest::addColumn<QList<int>>("locked");
    // Attachments, Line, Viber and its calls, the account rows and the
    // reserved ids stay as they are; Photo only for data not from a device.
    const QList<int> always = { 1, 4, 5, 6, 7, 8, 11, 12, 15, 16, 17, 18, 20, 22, 23, 24 };
    QList<int> withPhoto = always;
    withPhoto.append(3);
    // The appended 3 stands at the end and has to move between 1 and 4 to match the sorted answer.
    std::sort(withPhoto.begin(), withPhoto.end());
    QTest::newRow("device") << int(ScanResultView::SOURCE_DEVICE) << always;
    QTest::newRow("iTunes backup") << int(ScanResultView::SOURCE_ITUNES_BACKUP) << withPhoto;
    QTest::newRow("iCloud") << int(ScanResultView::SOURCE_ICLOUD) << withPhoto;
}

void tst_ScanCategoryTable::boxesLockedDuringScan()
{
    QFETCH(int, sourceKind);
    QFETCH(QList<int>, locked);
    QVector<int> rows = ScanCategoryTable::RowsLockedDuringScan(sourceKind);
    // The order in which the table names the rows is not part of the check, so it is evened out
    // here.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(QList<int>(rows.begin(), rows.end()), locked);
}

void tst_ScanCategoryTable::accountKeys()
{
    QCOMPARE(ScanCategoryTable::AccountKey(1), QStringLiteral("WeChat-1"));
    // A number with two digits goes in whole, without padding.
    QCOMPARE(ScanCategoryTable::AccountKey(12), QStringLiteral("WeChat-12"));
}

QTEST_MAIN(tst_ScanCategoryTable)
#include "tst_ScanCategoryTable.moc"
