/*
 * Maps each viewer to a printable name, a data category and a matching kind of stub record. The
 * three switches go by the same enumerators, so a new viewer needs a case in each of them.
 */
#include "ViewerRecords.h"

#include "contract/IDataCalendarEvent.h"
#include "contract/IDataCallRecord.h"
#include "contract/IDataContact.h"
#include "contract/IDataConversation.h"
#include "contract/IDataNote.h"
#include "contract/SE_ApplicationType.h"

namespace {

// Turns the stub for any one record interface into a concrete type that MakeRecord can create.
template <class Kind>
class Record final : public StubRecord<Kind>
{
};

} // namespace

const char* NameOf(Viewer v)
{
    switch (v) {
    case Viewer::Chat: return "chat";
    case Viewer::Notes: return "notes";
    case Viewer::Calendar: return "calendar";
    case Viewer::Contacts: return "contacts";
    case Viewer::Table: return "table";
    }
    // Reached only with a value outside the enumerators, as each case returns.
    return "";
}

int TypeOf(Viewer v)
{
    switch (v) {
    case Viewer::Chat: return APP_TYPE_WHATSAPP;
    case Viewer::Notes: return APP_TYPE_NOTE;
    case Viewer::Calendar: return APP_TYPE_CALENDAR;
    case Viewer::Contacts: return APP_TYPE_CONTACT;
    case Viewer::Table: return APP_TYPE_CALL_HISTORY;
    }
    return 0;
}

std::unique_ptr<StubRecordData> MakeRecord(Viewer v, int i, const QString& bodyTail)
{
    // Stays null if no case matches, and the assignments below dereference it, so v must be a
    // listed viewer.
    std::unique_ptr<StubRecordData> r;
    switch (v) {
    case Viewer::Chat: r = std::make_unique<Record<IDataConversation>>(); break;
    case Viewer::Notes: r = std::make_unique<Record<IDataNote>>(); break;
    case Viewer::Calendar: r = std::make_unique<Record<IDataCalendarEvent>>(); break;
    case Viewer::Contacts: r = std::make_unique<Record<IDataContact>>(); break;
    case Viewer::Table: r = std::make_unique<Record<IDataCallRecord>>(); break;
    }
    const QString text = QStringLiteral("Record %1").arg(i);
    r->name = text;
    r->checked = true;
    // The same fields are filled whatever the kind. For i = 7 and a tail of " body", field 30
    // reads "Record 7 body" and field 15 "555-7".
    r->field[22] = text;            // contact name
    r->field[30] = text + bodyTail; // note body, event title
    r->field[32] = text;            // note title
    r->field[15] = QStringLiteral("555-%1").arg(i);
    // Both dates are the same in every record, so they cannot tell records apart.
    r->field[16] = QStringLiteral("2024-01-01 10:00:00");
    r->field[28] = QStringLiteral("2024-01-01 10:00:00");
    return r;
}
