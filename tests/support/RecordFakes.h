#ifndef RECORDFAKES_H
#define RECORDFAKES_H

// A scan result whose records, messages and media files keep their tick
// and write every tick into one shared log, so a test sees both the flags
// and the order in which they were set. Media entries are the simulated
// core's.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "IDataConversation.h"
#include "IDataMedia.h"
#include "IDataScanResult.h"
#include "RecordStubs.h"
#include "SimulatedMedia.h"

class TickLog
{
public:
    void Add(const QString& what, bool check) { lines << QStringLiteral("%1=%2").arg(what).arg(check ? 1 : 0); }
    QStringList lines;
};

// Any kind of record; the page reads only the tick and the messages.
class LoggedRecord final : public StubRecord<IDataConversation>
{
public:
    LoggedRecord(TickLog& log, const QString& recordName, int nMessages)
    {
        name = recordName;
        checked = true;
        onChecked = [this, &log](bool b) { log.Add(name, b); };
        for (int i = 0; i < nMessages; ++i) {
            const QString messageName = QStringLiteral("%1.m%2").arg(name).arg(i);
            StubMessage& message = AddMessage(messageName);
            message.checked = true;
            message.time.clear();
            message.mediaKind = 0;
            message.onChecked = [&log, messageName](bool b) { log.Add(messageName, b); };
        }
    }
};

class RecordApplication final : public StubApplication<LoggedRecord>
{
public:
    RecordApplication(TickLog& log, int nType, const QString& name, int nRecords, int nMessages)
        : StubApplication(nType)
    {
        viberCalls = &calls;
        for (int i = 0; i < nRecords; ++i)
            records.push_back(std::make_unique<LoggedRecord>(log, QStringLiteral("%1.r%2").arg(name).arg(i), nMessages));
    }

    // "ticked/total" over the records and their messages.
    QString Ticks() const
    {
        int nTicked = 0;
        int nTotal = 0;
        for (const auto& record : records) {
            nTicked += record->checked ? 1 : 0;
            ++nTotal;
            for (const auto& message : record->messages) {
                nTicked += message->checked ? 1 : 0;
                ++nTotal;
            }
        }
        for (const SViberCallRecord& call : calls) {
            nTicked += call.m_bChecked ? 1 : 0;
            ++nTotal;
        }
        return QStringLiteral("%1/%2").arg(nTicked).arg(nTotal);
    }

    std::vector<SViberCallRecord> calls;
};

// "ticked/total" of a media entry's files.
inline QString Ticks(const SimulatedMedia& media)
{
    return QStringLiteral("%1/%2").arg(media.CheckedCount()).arg(const_cast<SimulatedMedia&>(media).GetFileCount());
}

class RecordScanResult final : public IDataScanResult
{
public:
    RecordApplication& AddApplication(int nType, const QString& name, int nRecords, int nMessages = 0)
    {
        apps.push_back(std::make_unique<RecordApplication>(log, nType, name, nRecords, nMessages));
        return *apps.back();
    }
    // The core's own media entries, whose file flags a media window reads.
    SimulatedMedia& AddMedia(int nKind, int nFiles)
    {
        media.push_back(std::make_unique<SimulatedMedia>(nKind, static_cast<quint64>(nFiles)));
        return *media.back();
    }

    quint64 GetApplicationCount() override { return apps.size(); }
    IDataApplication* GetApplication(quint64 i) override { return apps.at(static_cast<size_t>(i)).get(); }
    quint64 GetMediaCount() override { return media.size(); }
    IDataMedia* GetMedia(quint64 i) override { return media.at(static_cast<size_t>(i)).get(); }
    void Reserved4() override {}
    void Reserved5() override {}
    void Clear() override {}

    TickLog log;
    std::vector<std::unique_ptr<RecordApplication>> apps;
    std::vector<std::unique_ptr<SimulatedMedia>> media;
};

#endif // RECORDFAKES_H
