#ifndef CHATFAKES_H
#define CHATFAKES_H

// A chat application with conversations, messages and attachments whose
// contents a test sets field by field.

#include "IDataApplication.h"
#include "IDataAttachment.h"
#include "IDataConversation.h"
#include "IDataMessage.h"
#include "SContactEntry.h"

#include <functional>
#include <memory>
#include <vector>

namespace chatfakes {

// The string getters return references to the fields themselves, so a caller that keeps such a
// reference sees later changes and must not outlive the attachment.
class Attachment final : public IDataAttachment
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

class Message final : public IDataMessage
{
public:
    void SetChecked(bool bChecked) override { checked = bChecked; }
    void Reserved1() override {}
    quint64 GetAttachmentCount() override { return attachments.size(); }
    // A bad index throws std::out_of_range instead of answering null; a negative one turns into a
    // huge size_t and throws as well. Callers have to stay below GetAttachmentCount().
    IDataAttachment* GetAttachment(qint64 nIndex) override { return attachments.at(size_t(nIndex)).get(); }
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

    // The reference stays good while more attachments are added: the vector may move its pointers,
    // but each attachment keeps its own place on the heap.
    Attachment& AddAttachment(int nType)
    {
        attachments.push_back(std::make_unique<Attachment>());
        attachments.back()->type = nType;
        return *attachments.back();
    }

    bool checked = false;
    std::vector<std::unique_ptr<Attachment>> attachments;
    bool self = false;
    // A message that a test leaves alone has this type code, the same one AddMessage passes by
    // default, and mediaKind 5. Tests of other kinds must set both as they need.
    int code = 1;
    QString content;
    QString time = QStringLiteral("2024-03-01 09:15:42");
    QString sender;
    bool group = false;
    QString mediaPath;
    QString thumbnailPath;
    int mediaKind = 5;
    QString emojiPath;
};

// Besides its messages, a conversation carries the searchable texts (name, phone and the search
// fields) and the row widget a viewer stores in it. The widget pointer is only kept here, never
// deleted.
class Conversation final : public IDataConversation
{
public:
    quint64 GetMessageCount() override { return messages.size(); }
    IDataMessage* GetMessage(qint64 nIndex) override { return messages.at(size_t(nIndex)).get(); }
    void Reserved2() override {}
    void Reserved3() override {}
    bool IsChecked() override { return checked; }
    void SetChecked(bool bChecked) override { checked = bChecked; }
    void Reserved6() override {}
    const QString& GetName() override
    {
        // The hook runs before the name is returned and on the caller's thread, which lets a test
        // act at the exact moment a search reaches this conversation. Whatever it captures must
        // outlive the search.
        if (onGetName)
            onGetName();
        return name;
    }
    void SetName(QString strName) override { name = strName; }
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

    // Sets only the text and the code; sender, time and media keep their defaults until the test
    // changes them through the returned reference.
    Message& AddMessage(const QString& text, int nCode = 1)
    {
        messages.push_back(std::make_unique<Message>());
        messages.back()->content = text;
        messages.back()->code = nCode;
        return *messages.back();
    }

    std::vector<std::unique_ptr<Message>> messages;
    bool checked = false;
    QString name;
    QString headImage;
    QString phone;
    QString search1;
    QString search3;
    QString search4;
    bool hidden = false;
    void* itemWidget = nullptr;
    // Runs on whichever thread reads the name (the search reads it).
    std::function<void()> onGetName;

protected:
    // The slots that tests can fill are 11, 15, 34 and 35. They are mapped out of order: search3
    // answers slot 11, while search1 and search4 answer 34 and 35.
    const QString& Field11() override { return search3; }
    const QString& Field15() override { return phone; }
    // The unused text slots share one empty string, because the interface wants a reference and a
    // temporary would dangle.
    const QString& Field16() override { return empty; }
    const QString& Field17() override { return empty; }
    const QString& Field18() override { return empty; }
    const QString& Field22() override { return empty; }
    const QString& Field23() override { return empty; }
    const QString& Field26() override { return empty; }
    // Nothing fills this list, so a conversation here has no contact entries.
    const std::vector<SContactEntry*>& Field27() override { return entries; }
    const QString& Field28() override { return empty; }
    const QString& Field30() override { return empty; }
    const QString& Field31() override { return empty; }
    const QString& Field32() override { return empty; }
    const QString& Field33() override { return empty; }
    const QString& Field34() override { return search1; }
    const QString& Field35() override { return search4; }

private:
    QString empty;
    std::vector<SContactEntry*> entries;
};

class ChatApplication final : public IDataApplication
{
public:
    explicit ChatApplication(int nType) : type(nType) {}

    // With countOverride at 0 or more, the reported count no longer follows the real one. One
    // conversation and an override of 2 makes a caller ask for record 1, which does not exist.
    quint64 GetRecordCount() override { return countOverride >= 0 ? quint64(countOverride) : conversations.size(); }
    IDataRecord* GetRecord(qint64 nIndex) override
    {
        // Checked against the conversations really held and not against GetRecordCount(), so an
        // index past them answers null. GetMessage() of a conversation throws in the same case.
        return nIndex >= 0 && size_t(nIndex) < conversations.size() ? conversations[size_t(nIndex)].get() : nullptr;
    }
    int GetType() override { return type; }
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    std::vector<SViberCallRecord>* GetViberCalls() override { return nullptr; }

    // The reference survives later additions, since each conversation is allocated on its own;
    // tests keep it to add messages or fill more fields.
    Conversation& AddConversation(const QString& name)
    {
        conversations.push_back(std::make_unique<Conversation>());
        conversations.back()->name = name;
        return *conversations.back();
    }
    // n conversations "Chat 0" .. "Chat n-1", each with one message.
    void AddConversations(int n)
    {
        for (int i = 0; i < n; ++i)
            AddConversation(QStringLiteral("Chat %1").arg(i)).AddMessage(QStringLiteral("hello %1").arg(i));
    }
    // Throws on a bad index, unlike GetRecord(), so a mistake in a test shows up at once.
    Conversation& At(int i) { return *conversations.at(size_t(i)); }

    int type;
    // -1 means no override; 0 is a real override and makes the application look empty.
    qint64 countOverride = -1;
    std::vector<std::unique_ptr<Conversation>> conversations;
};

} // namespace chatfakes

#endif // CHATFAKES_H
