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

#include "IDataApplication.h"
#include "IDataAttachment.h"
#include "IDataConversation.h"
#include "IDataMedia.h"
#include "IDataMessage.h"
#include "IDataScanResult.h"
#include "SViberCallRecord.h"
#include "SimulatedMedia.h"

class TickLog
{
public:
    void Add(const QString& what, bool check) { lines << QStringLiteral("%1=%2").arg(what).arg(check ? 1 : 0); }
    QStringList lines;
};

class LoggedMessage final : public IDataMessage
{
public:
    LoggedMessage(TickLog& log, QString name) : m_log(log), m_name(std::move(name)) {}

    void SetChecked(bool b) override { checked = b; m_log.Add(m_name, b); }
    void Reserved1() override {}
    quint64 GetAttachmentCount() override { return 0; }
    IDataAttachment* GetAttachment(qint64) override { return nullptr; }
    bool IsSelfSend() override { return false; }
    void Reserved5() override {}
    void Reserved6() override {}
    int GetTypeCode() override { return 1; }
    void Reserved8() override {}
    const QString& GetContent() override { return m_name; }
    const QString& GetTime() override { return m_none; }
    const QString& GetSenderName() override { return m_none; }
    const bool& IsGroupMessage() override { return m_group; }
    const QString& GetMediaPath() override { return m_none; }
    const QString& GetThumbnailPath() override { return m_none; }
    int GetMediaKind() override { return 0; }
    void Reserved16() override {}
    void Reserved17() override {}
    const QString& GetEmojiPath() override { return m_none; }

    bool checked = true;

private:
    TickLog& m_log;
    QString m_name;
    QString m_none;
    bool m_group = false;
};

// Any kind of record; the page reads only the tick and the messages.
class LoggedRecord final : public IDataConversation
{
public:
    LoggedRecord(TickLog& log, QString name, int nMessages) : m_log(log), m_name(std::move(name))
    {
        for (int i = 0; i < nMessages; ++i)
            messages.push_back(std::make_unique<LoggedMessage>(log, QStringLiteral("%1.m%2").arg(m_name).arg(i)));
    }

    quint64 GetMessageCount() override { return messages.size(); }
    // Null past the count, as the core answers.
    IDataMessage* GetMessage(qint64 i) override
    {
        return i >= 0 && static_cast<size_t>(i) < messages.size() ? messages[static_cast<size_t>(i)].get() : nullptr;
    }
    void Reserved2() override {}
    void Reserved3() override {}
    bool IsChecked() override { return checked; }
    void SetChecked(bool b) override { checked = b; m_log.Add(m_name, b); }
    void Reserved6() override {}
    const QString& GetName() override { return m_name; }
    void SetName(QString strName) override { m_name = std::move(strName); }
    void Reserved9() override {}
    void Reserved10() override {}
    const QString& GetHeadImagePath() override { return m_none; }
    void Reserved13() override {}
    void Reserved14() override {}
    const bool& IsHidden() override { return m_hidden; }
    void Reserved20() override {}
    void Reserved21() override {}
    void Reserved24() override {}
    void Reserved25() override {}
    void Reserved29() override {}
    void SetItemWidget(void* p) override { m_pWidget = p; }
    void* GetItemWidget() override { return m_pWidget; }

    bool checked = true;
    std::vector<std::unique_ptr<LoggedMessage>> messages;

protected:
    const QString& Field11() override { return m_none; }
    const QString& Field15() override { return m_none; }
    const QString& Field16() override { return m_none; }
    const QString& Field17() override { return m_none; }
    const QString& Field18() override { return m_none; }
    const QString& Field22() override { return m_none; }
    const QString& Field23() override { return m_none; }
    const QString& Field26() override { return m_none; }
    const std::vector<SContactEntry*>& Field27() override { return m_entries; }
    const QString& Field28() override { return m_none; }
    const QString& Field30() override { return m_none; }
    const QString& Field31() override { return m_none; }
    const QString& Field32() override { return m_none; }
    const QString& Field33() override { return m_none; }
    const QString& Field34() override { return m_none; }
    const QString& Field35() override { return m_none; }

private:
    TickLog& m_log;
    QString m_name;
    QString m_none;
    bool m_hidden = false;
    void* m_pWidget = nullptr;
    std::vector<SContactEntry*> m_entries;
};

class RecordApplication final : public IDataApplication
{
public:
    RecordApplication(TickLog& log, int nType, QString name, int nRecords, int nMessages)
        : m_nType(nType)
    {
        for (int i = 0; i < nRecords; ++i)
            records.push_back(std::make_unique<LoggedRecord>(log, QStringLiteral("%1.r%2").arg(name).arg(i), nMessages));
    }

    quint64 GetRecordCount() override { return records.size(); }
    IDataRecord* GetRecord(qint64 i) override { return records.at(static_cast<size_t>(i)).get(); }
    int GetType() override { return m_nType; }
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    std::vector<SViberCallRecord>* GetViberCalls() override { return &calls; }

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

    std::vector<std::unique_ptr<LoggedRecord>> records;
    std::vector<SViberCallRecord> calls;

private:
    int m_nType;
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
