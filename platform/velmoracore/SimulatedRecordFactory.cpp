/*
 * Builds the records of one data type, either from JSON samples or from numbers drawn out of a
 * seed. CheckSamples tests a sample list against the keys of its kind and reports the first fault
 * with its place. Make creates the right record class, then fills it from the sample at that index
 * or, past the samples, with one of the generators. Nothing is remembered between calls, so the
 * same seed, index, samples and picture files give the same record in whatever order records are
 * asked for.
 */
#include "SimulatedRecordFactory.h"

#include "contract/SE_AttachmentType.h"
#include "contract/SE_MediaKind.h"
#include "contract/SE_MessageType.h"
#include "SimulatedRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include <cmath>

namespace {

using Data = SimulatedRecordData;

// Bounds for sample lists, checked by CheckList before it walks them. The larger one is for the
// messages of a conversation, the smaller for records, attachments, contact entries and note
// pictures. A list of exactly the limit passes.
const int kMaxSamples = 1000;
const int kMaxSampleMessages = 10000;

// Application types, as SE_ApplicationType numbers them.
enum : int
{
    kLine = 1, kWeChat = 2, kWhatsApp = 3, kMessage = 4, kKik = 5, kNote = 6, kViber = 7,
    kContact = 9, kCallHistory = 10, kCalendar = 11, kBookmark = 12, kSafariHistory = 13, kReminder = 14
};

// The pools below are read by draw modulo length. Adding, removing or moving an entry therefore
// changes the texts of records already known from a given seed.
const char* const kFirstNames[] = {
    "Maja", "Erik", "Sofia", "Liam", "Noor", "Oskar", "Elsa", "Hugo", "Alva", "Leo", "Wilma", "Nils",
    "Ines", "Felix", "Saga", "Jonas", "Lena", "Viktor", "Amira", "Tomas", "Yuki", "Mei", "Chen", "Priya",
};
const char* const kLastNames[] = {
    "Berg", "Holm", "Lund", "Ek", "Nordin", "Sandberg", "Falk", "Strand", "Wik", "Lindgren", "Okafor",
    "Tanaka", "Zhang", "Wang", "Costa", "Novak",
};
const char* const kGroups[] = {
    "Family", "Book club", "Climbing Tuesdays", "Flat 4B", "Project Aurora", "Weekend trip", "Choir", "Class of 2012",
};
// Text outside ASCII is spelled as UTF-8 bytes, so these pools must be read with fromUtf8, as Pick
// does.
const char* const kTexts[] = {
    "Are we still on for lunch tomorrow?", "I'll be ten minutes late", "Sounds good!",
    "Did you see the match last night?", "Can you send me the address?", "Happy birthday! \xF0\x9F\x8E\x89",
    "Thanks, see you soon", "The train is delayed again", "I've booked the table for seven",
    "Let me check and get back to you", "Good morning \xE2\x98\x80\xEF\xB8\x8F", "Call me when you're free",
    "Photos from the weekend coming up", "Don't forget the keys", "Where did you park?", "On my way",
    "That was delicious, thank you!", "Meeting moved to 3 pm", "Goodnight, sleep well", "Any plans for Friday?",
    "\xE4\xBB\x8A\xE5\xA4\xA9\xE6\x99\x9A\xE4\xB8\x8A\xE4\xB8\x80\xE8\xB5\xB7\xE5\x90\x83\xE9\xA5\xAD\xE5\x90\x97\xEF\xBC\x9F",
    "\xE5\xA5\xBD\xE7\x9A\x84\xEF\xBC\x8C\xE6\xB2\xA1\xE9\x97\xAE\xE9\xA2\x98",
};
// The empty last entry is part of the pool: one draw in eight gives no place.
const char* const kPlaces[] = {
    "Drottninggatan 53, Stockholm", "Central Station, Gothenburg", "Rua Augusta 120, Lisbon",
    "Lakeside Cafe", "City Library", "Nordic Museum", "Harbour parking, level 2", "",
};
const char* const kWishes[] = {
    "Best wishes!", "Happy New Year", "\xE6\x81\xAD\xE5\x96\x9C\xE5\x8F\x91\xE8\xB4\xA2\xEF\xBC\x8C\xE5\xA4\xA7\xE5\x90\x89\xE5\xA4\xA7\xE5\x88\xA9",
    "For the coffee", "Thanks for dinner",
};
const char* const kNoteTitles[] = {
    "Shopping list", "Packing for Lisbon", "Ideas for the garden", "Book recommendations", "Meeting notes",
    "Recipe: lentil soup", "Wi-Fi at the cabin", "Gift ideas", "Running plan", "Things to fix at home",
};
const char* const kNoteLines[] = {
    "Milk, eggs, rye bread", "Call the plumber about the kitchen tap", "Passport and charger",
    "Plant tulips before November", "Ask about the quarterly figures", "2 cups red lentils, 1 onion, cumin",
    "Network: cabin-guest", "Scarf for grandma", "5 km easy on Tuesday", "Replace the hallway bulb",
};
const char* const kEventTitles[] = {
    "Dentist", "Team meeting", "Lunch with Maja", "Flight to Lisbon", "Yoga", "Parents' evening",
    "Car service", "Birthday dinner", "Quarterly review", "Concert",
};
// Two of the six entries are empty, so about a third of the events have no note.
const char* const kEventNotes[] = {
    "Bring the insurance card", "", "Agenda in the shared folder", "Gate closes 40 minutes before", "", "Room 204",
};
const char* const kCallTypes[] = {"Incoming", "Outgoing", "Missed"};
// Title and address share a row. SiteTitle and SiteUrl called with the same draw give a matching
// pair.
const char* const kSites[][2] = {
    {"Wikipedia, the free encyclopedia", "https://www.wikipedia.org/"},
    {"OpenStreetMap", "https://www.openstreetmap.org/"},
    {"Lentil soup in 30 minutes", "https://www.example.com/recipes/lentil-soup"},
    {"Timetables and tickets", "https://www.example.org/travel/timetables"},
    {"Weather forecast", "https://weather.example.net/stockholm"},
    {"Qt documentation", "https://doc.qt.io/qt-5/"},
    {"Local news", "https://news.example.com/"},
    {"Second-hand bikes", "https://market.example.com/bikes?area=south"},
};
const char* const kReminders[] = {
    "Pay the electricity bill", "Return library books", "Water the plants", "Renew the parking permit",
    "Book a haircut", "Send the tax papers", "Pick up the parcel", "Call grandma",
};

// The length comes from the array type, so a pool must be passed as an array and not as a pointer.
// Draw 50 from the 24 first names takes entry 50 % 24 = 2, "Sofia".
template <size_t N>
QString Pick(const char* const (&pool)[N], quint64 nDraw)
{
    return QString::fromUtf8(pool[nDraw % N]);
}

// Draw 13 over the eight rows takes row 5, here the title "Qt documentation" and in SiteUrl its
// address.
QString SiteTitle(quint64 nDraw)
{
    return QString::fromUtf8(kSites[nDraw % (sizeof(kSites) / sizeof(kSites[0]))][0]);
}

QString SiteUrl(quint64 nDraw)
{
    return QString::fromUtf8(kSites[nDraw % (sizeof(kSites) / sizeof(kSites[0]))][1]);
}

// The SplitMix64 step: it spreads a small difference in the input over the whole result, so
// neighbouring indexes give unrelated draws. The unsigned arithmetic wraps, which is well defined.
// Different inputs give different results, as each operation can be undone.
quint64 Mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A fixed moment the generated times count back from.
QDateTime Base()
{
    // Fixed and not the current time, so that stamps repeat from run to run. UTC keeps the later
    // additions of seconds free of daylight saving shifts.
    return QDateTime(QDate(2025, 11, 2), QTime(21, 45, 0), Qt::UTC);
}

QString Stamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString Duration(quint64 nSeconds)
{
    // Minutes and seconds with two digits each: 125 gives "02:05". There is no hour part, so 3725
    // would give "62:05".
    return QStringLiteral("%1:%2").arg(nSeconds / 60, 2, 10, QLatin1Char('0')).arg(nSeconds % 60, 2, 10, QLatin1Char('0'));
}

QString PersonName(quint64 nDraw)
{
    // The last name uses the draw divided by 97, so it does not move in step with the first. Draw
    // 1000 takes first name 1000 % 24 = 16 and last name 10 % 16 = 10, "Lena Okafor".
    return Pick(kFirstNames, nDraw) + QLatin1Char(' ') + Pick(kLastNames, nDraw / 97);
}

QString PhoneNumber(quint64 nDraw)
{
    // Each divisor strips what the earlier groups used: 10, then 10 * 900, then 9000 * 90. The
    // added 100 and 10 keep the groups at three and two digits. Draw 1234567 gives 7, 100 + 156,
    // 10 + 47 and 10 + 1, so "+46 77 256 57 11".
    return QStringLiteral("+46 7%1 %2 %3 %4").arg(nDraw % 10).arg(100 + nDraw / 10 % 900)
        .arg(10 + nDraw / 9000 % 90).arg(10 + nDraw / 810000 % 90);
}

// One WeChat message kind per draw; text is most common.
int WeChatCode(quint64 nDraw)
{
    // Repeats act as weights: 8 of the 30 places are text, while images, voice, red packets and
    // transfers have two each. A new place changes the kinds drawn for existing seeds.
    static const int codes[] = {
        MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT,
        MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_IMAGE, MESSAGE_TYPE_IMAGE,
        MESSAGE_TYPE_VOICE, MESSAGE_TYPE_VOICE, MESSAGE_TYPE_VIDEO, MESSAGE_TYPE_SHORT_VIDEO, MESSAGE_TYPE_EMOJI,
        MESSAGE_TYPE_LOCATION, MESSAGE_TYPE_CONTACT_CARD, MESSAGE_TYPE_LINK, MESSAGE_TYPE_RED_PACKET,
        MESSAGE_TYPE_RED_PACKET, MESSAGE_TYPE_TRANSFER, MESSAGE_TYPE_TRANSFER, MESSAGE_TYPE_SYSTEM_TIP,
        MESSAGE_TYPE_RED_PACKET_TIP, MESSAGE_TYPE_VOICE_CALL_1, MESSAGE_TYPE_VOICE_CALL_2,
        MESSAGE_TYPE_VIDEO_CHAT_1, MESSAGE_TYPE_VIDEO_CHAT_3, MESSAGE_TYPE_APP_TEXT, MESSAGE_TYPE_APP_LINK,
    };
    return codes[nDraw % (sizeof(codes) / sizeof(codes[0]))];
}

int LineCode(quint64 nDraw)
{
    // Weighted in the same way, with text in 6 of the 11 places.
    static const int codes[] = {
        MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT, MESSAGE_TYPE_TEXT,
        MESSAGE_TYPE_TEXT, MESSAGE_TYPE_IMAGE, MESSAGE_TYPE_CONTACT_CARD, MESSAGE_TYPE_VIDEO,
        MESSAGE_TYPE_LOCATION, MESSAGE_TYPE_LINE_AUDIO,
    };
    return codes[nDraw % (sizeof(codes) / sizeof(codes[0]))];
}

// Sample keys and what each holds: s string, b boolean, i integer, m
// messages, a attachments, e contact entries, p note pictures.
struct KeySpec
{
    const char* key;
    // Selects the case in CheckObject. That switch has no default, so a letter without a case
    // would let any value through.
    char kind;
};

// These key lists must be kept in step with FillFromSample. A key read there but absent here is
// refused as unknown, and one listed here but not read there is accepted without effect.
const KeySpec kConversationKeys[] = {
    {"name", 's'}, {"phone", 's'}, {"headImage", 's'}, {"searchText", 's'}, {"checked", 'b'}, {"messages", 'm'},
};
const KeySpec kNoteKeys[] = {
    {"title", 's'}, {"content", 's'}, {"created", 's'}, {"hidden", 'b'}, {"checked", 'b'}, {"pictures", 'p'},
};
const KeySpec kEventKeys[] = {
    {"title", 's'}, {"start", 's'}, {"end", 's'}, {"location", 's'}, {"note", 's'}, {"hidden", 'b'}, {"checked", 'b'},
};
const KeySpec kContactKeys[] = {
    {"first", 's'}, {"last", 's'}, {"name", 's'}, {"headImage", 's'}, {"searchText", 's'}, {"company", 's'},
    {"hidden", 'b'}, {"checked", 'b'}, {"entries", 'e'},
};
// One list serves calls, bookmarks, browsing history and reminders, so a key that fits only one of
// them, such as "url", passes the check for the others too.
const KeySpec kTableKeys[] = {
    {"name", 's'}, {"phone", 's'}, {"date", 's'}, {"callType", 's'}, {"time", 's'}, {"title", 's'}, {"url", 's'},
    {"start", 's'}, {"end", 's'}, {"location", 's'}, {"note", 's'}, {"checked", 'b'},
};
const KeySpec kMessageKeys[] = {
    {"type", 'i'}, {"self", 'b'}, {"content", 's'}, {"time", 's'}, {"sender", 's'}, {"group", 'b'},
    {"media", 's'}, {"thumbnail", 's'}, {"mediaKind", 'i'}, {"emoji", 's'}, {"attachments", 'a'},
};
const KeySpec kAttachmentKeys[] = {
    {"type", 'i'}, {"title", 's'}, {"status", 'i'}, {"description", 's'}, {"file", 's'}, {"local", 's'},
};
const KeySpec kEntryKeys[] = {{"type", 'i'}, {"value", 's'}};

// A pointer with a length, so that lists of different sizes go through the same functions. It owns
// nothing and points at the constant arrays above.
struct KeyTable
{
    const KeySpec* keys;
    size_t count;
};

template <size_t N>
KeyTable Table(const KeySpec (&keys)[N])
{
    return KeyTable{keys, N};
}

// Declared ahead because CheckObject and CheckList call each other.
bool CheckList(const QJsonValue& value, const KeyTable& table, int nMax, const QString& where, QString* pWhere,
               QString* pMessage);

// Checks one object against a key list. No key is required, so an empty object passes and
// FillFromSample uses its defaults. The outputs are written only on failure, without a null test,
// so both pointers must be valid.
bool CheckObject(const QJsonValue& value, const KeyTable& table, const QString& where, QString* pWhere,
                 QString* pMessage)
{
    auto fail = [&](const QString& place, const QString& message) {
        *pWhere = place;
        *pMessage = message;
        return false;
    };
    if (!value.isObject())
        return fail(where, QStringLiteral("expected an object"));
    const QJsonObject obj = value.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        // The place grows with the nesting. A bad type in the first message of the third
        // conversation is reported as "[2].messages[0].type".
        const QString place = where + QLatin1Char('.') + it.key();
        const KeySpec* spec = nullptr;
        // Stops at the first match, because a found spec ends the loop condition.
        for (size_t i = 0; i < table.count && !spec; ++i) {
            if (it.key() == QLatin1String(table.keys[i].key))
                spec = &table.keys[i];
        }
        if (!spec)
            return fail(place, QStringLiteral("unknown key"));
        const QJsonValue field = it.value();
        switch (spec->kind) {
        case 's':
            if (!field.isString())
                return fail(place, QStringLiteral("expected a string"));
            break;
        case 'b':
            if (!field.isBool())
                return fail(place, QStringLiteral("expected true or false"));
            break;
        case 'i':
            // JSON numbers arrive as doubles, so 3.0 passes and 3.5 does not. The bound of 1e9
            // keeps the value inside int; otherwise the later toInt would quietly return its
            // default in place of the given number.
            if (!field.isDouble() || field.toDouble() != std::floor(field.toDouble()) || std::abs(field.toDouble()) > 1e9)
                return fail(place, QStringLiteral("expected an integer"));
            break;
        case 'm':
            // The nested call has already set place and message, so a failure is passed on without
            // calling fail, which would replace the exact place with this outer one.
            if (!CheckList(field, Table(kMessageKeys), kMaxSampleMessages, place, pWhere, pMessage))
                return false;
            break;
        case 'a':
            if (!CheckList(field, Table(kAttachmentKeys), kMaxSamples, place, pWhere, pMessage))
                return false;
            break;
        case 'e':
            if (!CheckList(field, Table(kEntryKeys), kMaxSamples, place, pWhere, pMessage))
                return false;
            break;
        case 'p': {
            // Note pictures are plain strings and not objects, so CheckList, which expects an
            // object in every element, cannot be used for them.
            if (!field.isArray())
                return fail(place, QStringLiteral("expected a list"));
            const QJsonArray pictures = field.toArray();
            if (pictures.size() > kMaxSamples)
                return fail(place, QStringLiteral("more than %1 entries").arg(kMaxSamples));
            for (int i = 0; i < pictures.size(); ++i) {
                if (!pictures.at(i).isString())
                    return fail(place + QStringLiteral("[%1]").arg(i), QStringLiteral("expected a string"));
            }
            break;
        }
        }
    }
    return true;
}

// Checks a list of objects and stops at the first bad element. The recursion ends because the
// attachment and entry lists hold no keys with lists of their own.
bool CheckList(const QJsonValue& value, const KeyTable& table, int nMax, const QString& where, QString* pWhere,
               QString* pMessage)
{
    if (!value.isArray()) {
        *pWhere = where;
        *pMessage = QStringLiteral("expected a list");
        return false;
    }
    const QJsonArray list = value.toArray();
    // Tested before the walk, so a list that is too long is refused without looking at its
    // elements.
    if (list.size() > nMax) {
        *pWhere = where;
        *pMessage = QStringLiteral("more than %1 entries").arg(nMax);
        return false;
    }
    for (int i = 0; i < list.size(); ++i) {
        if (!CheckObject(list.at(i), table, where + QStringLiteral("[%1]").arg(i), pWhere, pMessage))
            return false;
    }
    return true;
}

// Gives the keys for a kind. The table kind leaves the switch to reach the last return, which also
// covers a value without a case.
KeyTable KeysOf(SimulatedRecordFactory::Kind eKind)
{
    switch (eKind) {
    case SimulatedRecordFactory::KIND_CONVERSATION: return Table(kConversationKeys);
    case SimulatedRecordFactory::KIND_NOTE: return Table(kNoteKeys);
    case SimulatedRecordFactory::KIND_CALENDAR_EVENT: return Table(kEventKeys);
    case SimulatedRecordFactory::KIND_CONTACT: return Table(kContactKeys);
    case SimulatedRecordFactory::KIND_TABLE: break;
    }
    return Table(kTableKeys);
}

// Lists the picture files of a folder as absolute paths. They are sorted by name because Picture
// and HeadImage choose by position: an unsorted list could give the same record another picture on
// the next run. A folder that does not exist gives an empty list.
QStringList FilesIn(const QString& strFolder)
{
    if (strFolder.isEmpty())
        return QStringList();
    QStringList files;
    const QDir dir(strFolder);
    const QStringList names = dir.entryList(QStringList() << QStringLiteral("*.png") << QStringLiteral("*.jpg")
                                                          << QStringLiteral("*.gif"),
                                            QDir::Files, QDir::Name);
    for (const QString& name : names)
        files << dir.absoluteFilePath(name);
    return files;
}

} // namespace

SimulatedRecordFactory::SimulatedRecordFactory(int nType, quint64 nSeed, const QString& strBackupFolder,
                                               const QJsonArray& samples)
    : m_nType(nType)
    , m_eKind(KindOf(nType))
    , m_nSeed(nSeed)
    , m_strFolder(strBackupFolder)
    , m_samples(samples)
{
    // Without this test an empty folder name would turn into a search below the current directory.
    // The folders are read once, here, so files added later are not seen by this factory.
    if (!strBackupFolder.isEmpty()) {
        m_pictures = FilesIn(QDir(strBackupFolder).filePath(QStringLiteral("data/pictures")));
        m_heads = FilesIn(QDir(strBackupFolder).filePath(QStringLiteral("data/heads")));
    }
}

// Groups the data types by the record class and generator they need. A number not listed,
// including the chat applications, is treated as a conversation.
SimulatedRecordFactory::Kind SimulatedRecordFactory::KindOf(int nType)
{
    switch (nType) {
    case kNote: return KIND_NOTE;
    case kCalendar: return KIND_CALENDAR_EVENT;
    case kContact: return KIND_CONTACT;
    case kCallHistory:
    case kBookmark:
    case kSafariHistory:
    case kReminder: return KIND_TABLE;
    default: return KIND_CONVERSATION;
    }
}

// Checks a whole sample list before use. FillFromSample reports nothing and falls back to defaults
// on a wrong type, so a mistake in a sample shows only here. The place starts empty, so reported
// places begin with the list index.
bool SimulatedRecordFactory::CheckSamples(int nType, const QJsonArray& samples, QString* pWhere, QString* pMessage)
{
    return CheckList(samples, KeysOf(KindOf(nType)), kMaxSamples, QString(), pWhere, pMessage);
}

// Creates an empty record of the class that matches the kind. Calls, bookmarks, history and
// reminders share the call record class and differ only in which slots are filled.
std::unique_ptr<SimulatedRecordData> SimulatedRecordFactory::NewRecord() const
{
    switch (m_eKind) {
    case KIND_CONVERSATION: return std::make_unique<SimulatedRecord<IDataConversation>>();
    case KIND_NOTE: return std::make_unique<SimulatedRecord<IDataNote>>();
    case KIND_CALENDAR_EVENT: return std::make_unique<SimulatedRecord<IDataCalendarEvent>>();
    case KIND_CONTACT: return std::make_unique<SimulatedRecord<IDataContact>>();
    case KIND_TABLE: break;
    }
    return std::make_unique<SimulatedRecord<IDataCallRecord>>();
}

// Makes the record for one index and hands its ownership to the caller. Samples take the first
// indexes and generated records go on from there without restarting: with three samples, index 2
// is the last sample and index 3 is generated as number 3.
std::unique_ptr<SimulatedRecordData> SimulatedRecordFactory::Make(quint64 nIndex) const
{
    std::unique_ptr<SimulatedRecordData> record = NewRecord();
    if (nIndex < static_cast<quint64>(m_samples.size())) {
        FillFromSample(*record, m_samples.at(static_cast<int>(nIndex)).toObject());
        return record;
    }
    switch (m_eKind) {
    case KIND_CONVERSATION: MakeConversation(*record, nIndex); break;
    case KIND_NOTE: MakeNote(*record, nIndex); break;
    case KIND_CALENDAR_EVENT: MakeCalendarEvent(*record, nIndex); break;
    case KIND_CONTACT: MakeContact(*record, nIndex); break;
    case KIND_TABLE: MakeTableRow(*record, nIndex); break;
    }
    return record;
}

// Turns index and salt into a number that depends on nothing but these and the seed. The salts
// keep the uses apart: 1 to 5 for the generators, 1000 upwards for messages. The multiplier is far
// larger than the salts in use, so index and salt do not run into each other at ordinary sizes.
// The type is not mixed in, so two types of one kind with equal seeds draw the same numbers.
quint64 SimulatedRecordFactory::Draw(quint64 nIndex, quint64 nSalt) const
{
    return Mix(m_nSeed ^ Mix(nIndex * 0x100000001B3ULL + nSalt));
}

QString SimulatedRecordFactory::Picture(quint64 nDraw) const
{
    // The empty test also guards the modulo, which would otherwise divide by zero. Callers must
    // cope with an empty path.
    return m_pictures.isEmpty() ? QString() : m_pictures.at(static_cast<int>(nDraw % m_pictures.size()));
}

QString SimulatedRecordFactory::HeadImage(quint64 nDraw) const
{
    return m_heads.isEmpty() ? QString() : m_heads.at(static_cast<int>(nDraw % m_heads.size()));
}

// Makes a sample's relative path absolute below the backup folder and tidies it: "data/./a.png" in
// "/b" becomes "/b/data/a.png". An empty path is returned as it is, because joining it would yield
// the folder itself and look like a file that was given.
QString SimulatedRecordFactory::Resolve(const QString& strPath) const
{
    if (strPath.isEmpty() || QFileInfo(strPath).isAbsolute() || m_strFolder.isEmpty())
        return strPath;
    return QDir::cleanPath(QDir(m_strFolder).absoluteFilePath(strPath));
}

// Fills a chat and its messages, newest first. One draw feeds the conversation and another feeds
// each message; different fields use different shifts of the draw so that they do not all change
// together. The text is chosen first and the application's case then replaces or clears it.
void SimulatedRecordFactory::MakeConversation(SimulatedRecordData& record, quint64 nIndex) const
{
    const quint64 d = Draw(nIndex, 1);
    // Every seventh conversation is a group, except on Message and Line.
    const bool group = nIndex % 7 == 3 && m_nType != kMessage;
    // Worked out for groups as well, since the red packet notices further down name this person.
    const QString partner = PersonName(d);
    record.SetText(Data::SLOT_NAME, group ? Pick(kGroups, d) : partner);
    record.SetText(Data::SLOT_PHONE, group ? QString() : PhoneNumber(d >> 8));
    if (d % 4 != 0)
        record.SetText(Data::SLOT_HEAD_IMAGE, HeadImage(d >> 16));
    // Padded to six digits, so 42 gives "id-000042".
    record.SetText(Data::SLOT_SEARCH_TEXT1, QStringLiteral("id-%1").arg(d % 1000000, 6, 10, QLatin1Char('0')));

    // Some conversations are empty; others are long enough to page.
    const quint64 count = nIndex % 13 == 12 ? 0 : 3 + d % 30;
    // Each index goes back 7 hours plus less than one hour, so the newest messages of successive
    // conversations stay in falling order of time. Index 2 lies between 14 and 15 hours before the
    // base.
    const QDateTime newest = Base().addSecs(-static_cast<qint64>(nIndex * 7 * 3600 + d % 3600));
    // A red-packet notice has no time line: two in a row read as one notice
    // shown twice, so the second of such a pair is drawn as something else.
    bool noticeBefore = false;
    for (quint64 m = 0; m < count; ++m) {
        // Salts from 1000 up stay clear of the small ones used for whole records.
        const quint64 md = Draw(nIndex, 1000 + m);
        SimulatedMessage::Fields f;
        f.bSelfSend = md % 3 == 0;
        // Steps of 37 minutes with a shift of under 10 minutes: the gap is at least 2220 - 599 =
        // 1621 seconds, so no message overtakes the one before it.
        f.strTime = Stamp(newest.addSecs(-static_cast<qint64>(m * 37 * 60 + md % 600)));
        f.strContent = Pick(kTexts, md >> 4);
        f.bGroup = group;
        // Only messages from others in a group carry a sender name; elsewhere it stays empty.
        if (group && !f.bSelfSend)
            f.strSenderName = PersonName(md >> 12);
        // Collected apart because the message copies its fields when it is made and they are
        // constant afterwards. The attachments can be added only once that message exists. The
        // values in braces are type, title, status, description, file and local path.
        std::vector<SimulatedAttachment::Fields> attachments;
        // Empty when the backup has no pictures, and the picture messages below then have empty
        // paths.
        const QString picture = Picture(md >> 20);
        // A picture or video message: the picture stands in for the text.
        auto showPicture = [&f, &picture] {
            f.strContent.clear();
            f.strThumbnailPath = picture;
            f.strMediaPath = picture;
        };
        switch (m_nType) {
        case kWeChat: {
            f.nTypeCode = WeChatCode(md >> 28);
            // A system tip counts as a notice for even draws only; for odd ones it is the recalled
            // message.
            const bool drawnNotice = f.nTypeCode == MESSAGE_TYPE_RED_PACKET_TIP
                || (f.nTypeCode == MESSAGE_TYPE_SYSTEM_TIP && md % 2 == 0);
            // Only a notice actually shown blocks the next. Of three red packet notices drawn in a
            // row, the first stays, the second becomes text, and the third is a notice again
            // because noticeBefore was then false.
            const bool notice = drawnNotice && !noticeBefore;
            if (drawnNotice && !notice && f.nTypeCode == MESSAGE_TYPE_RED_PACKET_TIP)
                f.nTypeCode = MESSAGE_TYPE_TEXT;   // keeps its text
            noticeBefore = notice;
            switch (f.nTypeCode) {
            case MESSAGE_TYPE_IMAGE:
            case MESSAGE_TYPE_VIDEO:
            case MESSAGE_TYPE_SHORT_VIDEO:
                showPicture();
                break;
            case MESSAGE_TYPE_EMOJI:
                f.strContent.clear();
                f.strEmojiPath = picture;
                break;
            case MESSAGE_TYPE_VOICE:
                // Between 2 and 59 seconds, so never an empty recording.
                f.strContent = Duration(2 + md % 58);
                break;
            case MESSAGE_TYPE_LOCATION:
                f.strContent = Pick(kPlaces, md >> 8);
                break;
            case MESSAGE_TYPE_CONTACT_CARD:
                f.strContent = PersonName(md >> 8);
                break;
            case MESSAGE_TYPE_LINK:
                f.strContent = SiteTitle(md >> 8);
                break;
            case MESSAGE_TYPE_RED_PACKET:
                f.strContent = QStringLiteral("[Red Packet]");
                // A few come without details.
                if (md % 5 != 0)
                    attachments.push_back({0, Pick(kWishes, md >> 8), 0, QString(), QString(), QString()});
                break;
            case MESSAGE_TYPE_TRANSFER:
                f.strContent = QStringLiteral("[Transfer]");
                // The amount runs from 5 to 504, and status and description hang on the same odd
                // or even test so that they agree. A draw ending in 123 gives 128.00 with status 1
                // and "Transfer to you"; an even draw gives status 3 and "Received".
                attachments.push_back({0, QString(QChar(0x00A5)) + QStringLiteral("%1.00").arg(5 + md % 500), md % 2 ? 1 : 3,
                                       md % 2 ? QStringLiteral("Transfer to you") : QStringLiteral("Received"),
                                       QString(), QString()});
                break;
            case MESSAGE_TYPE_SYSTEM_TIP:
                // Notices are not sent by either side, so the drawn direction is cleared.
                f.bSelfSend = false;
                f.strContent = notice
                    ? QStringLiteral("<img src=\"SystemMessages_HongbaoIcon.png\"/> %1 opened your Red Packet").arg(partner)
                    : QStringLiteral("You recalled a message");
                break;
            case MESSAGE_TYPE_RED_PACKET_TIP:
                f.bSelfSend = false;
                f.strContent = QStringLiteral("%1 opened your Red Packet").arg(partner);
                break;
            case MESSAGE_TYPE_VOICE_CALL_1:
            case MESSAGE_TYPE_VIDEO_CHAT_1:
                f.strContent = QStringLiteral("Duration %1").arg(Duration(md % 1800));
                break;
            case MESSAGE_TYPE_VOICE_CALL_2:
                f.strContent = QStringLiteral("Declined");
                break;
            case MESSAGE_TYPE_VIDEO_CHAT_3:
                f.strContent = QStringLiteral("Canceled");
                break;
            case MESSAGE_TYPE_APP_TEXT:
            case MESSAGE_TYPE_APP_LINK:
                f.strContent = QStringLiteral("Shared an article");
                // Two attachments in fixed order, title and then address. Both use the same shift,
                // so they come from one row of kSites.
                attachments.push_back({0, SiteTitle(md >> 8), 0, QString(), QString(), QString()});
                attachments.push_back({0, SiteUrl(md >> 8), 0, QString(), QString(), QString()});
                break;
            default:
                break;
            }
            break;
        }
        case kLine:
            // Kinds without a branch below, in practice text, keep the text chosen above.
            f.nTypeCode = LineCode(md >> 28);
            if (f.nTypeCode == MESSAGE_TYPE_IMAGE || f.nTypeCode == MESSAGE_TYPE_VIDEO) {
                showPicture();
            } else if (f.nTypeCode == MESSAGE_TYPE_LOCATION) {
                f.strContent = Pick(kPlaces, md >> 8);
            } else if (f.nTypeCode == MESSAGE_TYPE_LINE_AUDIO) {
                f.strContent = Duration(2 + md % 58);
            } else if (f.nTypeCode == MESSAGE_TYPE_CONTACT_CARD) {
                f.strContent = PersonName(md >> 8);
            }
            break;
        case kWhatsApp:
            // The media kind tells these messages apart, not the type code, which stays 0 except
            // for a location. Five of the ten draws reach the default and remain plain text.
            f.nTypeCode = 0;
            switch ((md >> 28) % 10) {
            case 0:
                f.nMediaKind = MEDIA_KIND_IMAGE;
                showPicture();
                break;
            case 1:
                f.nMediaKind = MEDIA_KIND_VIDEO;
                showPicture();
                break;
            case 2:
                f.strContent.clear();
                f.nMediaKind = MEDIA_KIND_AUDIO;
                break;
            case 3:
                f.strContent.clear();
                f.nTypeCode = MESSAGE_TYPE_LOCATION;
                f.nMediaKind = MEDIA_KIND_LOCATION;
                break;
            case 4:
                f.strContent.clear();
                f.nMediaKind = MEDIA_KIND_CONTACT_CARD;
                break;
            default:
                break;
            }
            break;
        case kMessage:
            // Here the extra content travels as attachments while the type code keeps its default.
            // Six of the twelve draws have a case; the rest are plain text.
            switch ((md >> 28) % 12) {
            case 0:
                if (!picture.isEmpty())
                    attachments.push_back({ATTACHMENT_TYPE_IMAGE, QString(), 0, QString(), picture, QString()});
                f.strContent.clear();
                break;
            case 1:
                // Two pictures and a caption.
                if (!picture.isEmpty()) {
                    attachments.push_back({ATTACHMENT_TYPE_IMAGE, QString(), 0, QString(), picture, QString()});
                    // Shifted by one bit more, so the second picture is usually another file; with
                    // a single file in the folder both are the same.
                    attachments.push_back({ATTACHMENT_TYPE_IMAGE, QString(), 0, QString(), Picture(md >> 21), QString()});
                }
                break;
            case 2:
                attachments.push_back({ATTACHMENT_TYPE_LOCATION, Pick(kPlaces, md >> 8), 0, QString(), QString(), QString()});
                f.strContent.clear();
                break;
            case 3:
                attachments.push_back({ATTACHMENT_TYPE_CONTACT_CARD, PersonName(md >> 8), 0, QString(), QString(), QString()});
                f.strContent.clear();
                break;
            case 4:
                attachments.push_back({ATTACHMENT_TYPE_AUDIO, QString(), 0, QString(), QString(), QString()});
                f.strContent.clear();
                break;
            case 5:
                attachments.push_back({ATTACHMENT_TYPE_VIDEO, QString(), 0, QString(), QString(), QString()});
                f.strContent.clear();
                break;
            default:
                break;
            }
            break;
        case kKik:
            // One draw in five shows a picture, and half of those keep their text as well. Without
            // picture files the message stays text.
            if ((md >> 28) % 5 == 0 && !picture.isEmpty()) {
                f.nMediaKind = (md >> 32) % 2 ? MEDIA_KIND_IMAGE : MEDIA_KIND_VIDEO;
                f.strThumbnailPath = picture;
                if ((md >> 33) % 2)
                    f.strContent.clear();
            }
            break;
        default:
            // Viber and the rest: text messages.
            break;
        }
        SimulatedMessage* message = record.AddMessage(f);
        for (const SimulatedAttachment::Fields& attachment : attachments)
            message->AddAttachment(attachment);
    }
}

// Fills a note's title, creation time, text and pictures. The number of placeholder marks in the
// text must equal the number of attachments on message 0, since both describe the same pictures.
void SimulatedRecordFactory::MakeNote(SimulatedRecordData& record, quint64 nIndex) const
{
    const quint64 d = Draw(nIndex, 2);
    // U+FFFC, Unicode's object replacement character, stands where a picture belongs in the text.
    static const QString mark = QString(QChar(0xFFFC));
    const QString title = Pick(kNoteTitles, d);
    record.SetText(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, title);
    // One day per index plus part of a day, so a higher index is never newer.
    record.SetText(Data::SLOT_END_OR_CREATED, Stamp(Base().addSecs(-static_cast<qint64>(nIndex * 86400 + d % 86400))));
    QStringList lines;
    const int lineCount = 1 + static_cast<int>((d >> 8) % 4);
    // Takes neighbouring pool entries. With at most four lines from a pool of ten, no line comes
    // twice in one note.
    for (int i = 0; i < lineCount; ++i)
        lines << Pick(kNoteLines, (d >> 12) + static_cast<quint64>(i));
    QString body;
    int pictures = 0;
    switch ((d >> 20) % 4) {
    case 0:
        body = lines.join(QLatin1Char('\n'));
        break;
    case 1:
        // Notes written on a newer system keep their lines in markup.
        for (const QString& line : lines)
            body += QStringLiteral("<div>%1</div>").arg(line);
        break;
    case 2:
        // The picture goes after the first line. Lines A, B and C give A, the mark, B, C on lines
        // of their own; a note with one line ends in a line break after the mark.
        body = lines.first() + QLatin1Char('\n') + mark + QLatin1Char('\n') + lines.mid(1).join(QLatin1Char('\n'));
        pictures = 1;
        break;
    default:
        body = lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + mark + mark;
        pictures = 2;
        break;
    }
    record.SetText(Data::SLOT_CONTENT_OR_TITLE, body);
    record.SetHidden(nIndex % 29 == 28);
    // Message 0 carries the pictures; every fifth note's were not downloaded.
    SimulatedMessage* carrier = record.AddMessage(SimulatedMessage::Fields());
    // Consecutive numbers pick two different files when there are at least two. A note without a
    // local file still gets its attachment, which keeps the count equal to the marks.
    for (int p = 0; p < pictures; ++p) {
        const QString local = nIndex % 5 == 4 ? QString() : Picture((d >> 24) + static_cast<quint64>(p));
        carrier->AddAttachment({ATTACHMENT_TYPE_IMAGE, QString(), 0, QString(), QString(), local});
    }
}

void SimulatedRecordFactory::MakeCalendarEvent(SimulatedRecordData& record, quint64 nIndex) const
{
    const quint64 d = Draw(nIndex, 3);
    // Index 0 falls 14 days after the base date, index 14 on it and index 399 is 385 days before
    // it; index 400 starts again at the front. Starts lie between 8:00 and 18:30, on the hour or
    // half hour.
    const QDateTime start = QDateTime(Base().date().addDays(-static_cast<qint64>(nIndex % 400) + 14),
                                      QTime(8 + static_cast<int>(d % 11), (d >> 4) % 2 ? 30 : 0), Qt::UTC);
    record.SetText(Data::SLOT_CONTENT_OR_TITLE, Pick(kEventTitles, d >> 8));
    record.SetText(Data::SLOT_START_OR_DATE, Stamp(start));
    // One to six half hours. The latest start plus the longest event ends at 21:30, so no event
    // crosses midnight.
    record.SetText(Data::SLOT_END_OR_CREATED, Stamp(start.addSecs(1800 * static_cast<qint64>(1 + (d >> 12) % 6))));
    record.SetText(Data::SLOT_LOCATION, Pick(kPlaces, d >> 16));
    record.SetText(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, Pick(kEventNotes, d >> 20));
    record.SetHidden(nIndex % 31 == 30);
}

// Fills a contact in one of three forms: nameless (index 22, 45 and so on), a clinic with a single
// full name (10, 21, 32), or a person with name parts. The nameless test comes first and wins
// where both match.
void SimulatedRecordFactory::MakeContact(SimulatedRecordData& record, quint64 nIndex) const
{
    const quint64 d = Draw(nIndex, 4);
    const QString first = Pick(kFirstNames, d);
    const QString last = Pick(kLastNames, d >> 8);
    if (nIndex % 23 == 22) {
        // Nameless: only a number.
    } else if (nIndex % 11 == 10) {
        record.SetText(Data::SLOT_NAME, QStringLiteral("%1 Dental Clinic").arg(last));
    } else {
        record.SetText(Data::SLOT_NAME_PART1, first);
        // The space belongs to the last name, so the parts can be joined as they are and a contact
        // with a first name alone has no space at the end.
        if (d % 6 != 0)
            record.SetText(Data::SLOT_NAME_PART2, QLatin1Char(' ') + last);
        // The initials as search text, "MB" for Maja Berg. It repeats the d % 6 test above so that
        // a missing last name adds no letter.
        record.SetText(Data::SLOT_SEARCH_TEXT1, QString(first.at(0)) + (d % 6 ? QString(last.at(0)) : QString()));
    }
    if (d % 3 != 0)
        record.SetText(Data::SLOT_HEAD_IMAGE, HeadImage(d >> 16));
    if (d % 4 == 1)
        record.SetText(Data::SLOT_SEARCH_TEXT2, QStringLiteral("Northwind Traders"));
    // Added without a condition, so even a nameless contact has something to show.
    record.AddEntry(SContactEntry::KIND_PHONE, PhoneNumber(d >> 12));
    if ((d >> 20) % 3 == 0)
        record.AddEntry(SContactEntry::KIND_PHONE, PhoneNumber(d >> 24));
    // Left out for nameless contacts, since the address would give away a name the record does not
    // have.
    if (nIndex % 23 != 22 && (d >> 28) % 2 == 0)
        record.AddEntry(SContactEntry::KIND_EMAIL,
                        QStringLiteral("%1.%2@example.com").arg(first.toLower(), last.toLower()));
    if ((d >> 30) % 5 == 0)
        record.AddEntry(SContactEntry::KIND_SKIPPED, QStringLiteral("Met at the spring fair"));
    if ((d >> 33) % 7 == 0)
        record.AddEntry(3, QStringLiteral("Storgatan 1, Uppsala"));
    record.SetHidden(nIndex % 37 == 36);
}

// Fills one row for the four table types; the type decides which slots get a value and the others
// stay empty.
void SimulatedRecordFactory::MakeTableRow(SimulatedRecordData& record, quint64 nIndex) const
{
    const quint64 d = Draw(nIndex, 5);
    // Five hours per index plus less than one, so rows run from newest to oldest.
    const QDateTime when = Base().addSecs(-static_cast<qint64>(nIndex * 5 * 3600 + d % 3600));
    switch (m_nType) {
    case kCallHistory: {
        const QString type = Pick(kCallTypes, d >> 8);
        // Unknown callers have only a number.
        if (d % 5 != 0)
            record.SetText(Data::SLOT_NAME, PersonName(d >> 12));
        record.SetText(Data::SLOT_PHONE, PhoneNumber(d >> 16));
        record.SetText(Data::SLOT_START_OR_DATE, Stamp(when));
        record.SetText(Data::SLOT_CALL_TYPE, type);
        // A missed call lasts 0 seconds and reads "00:00"; others run from 5 to 1804 seconds, at
        // most "30:04".
        record.SetText(Data::SLOT_CALL_TIME, Duration(type == QLatin1String("Missed") ? 0 : 5 + (d >> 24) % 1800));
        break;
    }
    case kBookmark:
    case kSafariHistory: {
        record.SetText(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, SiteTitle(d >> 8));
        record.SetText(Data::SLOT_URL, SiteUrl(d >> 8));
        // History entries carry the visit; bookmarks no date.
        if (m_nType == kSafariHistory)
            record.SetText(Data::SLOT_START_OR_DATE, Stamp(when));
        break;
    }
    default: {
        // Due dates run from 20 days before the base date (index 0) to 39 days after it (index 59)
        // and then repeat, so the list has both past and coming reminders. Hours are 9 to 17.
        const QDateTime due = QDateTime(Base().date().addDays(static_cast<qint64>(nIndex % 60) - 20),
                                        QTime(9 + static_cast<int>(d % 9), 0), Qt::UTC);
        record.SetText(Data::SLOT_CONTENT_OR_TITLE, Pick(kReminders, d >> 8));
        record.SetText(Data::SLOT_START_OR_DATE, Stamp(due));
        if ((d >> 12) % 2)
            record.SetText(Data::SLOT_END_OR_CREATED, Stamp(due.addSecs(3600)));
        // Two in three have no place, and the pool's own empty entry adds a few more.
        record.SetText(Data::SLOT_LOCATION, (d >> 16) % 3 ? QString() : Pick(kPlaces, d >> 20));
        record.SetText(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, (d >> 24) % 2 ? QString() : QStringLiteral("Before the weekend"));
        break;
    }
    }
}

// Copies a sample into the record. Missing keys leave texts empty and give numbers and flags their
// defaults. File paths pass through Resolve, so samples may name files relative to the backup
// folder.
void SimulatedRecordFactory::FillFromSample(SimulatedRecordData& record, const QJsonObject& sample) const
{
    auto text = [&sample](const char* key) { return sample.value(QLatin1String(key)).toString(); };
    // Writes only when the key is present. This matters where two keys share a slot, because a
    // missing second key must not wipe out the first.
    auto set = [&](int slot, const char* key) {
        if (sample.contains(QLatin1String(key)))
            record.SetText(slot, text(key));
    };
    // A sample that says nothing is selected and visible.
    record.SetInitiallyChecked(sample.value(QLatin1String("checked")).toBool(true));
    record.SetHidden(sample.value(QLatin1String("hidden")).toBool(false));
    switch (m_eKind) {
    case KIND_CONVERSATION: {
        set(Data::SLOT_NAME, "name");
        set(Data::SLOT_PHONE, "phone");
        set(Data::SLOT_SEARCH_TEXT1, "searchText");
        record.SetText(Data::SLOT_HEAD_IMAGE, Resolve(text("headImage")));
        const QJsonArray messages = sample.value(QLatin1String("messages")).toArray();
        for (const QJsonValue& value : messages) {
            const QJsonObject m = value.toObject();
            SimulatedMessage::Fields f;
            // Defaults match those of a plain text message, so a sample with only "content" is
            // enough.
            f.nTypeCode = m.value(QLatin1String("type")).toInt(MESSAGE_TYPE_TEXT);
            f.bSelfSend = m.value(QLatin1String("self")).toBool(false);
            f.strContent = m.value(QLatin1String("content")).toString();
            f.strTime = m.value(QLatin1String("time")).toString();
            f.strSenderName = m.value(QLatin1String("sender")).toString();
            f.bGroup = m.value(QLatin1String("group")).toBool(false);
            f.strMediaPath = Resolve(m.value(QLatin1String("media")).toString());
            f.strThumbnailPath = Resolve(m.value(QLatin1String("thumbnail")).toString());
            f.nMediaKind = m.value(QLatin1String("mediaKind")).toInt(MEDIA_KIND_OTHER);
            f.strEmojiPath = Resolve(m.value(QLatin1String("emoji")).toString());
            SimulatedMessage* message = record.AddMessage(f);
            const QJsonArray attachments = m.value(QLatin1String("attachments")).toArray();
            for (const QJsonValue& a : attachments) {
                const QJsonObject o = a.toObject();
                // Same order as the braces in MakeConversation: type, title, status, description,
                // file, local path. Swapping two neighbours of equal type would go unnoticed.
                message->AddAttachment({o.value(QLatin1String("type")).toInt(0),
                                        o.value(QLatin1String("title")).toString(),
                                        o.value(QLatin1String("status")).toInt(0),
                                        o.value(QLatin1String("description")).toString(),
                                        Resolve(o.value(QLatin1String("file")).toString()),
                                        Resolve(o.value(QLatin1String("local")).toString())});
            }
        }
        break;
    }
    case KIND_NOTE: {
        set(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, "title");
        set(Data::SLOT_CONTENT_OR_TITLE, "content");
        set(Data::SLOT_END_OR_CREATED, "created");
        // Added even without pictures, as in MakeNote, so that a note has its message 0 in both
        // ways of making it.
        SimulatedMessage* carrier = record.AddMessage(SimulatedMessage::Fields());
        const QJsonArray pictures = sample.value(QLatin1String("pictures")).toArray();
        for (const QJsonValue& picture : pictures)
            carrier->AddAttachment({ATTACHMENT_TYPE_IMAGE, QString(), 0, QString(), QString(), Resolve(picture.toString())});
        break;
    }
    case KIND_CALENDAR_EVENT:
        set(Data::SLOT_CONTENT_OR_TITLE, "title");
        set(Data::SLOT_START_OR_DATE, "start");
        set(Data::SLOT_END_OR_CREATED, "end");
        set(Data::SLOT_LOCATION, "location");
        set(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, "note");
        break;
    case KIND_CONTACT: {
        set(Data::SLOT_NAME_PART1, "first");
        set(Data::SLOT_NAME_PART2, "last");
        set(Data::SLOT_NAME, "name");
        set(Data::SLOT_SEARCH_TEXT1, "searchText");
        set(Data::SLOT_SEARCH_TEXT2, "company");
        record.SetText(Data::SLOT_HEAD_IMAGE, Resolve(text("headImage")));
        const QJsonArray entries = sample.value(QLatin1String("entries")).toArray();
        for (const QJsonValue& value : entries) {
            const QJsonObject e = value.toObject();
            record.AddEntry(e.value(QLatin1String("type")).toInt(0), e.value(QLatin1String("value")).toString());
        }
        break;
    }
    // Reads the shared keys first and then those that depend on the type. For a reminder "start"
    // lands in the same slot as "date" and replaces it when both are given. The title goes to a
    // different slot for reminders than for the other rows, matching MakeTableRow.
    case KIND_TABLE:
        set(Data::SLOT_NAME, "name");
        set(Data::SLOT_PHONE, "phone");
        set(Data::SLOT_START_OR_DATE, "date");
        set(Data::SLOT_CALL_TYPE, "callType");
        set(Data::SLOT_CALL_TIME, "time");
        set(Data::SLOT_URL, "url");
        set(Data::SLOT_END_OR_CREATED, "end");
        set(Data::SLOT_LOCATION, "location");
        // A reminder's title and note, a bookmark's page title.
        if (m_nType == kReminder) {
            set(Data::SLOT_CONTENT_OR_TITLE, "title");
            set(Data::SLOT_START_OR_DATE, "start");
            set(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, "note");
        } else {
            set(Data::SLOT_NOTE_TITLE_OR_PAGE_TITLE, "title");
        }
        break;
    }
}
