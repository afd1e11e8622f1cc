#ifndef VIEWERRECORDS_H
#define VIEWERRECORDS_H

#include <QString>

#include <memory>

#include "RecordStubs.h"

// The five record lists the viewer benchmarks drive, and stub records with
// the texts each list shows.
enum class Viewer { Chat, Notes, Calendar, Contacts, Table };
const Viewer kViewers[] = {Viewer::Chat, Viewer::Notes, Viewer::Calendar, Viewer::Contacts, Viewer::Table};

const char* NameOf(Viewer v);
// The data category of the viewer's records.
int TypeOf(Viewer v);

// Record i of viewer v, ticked, with its name, phone, dates, note title and
// a body of "Record i" followed by bodyTail. Chats get their messages from
// the caller.
std::unique_ptr<StubRecordData> MakeRecord(Viewer v, int i, const QString& bodyTail);

class AnyApp final : public StubApplication<StubRecordData>
{
public:
    explicit AnyApp(int nType) : StubApplication(nType) {}
};

#endif // VIEWERRECORDS_H
