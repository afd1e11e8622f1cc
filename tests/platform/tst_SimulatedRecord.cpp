/*
 * Tests the records a simulated application hands out, from the slot order of their interfaces up
 * to a scan, clear and restore of a whole lab. Probe classes note the number of the virtual
 * operation a call lands in, which checks the layout without real data. The later tests build
 * applications from a type, a count, a seed, a picture folder and optional JSON samples, then read
 * them through the interface of their kind. Several tests hold raw record pointers across resets
 * and scans, because identity of the objects is part of what they check. Work started on a core
 * runs on after the call, so a wait for idle comes before its results are read.
 */
#include "CoreEventRecorder.h"
#include "contract/ICoreDataEntry.h"
#include "contract/ICoreDataRestorer.h"
#include "contract/ICoreDataScanner.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataCalendarEvent.h"
#include "contract/IDataCallRecord.h"
#include "contract/IDataContact.h"
#include "contract/IDataConversation.h"
#include "contract/IDataMessage.h"
#include "contract/IDataNote.h"
#include "contract/IDataScanResult.h"
#include "contract/SContactEntry.h"
#include "contract/SE_AttachmentType.h"
#include "contract/SE_MessageType.h"
#include "contract/SViberCallRecord.h"
#include "SimulatedApplication.h"
#include "SimulatedCore.h"
#include "SimulatedRecordData.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// The macro is a string literal joined to the path at compile time. Relative picture paths in
// samples and generated records resolve against this folder, and several tests check that the
// files exist on disk.
const char* const kPictureFolder = SALVO_SOURCE_DIR "/sample/backups/itunes-anna-20251103";

// A record whose every operation notes the slot it was reached through.
template <class Kind>
class RecordProbe final : public Kind
{
public:
    // Slots count from 0, so -1 means that no operation has been reached yet.
    int last = -1;
    // Many operations return references. These members give them something to refer to that lives
    // as long as the probe.
    QString text;
    bool flag = false;
    std::vector<SContactEntry*> entries;

    // The numbers are written by hand and must follow the declaration order of the interface. An
    // override takes the table position of the function it overrides, so reordering the lines here
    // changes nothing, while moving a declaration in the interface makes the noted number differ
    // from the slot called.
    quint64 GetMessageCount() override { last = 0; return 0; }
    IDataMessage* GetMessage(qint64) override { last = 1; return nullptr; }
    void Reserved2() override { last = 2; }
    void Reserved3() override { last = 3; }
    bool IsChecked() override { last = 4; return false; }
    void SetChecked(bool) override { last = 5; }
    void Reserved6() override { last = 6; }
    const QString& GetName() override { last = 7; return text; }
    void SetName(QString) override { last = 8; }
    void Reserved9() override { last = 9; }
    void Reserved10() override { last = 10; }
    const QString& Field11() override { last = 11; return text; }
    const QString& GetHeadImagePath() override { last = 12; return text; }
    void Reserved13() override { last = 13; }
    void Reserved14() override { last = 14; }
    const QString& Field15() override { last = 15; return text; }
    const QString& Field16() override { last = 16; return text; }
    const QString& Field17() override { last = 17; return text; }
    const QString& Field18() override { last = 18; return text; }
    const bool& IsHidden() override { last = 19; return flag; }
    void Reserved20() override { last = 20; }
    void Reserved21() override { last = 21; }
    const QString& Field22() override { last = 22; return text; }
    const QString& Field23() override { last = 23; return text; }
    void Reserved24() override { last = 24; }
    void Reserved25() override { last = 25; }
    const QString& Field26() override { last = 26; return text; }
    const std::vector<SContactEntry*>& Field27() override { last = 27; return entries; }
    const QString& Field28() override { last = 28; return text; }
    void Reserved29() override { last = 29; }
    const QString& Field30() override { last = 30; return text; }
    const QString& Field31() override { last = 31; return text; }
    const QString& Field32() override { last = 32; return text; }
    const QString& Field33() override { last = 33; return text; }
    const QString& Field34() override { last = 34; return text; }
    const QString& Field35() override { last = 35; return text; }
    // The two row operations are the last entries, 36 and 37, which makes 38 slots in total. The
    // slot test passes that total by hand.
    void SetItemWidget(void*) override { last = 36; }
    void* GetItemWidget() override { last = 37; return nullptr; }
};

// The same technique for messages, with slots 0 to 18. It needs no template parameter, as messages
// have one interface whatever the kind of the record that holds them.
class MessageProbe final : public IDataMessage
{
public:
    int last = -1;
    QString text;
    bool flag = false;

    void SetChecked(bool) override { last = 0; }
    void Reserved1() override { last = 1; }
    quint64 GetAttachmentCount() override { last = 2; return 0; }
    IDataAttachment* GetAttachment(qint64) override { last = 3; return nullptr; }
    bool IsSelfSend() override { last = 4; return false; }
    void Reserved5() override { last = 5; }
    void Reserved6() override { last = 6; }
    int GetTypeCode() override { last = 7; return 0; }
    void Reserved8() override { last = 8; }
    const QString& GetContent() override { last = 9; return text; }
    const QString& GetTime() override { last = 10; return text; }
    const QString& GetSenderName() override { last = 11; return text; }
    const bool& IsGroupMessage() override { last = 12; return flag; }
    const QString& GetMediaPath() override { last = 13; return text; }
    const QString& GetThumbnailPath() override { last = 14; return text; }
    int GetMediaKind() override { last = 15; return 0; }
    void Reserved16() override { last = 16; }
    void Reserved17() override { last = 17; }
    const QString& GetEmojiPath() override { last = 18; return text; }
};

// Attachments have 13 slots, 0 to 12.
class AttachmentProbe final : public IDataAttachment
{
public:
    int last = -1;
    QString text;

    int GetType() override { last = 0; return 0; }
    void Reserved1() override { last = 1; }
    void SetChecked(bool) override { last = 2; }
    const QString& GetTitle() override { last = 3; return text; }
    int GetStatus() override { last = 4; return 0; }
    const QString& GetDescription() override { last = 5; return text; }
    void Reserved6() override { last = 6; }
    void Reserved7() override { last = 7; }
    void Reserved8() override { last = 8; }
    void Reserved9() override { last = 9; }
    const QString& GetFilePath() override { last = 10; return text; }
    void Reserved11() override { last = 11; }
    const QString& GetLocalPath() override { last = 12; return text; }
};

// Calls entry nSlot of the object's table of virtual operations directly,
// as the core's caller does, with an argument of the width the slot takes.
enum class Arg { None, Index, Flag, Pointer, String };

// The object must be passed by the address where its table pointer lies, and arg must match the
// parameters of the entry, since the casts remove every type check. Flag and index values are
// arbitrary: the probes ignore their arguments.
void CallSlot(void* object, int nSlot, Arg arg)
{
    // Under the Itanium ABI the first word of such an object points at its first virtual function.
    // A virtual destructor added at the top of an interface would take two entries there and shift
    // the operations after it by two.
    void** table = *static_cast<void***>(object);
    void* entry = table[nSlot];
    // The entries are called as if they returned nothing, because the probe's note is the result.
    // The real return types are scalars, pointers and references. A class returned by value would
    // need a hidden buffer argument, and the object pointer would then arrive in the wrong place.
    switch (arg) {
    case Arg::None: reinterpret_cast<void (*)(void*)>(entry)(object); break;
    case Arg::Index: reinterpret_cast<void (*)(void*, qint64)>(entry)(object, 0); break;
    case Arg::Flag: reinterpret_cast<void (*)(void*, bool)>(entry)(object, true); break;
    case Arg::Pointer: reinterpret_cast<void (*)(void*, void*)>(entry)(object, nullptr); break;
    case Arg::String: {
        // A class argument by value travels as the address of the caller's copy.
        QString copy = QStringLiteral("x");
        // The caller destroys a by-value argument under this ABI, so the string is destroyed once,
        // at the end of this scope.
        reinterpret_cast<void (*)(void*, QString*)>(entry)(object, &copy);
        break;
    }
    }
}

// Calls the slots from 0 up to nSlots - 1 and lists the number noted by each call. If the
// interface swapped its entries 3 and 4, the list would read 0, 1, 2, 4, 3 and differ from
// Identity at those places. nSlots must not exceed the real table, or the loop would call whatever
// lies behind it.
template <class Probe>
QList<int> SlotsReached(Probe& probe, int nSlots, const QMap<int, Arg>& args)
{
    QList<int> reached;
    for (int slot = 0; slot < nSlots; ++slot) {
        // Without this reset, an entry that notes nothing would seem to have reached the slot of
        // the call before it.
        probe.last = -1;
        // Slots missing from the map are called with the object alone, so the map needs to name
        // just those that take an argument.
        CallSlot(&probe, slot, args.value(slot, Arg::None));
        reached << probe.last;
    }
    return reached;
}

// The list a correctly ordered table produces: Identity(3) is 0, 1, 2.
QList<int> Identity(int n)
{
    QList<int> list;
    for (int i = 0; i < n; ++i)
        list << i;
    return list;
}

// Gives the slot that a named accessor of Kind ends up in. Unlike CallSlot it uses ordinary C++
// calls, so it does not depend on how the platform lays out the table. The result stays -1 if the
// accessor reaches none of the probe's overrides.
template <class Kind, class Read>
int SlotOf(Read read)
{
    RecordProbe<Kind> probe;
    read(probe);
    return probe.last;
}

// Flattens a message and its attachments into one string for comparison. Booleans appear as 0 or
// 1. The separator is not escaped, so the text is fit for comparing but not for parsing back.
QString Describe(IDataMessage* message)
{
    QStringList parts{QString::number(message->GetTypeCode()), QString::number(message->IsSelfSend()),
                      message->GetContent(), message->GetTime(), message->GetSenderName(),
                      QString::number(message->IsGroupMessage()), message->GetMediaPath(),
                      message->GetThumbnailPath(), QString::number(message->GetMediaKind()), message->GetEmojiPath()};
    for (quint64 a = 0; a < message->GetAttachmentCount(); ++a) {
        IDataAttachment* attachment = message->GetAttachment(static_cast<qint64>(a));
        parts << QString::number(attachment->GetType()) << attachment->GetTitle()
              << QString::number(attachment->GetStatus()) << attachment->GetDescription()
              << attachment->GetFilePath() << attachment->GetLocalPath();
    }
    return parts.join(QLatin1Char('|'));
}

// Every field of a record, read through the interface of its kind.
QString Describe(int nType, IDataRecord* record)
{
    // These four values exist for every kind. The row widget is left out, as it belongs to whoever
    // displays the record and not to its data.
    QStringList parts{record->GetName(), record->GetHeadImagePath(), QString::number(record->IsHidden()),
                      QString::number(record->IsChecked())};
    // The casts below are unchecked: nType must be the type of the application the record came
    // from, or the fields would be read through the wrong names.
    switch (SimulatedRecordFactory::KindOf(nType)) {
    case SimulatedRecordFactory::KIND_CONVERSATION: {
        auto* c = static_cast<IDataConversation*>(record);
        parts << c->GetSearchText3() << c->GetPhoneNumber() << c->GetSearchText1() << c->GetSearchText4();
        break;
    }
    case SimulatedRecordFactory::KIND_NOTE: {
        auto* n = static_cast<IDataNote*>(record);
        parts << n->GetTitle() << n->GetContent() << n->GetCreateTime();
        break;
    }
    case SimulatedRecordFactory::KIND_CALENDAR_EVENT: {
        auto* e = static_cast<IDataCalendarEvent*>(record);
        parts << e->GetTitle() << e->GetStartTime() << e->GetEndTime() << e->GetLocation() << e->GetNote();
        break;
    }
    case SimulatedRecordFactory::KIND_CONTACT: {
        auto* c = static_cast<IDataContact*>(record);
        parts << c->GetNamePart1() << c->GetNamePart2() << c->GetSearchText1() << c->GetSearchText2();
        // The number of entries varies, and they are added in their stored order, so a reordered
        // list also counts as a difference.
        for (SContactEntry* entry : c->GetEntries())
            parts << QString::number(entry->m_nType) << entry->m_strValue;
        break;
    }
    case SimulatedRecordFactory::KIND_TABLE: {
        auto* r = static_cast<IDataCallRecord*>(record);
        // One interface serves calls, bookmarks and reminders. Fields that a type lacks add empty
        // strings, which keeps the positions equal for all table rows.
        parts << r->GetPhoneNumber() << r->GetDate() << r->GetCallType() << r->GetTime() << r->GetEndTime()
              << r->GetTitle() << r->GetLocation() << r->GetPageTitle() << r->GetUrl();
        break;
    }
    }
    // Messages are read through the common interface after the switch. This is also how a note's
    // pictures get into the text, since they hang on its message 0.
    for (quint64 m = 0; m < record->GetMessageCount(); ++m)
        parts << Describe(record->GetMessage(static_cast<qint64>(m)));
    return parts.join(QLatin1String(" / "));
}

// Describes the records of an application in index order, whichever end they are read from. With
// reverse and three records it reads 2, 1, 0 and then turns the list round to 0, 1, 2. Comparing
// both directions exposes a generator whose output depends on the order of access.
QStringList DescribeAll(SimulatedApplication& app, bool reverse)
{
    QStringList all;
    const qint64 n = static_cast<qint64>(app.GetRecordCount());
    for (qint64 i = 0; i < n; ++i) {
        const qint64 index = reverse ? n - 1 - i : i;
        all << Describe(app.GetType(), app.GetRecord(index));
    }
    if (reverse)
        std::reverse(all.begin(), all.end());
    return all;
}

// Malformed JSON gives an empty array and no error. A typo in a sample therefore shows up as a
// generated record where the sample's values were expected.
QJsonArray Samples(const char* json)
{
    return QJsonDocument::fromJson(json).array();
}

} // namespace

// Qt Test runs the private slots as test functions. The one ending in _data is not a test itself
// but fills the table for the slot whose name it extends.
class tst_SimulatedRecord : public QObject
{
    Q_OBJECT

private slots:
    void operationsSitAtTheirSlots();
    void kindNamesReadTheirSlots_data();
    void kindNamesReadTheirSlots();
    void samplesReadThroughEachKind();
    void generatedRecordsAreDeterministic();
    void generatedRecordsCoverWhatTheViewersDraw();
    void redPacketNoticesNeverComeTwiceInARow();
    void outOfRangeIndexesGiveNull();
    void selectionAndRowCachePersist();
    void scanClearAndRestoreKeepTheRecords();
    void sampleLabGivesTheWeChatAccountsTheirOwnRecords();
};

void tst_SimulatedRecord::operationsSitAtTheirSlots()
{
#if defined(__GNUC__) && !defined(_WIN32)
    RecordProbe<IDataRecord> record;
    // The keys are the slots with a parameter: GetMessage, SetChecked, SetName and SetItemWidget.
    // A new operation in the interface needs a numbered override in the probe, a higher count here
    // and, if it takes an argument, an entry in this map.
    const QMap<int, Arg> recordArgs{{1, Arg::Index}, {5, Arg::Flag}, {8, Arg::String}, {36, Arg::Pointer}};
    QCOMPARE(SlotsReached(record, 38, recordArgs), Identity(38));
    MessageProbe message;
    // Here slot 0 is SetChecked and slot 3 is GetAttachment. The same operation name sits at
    // another number in each of the three interfaces.
    QCOMPARE(SlotsReached(message, 19, {{0, Arg::Flag}, {3, Arg::Index}}), Identity(19));
    AttachmentProbe attachment;
    QCOMPARE(SlotsReached(attachment, 13, {{2, Arg::Flag}}), Identity(13));
#else
    QSKIP("reads the table of virtual operations as the Itanium ABI lays it out");
#endif
}

void tst_SimulatedRecord::kindNamesReadTheirSlots_data()
{
    // The slot is measured while the table is being filled, so the test function itself has just
    // two numbers to compare.
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("slot");

    QTest::newRow("conversation search text 3") << SlotOf<IDataConversation>([](auto& r) { r.GetSearchText3(); }) << 11;
    QTest::newRow("conversation phone") << SlotOf<IDataConversation>([](auto& r) { r.GetPhoneNumber(); }) << 15;
    QTest::newRow("conversation search text 1") << SlotOf<IDataConversation>([](auto& r) { r.GetSearchText1(); }) << 34;
    QTest::newRow("conversation search text 4") << SlotOf<IDataConversation>([](auto& r) { r.GetSearchText4(); }) << 35;
    // The same slot means different things by kind. Slot 28 is a note's creation time but the end
    // of an event or reminder, and slot 30 is a note's content but an event's title.
    QTest::newRow("note created") << SlotOf<IDataNote>([](auto& r) { r.GetCreateTime(); }) << 28;
    QTest::newRow("note content") << SlotOf<IDataNote>([](auto& r) { r.GetContent(); }) << 30;
    // For notes the title comes after the content, at 32 against 30. For events it is the other
    // way round, with the title at 30 and the note text at 32.
    QTest::newRow("note title") << SlotOf<IDataNote>([](auto& r) { r.GetTitle(); }) << 32;
    QTest::newRow("event start") << SlotOf<IDataCalendarEvent>([](auto& r) { r.GetStartTime(); }) << 16;
    QTest::newRow("event end") << SlotOf<IDataCalendarEvent>([](auto& r) { r.GetEndTime(); }) << 28;
    QTest::newRow("event title") << SlotOf<IDataCalendarEvent>([](auto& r) { r.GetTitle(); }) << 30;
    QTest::newRow("event location") << SlotOf<IDataCalendarEvent>([](auto& r) { r.GetLocation(); }) << 31;
    QTest::newRow("event note") << SlotOf<IDataCalendarEvent>([](auto& r) { r.GetNote(); }) << 32;
    QTest::newRow("contact name part 1") << SlotOf<IDataContact>([](auto& r) { r.GetNamePart1(); }) << 22;
    QTest::newRow("contact name part 2") << SlotOf<IDataContact>([](auto& r) { r.GetNamePart2(); }) << 23;
    QTest::newRow("contact search text 2") << SlotOf<IDataContact>([](auto& r) { r.GetSearchText2(); }) << 26;
    QTest::newRow("contact entries") << SlotOf<IDataContact>([](auto& r) { r.GetEntries(); }) << 27;
    QTest::newRow("contact search text 1") << SlotOf<IDataContact>([](auto& r) { r.GetSearchText1(); }) << 34;
    // The rows from here on share one interface. Slots 15 to 18 are named after a call's fields,
    // and 28 to 33 after those of reminders and web pages.
    QTest::newRow("call phone") << SlotOf<IDataCallRecord>([](auto& r) { r.GetPhoneNumber(); }) << 15;
    QTest::newRow("call date") << SlotOf<IDataCallRecord>([](auto& r) { r.GetDate(); }) << 16;
    QTest::newRow("call type") << SlotOf<IDataCallRecord>([](auto& r) { r.GetCallType(); }) << 17;
    QTest::newRow("call time") << SlotOf<IDataCallRecord>([](auto& r) { r.GetTime(); }) << 18;
    QTest::newRow("reminder end") << SlotOf<IDataCallRecord>([](auto& r) { r.GetEndTime(); }) << 28;
    QTest::newRow("reminder title") << SlotOf<IDataCallRecord>([](auto& r) { r.GetTitle(); }) << 30;
    QTest::newRow("reminder location") << SlotOf<IDataCallRecord>([](auto& r) { r.GetLocation(); }) << 31;
    QTest::newRow("page title") << SlotOf<IDataCallRecord>([](auto& r) { r.GetPageTitle(); }) << 32;
    QTest::newRow("url") << SlotOf<IDataCallRecord>([](auto& r) { r.GetUrl(); }) << 33;
}

void tst_SimulatedRecord::kindNamesReadTheirSlots()
{
    // Runs once for each row of the data function. A failure is reported with the row's name,
    // which tells which accessor moved.
    QFETCH(int, reached);
    QFETCH(int, slot);
    QCOMPARE(reached, slot);
}

void tst_SimulatedRecord::samplesReadThroughEachKind()
{
    const QString folder = QString::fromUtf8(kPictureFolder);
    {
        // Three records are asked for and one sample is given, so index 0 is the sample and
        // indexes 1 and 2 are generated. The sample sets "checked" to false because a record is
        // ticked when the key is absent.
        SimulatedApplication app(2, 3, 0, 1, folder, Samples(R"([{
            "name": "Maja Berg", "phone": "+46 70 1", "headImage": "data/heads/head-1.png", "searchText": "mb",
            "checked": false,
            "messages": [
                {"type": 60049, "self": true, "time": "2025-11-02 21:38:05",
                 "attachments": [{"title": "Y120.00", "status": 3, "description": "Received"}]},
                {"type": 3, "thumbnail": "/abs/pic.png", "sender": "Erik", "group": true, "mediaKind": 0}]}])"));
        QCOMPARE(app.GetRecordCount(), quint64(3));    // the samples come first, generated ones follow
        auto* c = static_cast<IDataConversation*>(app.GetRecord(0));
        QCOMPARE(c->GetName(), QString("Maja Berg"));
        QCOMPARE(c->GetPhoneNumber(), QString("+46 70 1"));
        QCOMPARE(c->GetSearchText1(), QString("mb"));
        // Keys missing from the sample read as empty text and are not filled with generated
        // values.
        QVERIFY(c->GetSearchText3().isEmpty() && c->GetSearchText4().isEmpty());
        // A relative path is joined to the picture folder. The second message below has an
        // absolute thumbnail path, which must come through unchanged.
        QCOMPARE(c->GetHeadImagePath(), QDir(folder).filePath("data/heads/head-1.png"));
        QVERIFY(!c->IsChecked());
        QCOMPARE(c->GetMessageCount(), quint64(2));
        IDataMessage* transfer = c->GetMessage(0);
        // The sample carries the raw type code, 60049, and this ties that number to the named
        // constant.
        QCOMPARE(transfer->GetTypeCode(), int(MESSAGE_TYPE_TRANSFER));
        QVERIFY(transfer->IsSelfSend());
        QCOMPARE(transfer->GetTime(), QString("2025-11-02 21:38:05"));
        QCOMPARE(transfer->GetAttachmentCount(), quint64(1));
        QCOMPARE(transfer->GetAttachment(0)->GetTitle(), QString("Y120.00"));
        QCOMPARE(transfer->GetAttachment(0)->GetStatus(), 3);
        QCOMPARE(transfer->GetAttachment(0)->GetDescription(), QString("Received"));
        IDataMessage* picture = c->GetMessage(1);
        QCOMPARE(picture->GetThumbnailPath(), QString("/abs/pic.png"));
        QCOMPARE(picture->GetSenderName(), QString("Erik"));
        // The second message has no "self" key, so it counts as received.
        QVERIFY(picture->IsGroupMessage() && !picture->IsSelfSend());
        QCOMPARE(picture->GetMediaKind(), 0);
        QVERIFY(picture->GetContent().isEmpty() && picture->GetMediaPath().isEmpty());
    }
    {
        // The escapes stand in a raw string, so the JSON parser decodes them and not the compiler.
        // Each U+FFFC marks the place of one picture in the note's text: two marks, two entries in
        // "pictures".
        SimulatedApplication app(6, 1, 0, 1, folder, Samples(R"([{
            "title": "Trip", "content": "Bags\n\uFFFC\uFFFC", "created": "2025-10-01 10:00:00", "hidden": true,
            "pictures": ["data/pictures/picture-1.png", ""]}])"));
        auto* n = static_cast<IDataNote*>(app.GetRecord(0));
        QCOMPARE(n->GetTitle(), QString("Trip"));
        QCOMPARE(n->GetContent(), QString("Bags\n") + QChar(0xFFFC) + QChar(0xFFFC));
        QCOMPARE(n->GetCreateTime(), QString("2025-10-01 10:00:00"));
        QVERIFY(n->IsHidden());
        // A note's title is a field of its own and does not double as the record's name.
        QVERIFY(n->GetName().isEmpty());
        // The sample lists no messages, yet message 0 exists: it carries the note's pictures as
        // attachments.
        IDataMessage* carrier = n->GetMessage(0);
        QCOMPARE(carrier->GetAttachmentCount(), quint64(2));
        QVERIFY(QFileInfo::exists(carrier->GetAttachment(0)->GetLocalPath()));
        // An empty picture path stays empty and is not turned into the folder's own path. The
        // attachment keeps its place too, so the second mark still belongs to the second
        // attachment.
        QVERIFY(carrier->GetAttachment(1)->GetLocalPath().isEmpty());
    }
    {
        SimulatedApplication app(11, 1, 0, 1, folder, Samples(R"([{
            "title": "Dentist", "start": "2025-11-05 09:00:00", "end": "2025-11-05 09:30:00",
            "location": "Clinic", "note": "Card"}])"));
        auto* e = static_cast<IDataCalendarEvent*>(app.GetRecord(0));
        QCOMPARE(QStringList({e->GetTitle(), e->GetStartTime(), e->GetEndTime(), e->GetLocation(), e->GetNote()}),
                 QStringList({"Dentist", "2025-11-05 09:00:00", "2025-11-05 09:30:00", "Clinic", "Card"}));
        // Neither key is in the sample, so this checks the defaults: visible and ticked.
        QVERIFY(!e->IsHidden() && e->IsChecked());
    }
    {
        // The second sample is an empty object. It must give a contact without data and not fall
        // back to a generated one.
        SimulatedApplication app(9, 2, 0, 1, folder, Samples(R"([
            {"first": "Ines", "last": " Costa", "company": "Northwind", "searchText": "ic",
             "entries": [{"type": 2, "value": "ines@example.com"}, {"type": 1, "value": "+46 1"}, {"type": 5, "value": "x"}]},
            {}])"));
        auto* c = static_cast<IDataContact*>(app.GetRecord(0));
        // The space between the names is part of the sample's "last" value. The two parts are
        // meant to be joined as they are, without adding one.
        QCOMPARE(c->GetNamePart1() + c->GetNamePart2(), QString("Ines Costa"));
        QCOMPARE(c->GetSearchText1(), QString("ic"));
        // The company is read through the second search text.
        QCOMPARE(c->GetSearchText2(), QString("Northwind"));
        const std::vector<SContactEntry*>& entries = c->GetEntries();
        QCOMPARE(entries.size(), size_t(3));
        // Entries keep the sample's order. Types 2, 1, 5 are not sorted, so the first entry is the
        // one of type 2.
        QCOMPARE(entries[0]->m_nType, 2);
        QCOMPARE(entries[1]->m_strValue, QString("+46 1"));
        auto* nameless = static_cast<IDataContact*>(app.GetRecord(1));
        QVERIFY(nameless->GetName().isEmpty() && nameless->GetNamePart1().isEmpty() && nameless->GetEntries().empty());
        // A viewer may give a nameless record a name. Reading the index again must show it, so the
        // change has to land in the kept record.
        nameless->SetName("Unknown");
        QCOMPARE(app.GetRecord(1)->GetName(), QString("Unknown"));
    }
    {
        // One slot, three fields: the reminder's note, the bookmark's page title.
        SimulatedApplication reminders(14, 1, 0, 1, folder, Samples(R"([{
            "title": "Pay rent", "start": "2025-11-01 09:00:00", "end": "2025-11-01 10:00:00",
            "location": "Bank", "note": "Before noon"}])"));
        auto* r = static_cast<IDataCallRecord*>(reminders.GetRecord(0));
        // A reminder's start is read as the date, and its note as the page title, which is slot
        // 32.
        QCOMPARE(QStringList({r->GetTitle(), r->GetDate(), r->GetEndTime(), r->GetLocation(), r->GetPageTitle()}),
                 QStringList({"Pay rent", "2025-11-01 09:00:00", "2025-11-01 10:00:00", "Bank", "Before noon"}));
        QVERIFY(r->GetUrl().isEmpty() && r->GetName().isEmpty());
        SimulatedApplication bookmarks(12, 1, 0, 1, folder, Samples(R"([{"title": "Docs", "url": "https://doc.example/"}])"));
        auto* b = static_cast<IDataCallRecord*>(bookmarks.GetRecord(0));
        // The key "title" lands in different fields by type: for a bookmark it is the page title,
        // and GetTitle stays empty, while for the reminder above it is GetTitle.
        QCOMPARE(b->GetPageTitle(), QString("Docs"));
        QCOMPARE(b->GetUrl(), QString("https://doc.example/"));
        QVERIFY(b->GetTitle().isEmpty() && b->GetLocation().isEmpty() && b->GetDate().isEmpty());
        SimulatedApplication calls(10, 1, 0, 1, folder, Samples(R"([{
            "name": "Leo", "phone": "+46 2", "date": "2025-10-30 14:22:05", "callType": "Missed", "time": "00:00"}])"));
        auto* call = static_cast<IDataCallRecord*>(calls.GetRecord(0));
        QCOMPARE(QStringList({call->GetName(), call->GetPhoneNumber(), call->GetDate(), call->GetCallType(), call->GetTime()}),
                 QStringList({"Leo", "+46 2", "2025-10-30 14:22:05", "Missed", "00:00"}));
    }
}

void tst_SimulatedRecord::generatedRecordsAreDeterministic()
{
    const QString folder = QString::fromUtf8(kPictureFolder);
    // The list covers all the record kinds, since types of one kind can still generate different
    // content.
    for (int type : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14}) {
        // The fourth argument is the seed. Two applications with seed 42 must agree on all 300
        // records, while seed 43 must change at least one of them.
        SimulatedApplication first(type, 300, 0, 42, folder);
        SimulatedApplication again(type, 300, 0, 42, folder);
        SimulatedApplication other(type, 300, 0, 43, folder);
        const QStringList records = DescribeAll(first, false);
        QCOMPARE(DescribeAll(again, true), records);   // read from the far end: the same records
        QVERIFY2(DescribeAll(other, false) != records, qPrintable(QString::number(type)));
        // A generator that repeated a single record would pass the two comparisons above, so more
        // than one distinct record is required.
        QVERIFY(QSet<QString>(records.begin(), records.end()).size() > 1);
    }
}

void tst_SimulatedRecord::redPacketNoticesNeverComeTwiceInARow()
{
    // A notice has no time line: two in a row read as one notice shown twice.
    SimulatedApplication wechat(2, 2000, 0, 20251103, QString::fromUtf8(kPictureFolder));
    // Collects which forms of the notice turned up. Without the check on it at the end, a
    // generator that made no notices would pass the test.
    QSet<int> forms;
    for (qint64 i = 0; i < 2000; ++i) {
        IDataRecord* c = wechat.GetRecord(i);
        // Starts afresh for each conversation: a notice that ends one conversation does not clash
        // with a notice that opens the next.
        bool noticeBefore = false;
        for (quint64 m = 0; m < c->GetMessageCount(); ++m) {
            IDataMessage* message = c->GetMessage(static_cast<qint64>(m));
            const int code = message->GetTypeCode();
            // A notice comes either under its own type code or as a system tip whose content names
            // the icon. Other system tips do not count.
            const bool notice = code == MESSAGE_TYPE_RED_PACKET_TIP
                || (code == MESSAGE_TYPE_SYSTEM_TIP && message->GetContent().contains(QLatin1String("HongbaoIcon")));
            QVERIFY2(!(notice && noticeBefore), qPrintable(QStringLiteral("conversation %1, message %2").arg(i).arg(m)));
            if (notice)
                forms << code;
            // One message of another sort in between is enough. Notice, text, notice passes, while
            // two notices in succession fail even if their forms differ.
            noticeBefore = notice;
        }
    }
    QCOMPARE(forms, QSet<int>({MESSAGE_TYPE_SYSTEM_TIP, MESSAGE_TYPE_RED_PACKET_TIP}));
}

void tst_SimulatedRecord::generatedRecordsCoverWhatTheViewersDraw()
{
    const QString folder = QString::fromUtf8(kPictureFolder);

    SimulatedApplication wechat(2, 60, 0, 7, folder);
    // The sets and flags gather what occurs anywhere in the 60 conversations. Since the seed is
    // fixed the result repeats from run to run, but a change in how the generator draws its values
    // can make a rare type drop out of this range.
    QSet<int> codes;
    bool empty = false;
    bool paged = false;
    for (qint64 i = 0; i < 60; ++i) {
        IDataRecord* c = wechat.GetRecord(i);
        QVERIFY(!c->GetName().isEmpty());
        // At least one conversation must have no messages and at least one must have more than
        // ten. A single conversation cannot meet both, hence two flags.
        empty = empty || c->GetMessageCount() == 0;
        paged = paged || c->GetMessageCount() > 10;
        for (quint64 m = 0; m < c->GetMessageCount(); ++m) {
            IDataMessage* message = c->GetMessage(static_cast<qint64>(m));
            codes << message->GetTypeCode();
            if (message->GetTypeCode() == MESSAGE_TYPE_IMAGE)
                QVERIFY(QFileInfo::exists(message->GetThumbnailPath()));
            // A transfer must carry exactly one attachment, whose status is 1 or 3. The attachment
            // count is compared first, so attachment 0 exists when its status is read.
            if (message->GetTypeCode() == MESSAGE_TYPE_TRANSFER) {
                QCOMPARE(message->GetAttachmentCount(), quint64(1));
                QVERIFY(message->GetAttachment(0)->GetStatus() == 1 || message->GetAttachment(0)->GetStatus() == 3);
            }
        }
    }
    QVERIFY(empty && paged);
    // The listed codes must occur, and others may. The attachment types further down are compared
    // as a whole set, so a sixth type would fail there.
    for (int code : {MESSAGE_TYPE_TEXT, MESSAGE_TYPE_IMAGE, MESSAGE_TYPE_VOICE, MESSAGE_TYPE_VIDEO,
                     MESSAGE_TYPE_LOCATION, MESSAGE_TYPE_RED_PACKET, MESSAGE_TYPE_TRANSFER, MESSAGE_TYPE_SYSTEM_TIP})
        QVERIFY2(codes.contains(code), qPrintable(QString::number(code)));

    SimulatedApplication messages(4, 60, 0, 7, folder);
    QSet<int> attachmentTypes;
    for (qint64 i = 0; i < 60; ++i) {
        IDataRecord* c = messages.GetRecord(i);
        for (quint64 m = 0; m < c->GetMessageCount(); ++m) {
            IDataMessage* message = c->GetMessage(static_cast<qint64>(m));
            for (quint64 a = 0; a < message->GetAttachmentCount(); ++a) {
                IDataAttachment* attachment = message->GetAttachment(static_cast<qint64>(a));
                attachmentTypes << attachment->GetType();
                if (attachment->GetType() == ATTACHMENT_TYPE_IMAGE)
                    QVERIFY(QFileInfo::exists(attachment->GetFilePath()));
            }
        }
    }
    QCOMPARE(attachmentTypes, QSet<int>({1, 2, 3, 4, 5}));

    // Every note has message 0; marks and pictures go together.
    SimulatedApplication notes(6, 40, 0, 7, folder);
    bool hidden = false;
    bool missing = false;
    for (qint64 i = 0; i < 40; ++i) {
        auto* n = static_cast<IDataNote*>(notes.GetRecord(i));
        QVERIFY(!n->GetTitle().isEmpty() && !n->GetCreateTime().isEmpty());
        // Holds for notes without pictures as well: message 0 is then present with no attachments,
        // matching a text without marks.
        QVERIFY(n->GetMessage(0));
        QCOMPARE(n->GetMessage(0)->GetAttachmentCount(), quint64(n->GetContent().count(QChar(0xFFFC))));
        hidden = hidden || n->IsHidden();
        for (quint64 a = 0; a < n->GetMessage(0)->GetAttachmentCount(); ++a)
            missing = missing || n->GetMessage(0)->GetAttachment(static_cast<qint64>(a))->GetLocalPath().isEmpty();
    }
    // Among the 40 notes, one must be hidden and one must have a picture without a local path, so
    // both special cases can be drawn.
    QVERIFY(hidden && missing);

    SimulatedApplication contacts(9, 50, 0, 7, folder);
    bool nameless = false;
    QSet<int> entryKinds;
    for (qint64 i = 0; i < 50; ++i) {
        auto* c = static_cast<IDataContact*>(contacts.GetRecord(i));
        // A contact counts as nameless when the full name and both parts are empty. An empty full
        // name alone would not do.
        nameless = nameless || (c->GetName().isEmpty() && c->GetNamePart1().isEmpty() && c->GetNamePart2().isEmpty());
        for (SContactEntry* entry : c->GetEntries())
            entryKinds << entry->m_nType;
    }
    QVERIFY(nameless && entryKinds.contains(SContactEntry::KIND_PHONE) && entryKinds.contains(SContactEntry::KIND_EMAIL));

    // Table rows: what a kind lacks is empty and never matches a search.
    struct Row { int type; bool date; bool title; bool page; bool url; bool callType; };
    // The flags follow the order date, title, page, url, callType. Type 10 has a date and a call
    // type, 12 a page title and URL, 13 those two with a date, and 14 a date and a title.
    for (const Row& row : {Row{10, true, false, false, false, true}, Row{12, false, false, true, true, false},
                           Row{13, true, false, true, true, false}, Row{14, true, true, false, false, false}}) {
        SimulatedApplication table(row.type, 20, 0, 7, folder);
        for (qint64 i = 0; i < 20; ++i) {
            auto* r = static_cast<IDataCallRecord*>(table.GetRecord(i));
            QCOMPARE(!r->GetDate().isEmpty(), row.date);
            QCOMPARE(!r->GetTitle().isEmpty(), row.title);
            QCOMPARE(!r->GetUrl().isEmpty(), row.url);
            QCOMPARE(!r->GetCallType().isEmpty(), row.callType);
            // Checked in one direction, unlike the other fields: for type 14 the same slot holds
            // the reminder's note, so it cannot be required to be empty.
            if (row.page)
                QVERIFY(!r->GetPageTitle().isEmpty());
            // Of these four types, reminders alone have a location and an end time.
            if (row.type != 14)
                QVERIFY(r->GetLocation().isEmpty() && r->GetEndTime().isEmpty());
        }
    }
}

void tst_SimulatedRecord::outOfRangeIndexesGiveNull()
{
    // One type for each of the five kinds, so the bounds are checked whatever interface the
    // records have.
    for (int type : {2, 6, 9, 10, 11}) {
        SimulatedApplication app(type, 5);
        QVERIFY(app.GetRecord(4));
        // With five records, 5 is the first index past the end. The extreme values catch
        // narrowing: cut to 32 bits, the smallest qint64 becomes 0 and would wrongly find the
        // first record.
        for (qint64 index : {qint64(-1), qint64(5), std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()})
            QVERIFY2(!app.GetRecord(index), qPrintable(QStringLiteral("type %1 index %2").arg(type).arg(index)));
        IDataRecord* record = app.GetRecord(0);
        const qint64 messages = static_cast<qint64>(record->GetMessageCount());
        // The count itself is one past the last message. For a record without messages this asks
        // for index 0, which must give null as well.
        QVERIFY(!record->GetMessage(-1) && !record->GetMessage(messages));
    }
    SimulatedApplication none(4, 0);
    QVERIFY(!none.GetRecord(0));

    SimulatedApplication notes(6, 1, 0, 0, QString(), Samples(R"([{"pictures": ["a.png"]}])"));
    IDataMessage* carrier = notes.GetRecord(0)->GetMessage(0);
    // One picture means one attachment, so index 0 is filled, while 1 and -1 give null.
    QVERIFY(carrier->GetAttachment(0) && !carrier->GetAttachment(1) && !carrier->GetAttachment(-1));
}

void tst_SimulatedRecord::selectionAndRowCachePersist()
{
    SimulatedApplication app(7, 600, 3, 5);
    QCOMPARE(app.CheckedCount(), quint64(600));     // nothing read yet: every record counts as ticked
    IDataRecord* record = app.GetRecord(0);
    // Its address serves as a recognisable row pointer. It is compared but not used as a widget.
    int row = 0;
    record->SetChecked(false);
    record->SetItemWidget(&row);
    IDataMessage* message = record->GetMessage(0);
    // Rests on the seed: record 0 must have at least one message for the steps below to mean
    // anything.
    QVERIFY(message);
    message->SetChecked(false);
    app.GetRecord(599)->SetChecked(false);

    // Compares pointers, not contents. Record 599 was read in between, so this also shows that
    // reading a distant record does not replace the first one.
    QCOMPARE(app.GetRecord(0), record);
    QVERIFY(!app.GetRecord(0)->IsChecked());
    QCOMPARE(app.GetRecord(0)->GetItemWidget(), static_cast<void*>(&row));
    QVERIFY(!app.GetRecord(1)->GetItemWidget() && app.GetRecord(1)->IsChecked());
    // Goes through the simulation's own classes, because the message interface has an operation to
    // set the tick but none to read it.
    QVERIFY(!app.Record(0)->Message(0)->IsChecked());
    // 600 less the records 0 and 599. The unticked message does not lower the count, which is
    // about records.
    QCOMPARE(app.CheckedCount(), quint64(598));

    std::vector<SViberCallRecord>* calls = app.GetViberCalls();
    (*calls)[1].m_bChecked = false;
    (*calls)[1].m_pItemWidget = reinterpret_cast<QWidget*>(&row);

    // The reset works on the existing objects: the ticks return and the row pointers go, but
    // record, message and call list stay where they are. The checks below rely on that by using
    // the pointers taken before it.
    app.ResetForScan();
    QCOMPARE(app.GetRecord(0), record);
    QVERIFY(record->IsChecked() && !record->GetItemWidget());
    QVERIFY(app.Record(0)->Message(0)->IsChecked());
    QCOMPARE(app.CheckedCount(), quint64(600));
    // Read through the pointer obtained before the reset, so the list must be changed in place and
    // not replaced.
    QVERIFY(calls->at(1).m_bChecked && !calls->at(1).m_pItemWidget);
}

void tst_SimulatedRecord::scanClearAndRestoreKeepTheRecords()
{
    // Declared before the core, so the core is destroyed first and the folder with the lab and the
    // restored output is removed after it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A minimal lab: one plugged device as the target, and one backup whose scan yields a single
    // application of type 4 with 30 records.
    const QJsonObject lab{
        {"devices", QJsonArray{QJsonObject{{"serial", "DEV1"}, {"name", "Phone"}, {"plugged", true}}}},
        {"backups", QJsonArray{QJsonObject{
            {"kind", 3}, {"type", 1}, {"name", "B"}, {"date", "2025-11-03T08:12:44Z"},
            {"scan", QJsonObject{{"apps", QJsonArray{QJsonObject{{"type", 4}, {"records", 30}}}}}}}}}};
    QFile file(dir.filePath("lab.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(lab).toJson());
    // Closing writes out what is still buffered, so that LoadLab reads the complete file.
    file.close();
    SimulatedCore core;
    core.SetPace(0);
    QString error;
    QVERIFY2(core.LoadLab(file.fileName(), &error), qPrintable(error));
    CoreEventRecorder recorder;
    core.EnumRestoreBackups(&recorder);
    // The listing runs on after the call returns. The entries are read once the core is idle.
    QVERIFY(core.WaitIdle(kTestWaitMs));
    ICoreDataEntry* backup = nullptr;
    // The backup is looked up by name because the device is in the same list.
    for (quint64 i = 0; i < core.GetEntryCount(); ++i) {
        if (core.GetEntry(i)->GetName() == "B")
            backup = core.GetEntry(i);
    }
    QVERIFY(backup);
    backup->GetScanner()->Start(&recorder);
    QVERIFY(core.WaitIdle(kTestWaitMs));
    IDataScanResult* result = backup->GetScanResult();
    QCOMPARE(result->GetApplicationCount(), quint64(1));
    // This pointer is kept through the clear, the restore and the second scan. The checks below
    // hold if none of them frees or rebuilds the record.
    IDataRecord* record = result->GetApplication(0)->GetRecord(3);
    const QString name = record->GetName();
    // The one change to the selection: the restore must then report 30 records and 29 ticked ones.
    record->SetChecked(false);
    int row = 0;
    record->SetItemWidget(&row);

    // Clearing forgets the entries but frees nothing a viewer may still hold.
    result->Clear();
    QCOMPARE(record->GetName(), name);

    ICoreDataRestorer* restorer = core.GetEntry(0)->GetRestorer();
    QVERIFY(restorer);
    restorer->SetType(4);
    // The restore runs after the result was cleared, so the records and their ticks must outlive
    // the list that was used to reach them.
    restorer->Restore(backup, &recorder);
    QVERIFY(core.WaitIdle(kTestWaitMs));
    const QDir restored(dir.filePath("devices/DEV1/restored"));
    const QStringList runs = restored.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // One restore makes one run folder. Checking the size first also ensures that first() below
    // has an entry to return.
    QCOMPARE(runs.size(), 1);
    QFile manifestFile(restored.filePath(runs.first() + "/manifest.json"));
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    // A missing key or a broken manifest gives an empty object, whose numbers read as 0, so the
    // comparisons below fail without a crash.
    const QJsonObject data = QJsonDocument::fromJson(manifestFile.readAll()).object()["data"].toArray().at(0).toObject();
    QCOMPARE(data["records"].toInt(), 30);
    QCOMPARE(data["checked"].toInt(), 29);

    // A new scan hands out the same records, ticked again and without rows.
    backup->GetScanner()->Start(&recorder);
    QVERIFY(core.WaitIdle(kTestWaitMs));
    QCOMPARE(result->GetApplication(0)->GetRecord(3), record);
    QVERIFY(record->IsChecked() && !record->GetItemWidget());
}

void tst_SimulatedRecord::sampleLabGivesTheWeChatAccountsTheirOwnRecords()
{
    // Loads the lab from scratch, scans the matching backup and returns the first two record names
    // of each type 2 application. Errors come back as a list of one text, which fails the size
    // check below. QVERIFY is no option inside, as it leaves the function with a plain return
    // while the lambda must return a list.
    auto firstNames = []() {
        // A new core for each call, so that the second run cannot read records kept by the first.
        SimulatedCore core;
        core.SetPace(0);
        QString error;
        if (!core.LoadLab(SALVO_SOURCE_DIR "/sample/lab.json", &error))
            return QStringList{error};
        CoreEventRecorder recorder;
        core.EnumRestoreBackups(&recorder);
        if (!core.WaitIdle(kTestWaitMs))
            return QStringList{QStringLiteral("the listing did not end")};
        QStringList names;
        for (quint64 i = 0; i < core.GetEntryCount(); ++i) {
            ICoreDataEntry* entry = core.GetEntry(i);
            if (entry->GetKind() != 2 || entry->GetName() != "Anna's iPhone" || entry->GetBackupType() != 0)
                continue;
            // Scans just the entry that passed the filter on kind, name and backup type, and waits
            // before its result is read.
            entry->GetScanner()->Start(&recorder);
            if (!core.WaitIdle(kTestWaitMs))
                return QStringList{QStringLiteral("the scan did not end")};
            IDataScanResult* result = entry->GetScanResult();
            for (quint64 a = 0; a < result->GetApplicationCount(); ++a) {
                IDataApplication* app = result->GetApplication(a);
                if (app->GetType() == 2)
                    names << app->GetRecord(0)->GetName() << app->GetRecord(1)->GetName();
            }
        }
        return names;
    };
    const QStringList names = firstNames();
    // Two accounts with two names each make four. This must come before at(0), which requires the
    // list to have that element.
    QCOMPARE(names.size(), 4);
    QCOMPARE(names.at(0), QString("Maja Berg"));         // the lab's sample
    // Positions 0 and 1 belong to the first account, 2 and 3 to the second. One differing name is
    // enough.
    QVERIFY(names.mid(0, 2) != names.mid(2, 2));         // the second account is another person's
    QCOMPARE(firstNames(), names);                       // and every run sees the same
}

// The test class is declared in a source file, so the code that moc generates for it has to be
// included here at the end, after the class is complete.
QTEST_MAIN(tst_SimulatedRecord)
#include "tst_SimulatedRecord.moc"
