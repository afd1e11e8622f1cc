#ifndef FAKESCANRESULT_H
#define FAKESCANRESULT_H

// A scan result whose entries and counts a test changes between updates.
// Its records and messages keep their tick and write every tick into one
// shared log, so a test sees both the flags and the order in which they
// were set. Media entries with files are the simulated core's, whose file
// flags a media window reads; counted media entries have no files.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "contract/IDataCalendarEvent.h"
#include "contract/IDataCallRecord.h"
#include "contract/IDataContact.h"
#include "contract/IDataConversation.h"
#include "contract/IDataMedia.h"
#include "contract/IDataMediaFile.h"
#include "contract/IDataNote.h"
#include "contract/IDataScanResult.h"
#include "RecordStubs.h"
#include "contract/SE_ApplicationType.h"
#include "contract/SViberCallRecord.h"
#include "SimulatedMedia.h"

class TickLog
{
public:
    void Add(const QString& what, bool check) { lines << QStringLiteral("%1=%2").arg(what).arg(check ? 1 : 0); }
    QStringList lines;
};

// A record of the given kind; the page reads only the tick and the messages.
template <class Kind>
class LoggedRecordOf final : public StubRecord<Kind>
{
public:
    LoggedRecordOf(TickLog& log, const QString& recordName, int nMessages)
    {
        this->name = recordName;
        this->checked = true;
        this->onChecked = [this, &log](bool b) { log.Add(this->name, b); };
        for (int i = 0; i < nMessages; ++i) {
            const QString messageName = QStringLiteral("%1.m%2").arg(this->name).arg(i);
            StubMessage& message = this->AddMessage(messageName);
            message.checked = true;
            message.time.clear();
            message.mediaKind = 0;
            message.onChecked = [&log, messageName](bool b) { log.Add(messageName, b); };
        }
    }
};

using LoggedRecord = LoggedRecordOf<IDataConversation>;

// The record of the kind an application type selects.
inline std::unique_ptr<StubRecordData> MakeLoggedRecord(int nAppType, TickLog& log, const QString& name, int nMessages)
{
    switch (nAppType) {
    case APP_TYPE_NOTE:
        return std::make_unique<LoggedRecordOf<IDataNote>>(log, name, nMessages);
    case APP_TYPE_CONTACT:
        return std::make_unique<LoggedRecordOf<IDataContact>>(log, name, nMessages);
    case APP_TYPE_CALENDAR:
        return std::make_unique<LoggedRecordOf<IDataCalendarEvent>>(log, name, nMessages);
    case APP_TYPE_CALL_HISTORY:
    case APP_TYPE_BOOKMARK:
    case APP_TYPE_SAFARI_HISTORY:
    case APP_TYPE_REMINDER:
        return std::make_unique<LoggedRecordOf<IDataCallRecord>>(log, name, nMessages);
    default:
        return std::make_unique<LoggedRecordOf<IDataConversation>>(log, name, nMessages);
    }
}

// An application entry of logged records, "<name>.r<i>" ("r<i>" without a
// name), each with its messages; its count may grow between scan updates.
class FakeApplication final : public StubApplication<StubRecordData>
{
public:
    FakeApplication(TickLog& log, int nType, const QString& name, int nRecords, int nMessages)
        : StubApplication(nType), m_log(log), m_name(name), m_nMessages(nMessages)
    {
        viberCalls = &calls;
        SetCount(nRecords);
    }

    // Adds records up to nRecords, as a scan that finds more.
    void SetCount(int nRecords)
    {
        const QString prefix = m_name.isEmpty() ? QString() : m_name + QLatin1Char('.');
        while (records.size() < size_t(nRecords)) {
            const QString recordName = QStringLiteral("%1r%2").arg(prefix).arg(records.size());
            records.push_back(MakeLoggedRecord(type, m_log, recordName, m_nMessages));
        }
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

private:
    TickLog& m_log;
    QString m_name;
    int m_nMessages;
};

// A media entry of a count only, whose files are none; its count may grow
// between scan updates.
class FakeMedia final : public IDataMedia
{
public:
    FakeMedia(int nKind, quint64 nFiles) : kind(nKind), files(nFiles) {}
    virtual ~FakeMedia() = default;

    quint64 GetFileCount() override { return files; }
    IDataMediaFile* GetFile(quint64) override { return nullptr; }
    int GetType() override { return kind; }

    int kind;
    quint64 files;
};

// "ticked/total" of a media entry's files.
inline QString Ticks(const SimulatedMedia& media)
{
    return QStringLiteral("%1/%2").arg(media.CheckedCount()).arg(const_cast<SimulatedMedia&>(media).GetFileCount());
}

class FakeScanResult final : public IDataScanResult
{
public:
    FakeApplication& AddApplication(int nType, const QString& name, int nRecords, int nMessages = 0)
    {
        apps.push_back(std::make_unique<FakeApplication>(log, nType, name, nRecords, nMessages));
        return *apps.back();
    }
    // Unnamed records without messages.
    FakeApplication& AddApplication(int nType, int nRecords) { return AddApplication(nType, QString(), nRecords); }
    // The core's own media entry, with files.
    SimulatedMedia& AddMedia(int nKind, int nFiles)
    {
        media.push_back(std::make_unique<SimulatedMedia>(nKind, static_cast<quint64>(nFiles)));
        m_media.push_back(media.back().get());
        return *media.back();
    }
    // A media entry of a count only.
    FakeMedia& AddCountedMedia(int nKind, quint64 nFiles)
    {
        countedMedia.push_back(std::make_unique<FakeMedia>(nKind, nFiles));
        m_media.push_back(countedMedia.back().get());
        return *countedMedia.back();
    }

    quint64 GetApplicationCount() override { return apps.size(); }
    IDataApplication* GetApplication(quint64 i) override { return apps.at(static_cast<size_t>(i)).get(); }
    quint64 GetMediaCount() override { return m_media.size(); }
    IDataMedia* GetMedia(quint64 i) override { return m_media.at(static_cast<size_t>(i)); }
    void Reserved4() override {}
    void Reserved5() override {}
    void Clear() override
    {
        ++clears;
        if (onClear)
            onClear();
    }

    // Every entry as "ticked/total", records and their messages together, a
    // Viber entry's calls after a "+", then "|" and the media entries; with
    // types, each entry's type before a ":".
    QString TickState(bool bTypes) const
    {
        QStringList parts;
        for (const auto& app : apps) {
            int ticked = 0;
            int total = 0;
            for (const auto& record : app->records) {
                ticked += record->checked;
                ++total;
                for (const auto& message : record->messages) {
                    ticked += message->checked;
                    ++total;
                }
            }
            QString part = QStringLiteral("%1/%2").arg(ticked).arg(total);
            if (bTypes)
                part.prepend(QStringLiteral("%1:").arg(app->GetType()));
            if (!app->calls.empty()) {
                int calls = 0;
                for (const SViberCallRecord& call : app->calls)
                    calls += call.m_bChecked;
                part += QStringLiteral("+%1/%2").arg(calls).arg(app->calls.size());
            }
            parts << part;
        }
        parts << QStringLiteral("|");
        for (const auto& entry : media)
            parts << (bTypes ? QStringLiteral("%1:%2").arg(entry->GetType()).arg(Ticks(*entry)) : Ticks(*entry));
        return parts.join(QLatin1Char(' '));
    }

    TickLog log;
    std::vector<std::unique_ptr<FakeApplication>> apps;
    std::vector<std::unique_ptr<SimulatedMedia>> media;
    std::vector<std::unique_ptr<FakeMedia>> countedMedia;
    int clears = 0;
    // Runs inside Clear, as a core frees the records there.
    std::function<void()> onClear;

private:
    // Every media entry, in the order added.
    std::vector<IDataMedia*> m_media;
};

#endif // FAKESCANRESULT_H
