#ifndef RECORDSTUBS_H
#define RECORDSTUBS_H

// Records, messages and attachments that answer every slot from public
// fields, so a test sets what a viewer or the scan page reads and sees what
// they write back. Field n of a record is field[n].

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "contract/IDataApplication.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataMessage.h"
#include "contract/SContactEntry.h"
#include "contract/SViberCallRecord.h"

class StubAttachment final : public IDataAttachment
{
public:
    int GetType() override { return type; }
    void Reserved1() override {}
    void SetChecked(bool bChecked) override { checked = bChecked; }
    const QString& GetTitle() override { return title; }
    int GetStatus() override { return status; }
    const QString& GetDescription() override { return description; }
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Reserved9() override {}
    const QString& GetFilePath() override { return filePath; }
    void Reserved11() override {}
    const QString& GetLocalPath() override { return localPath; }

    int type = 0;
    bool checked = false;
    QString title;
    int status = 0;
    QString description;
    QString filePath;
    QString localPath;
};

class StubMessage final : public IDataMessage
{
public:
    void SetChecked(bool bChecked) override
    {
        checked = bChecked;
        if (onChecked)
            onChecked(bChecked);
    }
    void Reserved1() override {}
    quint64 GetAttachmentCount() override { return attachments.size(); }
    IDataAttachment* GetAttachment(qint64 nIndex) override
    {
        return nIndex >= 0 && size_t(nIndex) < attachments.size() ? attachments[size_t(nIndex)].get() : nullptr;
    }
    bool IsSelfSend() override { return self; }
    void Reserved5() override {}
    void Reserved6() override {}
    int GetTypeCode() override { return code; }
    void Reserved8() override {}
    const QString& GetContent() override { return content; }
    const QString& GetTime() override { return time; }
    const QString& GetSenderName() override { return sender; }
    const bool& IsGroupMessage() override { return group; }
    const QString& GetMediaPath() override { return mediaPath; }
    const QString& GetThumbnailPath() override { return thumbnailPath; }
    int GetMediaKind() override { return mediaKind; }
    void Reserved16() override {}
    void Reserved17() override {}
    const QString& GetEmojiPath() override { return emojiPath; }

    StubAttachment& AddAttachment(int nType)
    {
        attachments.push_back(std::make_unique<StubAttachment>());
        attachments.back()->type = nType;
        return *attachments.back();
    }

    bool checked = false;
    std::vector<std::unique_ptr<StubAttachment>> attachments;
    bool self = false;
    int code = 1;
    QString content;
    QString time = QStringLiteral("2024-03-01 09:15:42");
    QString sender;
    bool group = false;
    QString mediaPath;
    QString thumbnailPath;
    int mediaKind = 5;
    QString emojiPath;
    // Runs after every tick the code under test writes.
    std::function<void(bool)> onChecked;
};

// What a test reads and sets on a stub record of any kind; owning records
// through it lets one application hold records of the kind its type selects.
class StubRecordData
{
public:
    virtual ~StubRecordData() = default;
    // The record as the core hands it out.
    virtual IDataRecord* Record() = 0;

    StubMessage& AddMessage(const QString& text, int nCode = 1)
    {
        messages.push_back(std::make_unique<StubMessage>());
        messages.back()->content = text;
        messages.back()->code = nCode;
        return *messages.back();
    }

    std::vector<std::unique_ptr<StubMessage>> messages;
    QString field[36];
    QString name;
    QString headImage;
    bool checked = false;
    bool hidden = false;
    void* itemWidget = nullptr;
    int nameWrites = 0;
    std::vector<SContactEntry*> entries;
    // Runs on whichever thread reads the name (the search reads it).
    std::function<void()> onGetName;
    std::function<void(bool)> onChecked;
};

// A record of one kind (conversation, note, event, contact, call): the
// kinds share the slot layout, but a viewer casts to the kind its
// application's type selects, so the object must really be of that kind.
template <class Kind>
class StubRecord : public Kind, public StubRecordData
{
public:
    IDataRecord* Record() override { return this; }
    quint64 GetMessageCount() override { return messages.size(); }
    // Null past the count, as the core answers.
    IDataMessage* GetMessage(qint64 nIndex) override
    {
        return nIndex >= 0 && size_t(nIndex) < messages.size() ? messages[size_t(nIndex)].get() : nullptr;
    }
    void Reserved2() override {}
    void Reserved3() override {}
    bool IsChecked() override { return checked; }
    void SetChecked(bool bChecked) override
    {
        checked = bChecked;
        if (onChecked)
            onChecked(bChecked);
    }
    void Reserved6() override {}
    const QString& GetName() override
    {
        if (onGetName)
            onGetName();
        return name;
    }
    void SetName(QString strName) override
    {
        name = std::move(strName);
        ++nameWrites;
    }
    void Reserved9() override {}
    void Reserved10() override {}
    const QString& GetHeadImagePath() override { return headImage; }
    void Reserved13() override {}
    void Reserved14() override {}
    const bool& IsHidden() override { return hidden; }
    void Reserved20() override {}
    void Reserved21() override {}
    void Reserved24() override {}
    void Reserved25() override {}
    void Reserved29() override {}
    void SetItemWidget(void* pWidget) override { itemWidget = pWidget; }
    void* GetItemWidget() override { return itemWidget; }

protected:
    StubRecord() = default;

    const QString& Field11() override { return field[11]; }
    const QString& Field15() override { return field[15]; }
    const QString& Field16() override { return field[16]; }
    const QString& Field17() override { return field[17]; }
    const QString& Field18() override { return field[18]; }
    const QString& Field22() override { return field[22]; }
    const QString& Field23() override { return field[23]; }
    const QString& Field26() override { return field[26]; }
    const std::vector<SContactEntry*>& Field27() override { return entries; }
    const QString& Field28() override { return field[28]; }
    const QString& Field30() override { return field[30]; }
    const QString& Field31() override { return field[31]; }
    const QString& Field32() override { return field[32]; }
    const QString& Field33() override { return field[33]; }
    const QString& Field34() override { return field[34]; }
    const QString& Field35() override { return field[35]; }
};

// The records of one application.
template <class Record>
class StubApplication : public IDataApplication
{
public:
    quint64 GetRecordCount() override { return countOverride >= 0 ? quint64(countOverride) : records.size(); }
    // Null past the real records, as the core answers.
    IDataRecord* GetRecord(qint64 nIndex) override
    {
        ++recordReads;
        if (nIndex < 0 || size_t(nIndex) >= records.size() || !records[size_t(nIndex)])
            return nullptr;
        return records[size_t(nIndex)]->Record();
    }
    int GetType() override { return type; }
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    std::vector<SViberCallRecord>* GetViberCalls() override { return viberCalls; }

    Record& at(int i) { return *records.at(size_t(i)); }

    int type;
    // Counts past the real records when set.
    qint64 countOverride = -1;
    // Bumped by the GUI thread and the search thread alike.
    std::atomic<int> recordReads{0};
    std::vector<std::unique_ptr<Record>> records;
    // Null unless the application keeps calls.
    std::vector<SViberCallRecord>* viberCalls = nullptr;

protected:
    explicit StubApplication(int nType) : type(nType) {}
    ~StubApplication() = default;
};

#endif // RECORDSTUBS_H
