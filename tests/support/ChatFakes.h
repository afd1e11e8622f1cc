#ifndef CHATFAKES_H
#define CHATFAKES_H

// A chat application with conversations, messages and attachments whose
// contents a test sets field by field.

#include "contract/IDataConversation.h"
#include "RecordStubs.h"

namespace chatfakes {

using Attachment = StubAttachment;
using Message = StubMessage;

class Conversation final : public StubRecord<IDataConversation>
{
public:
    // The fields the search reads, by what they hold.
    QString& phone = field[15];
    QString& search1 = field[34];
    QString& search3 = field[11];
    QString& search4 = field[35];
};

class ChatApplication final : public StubApplication<Conversation>
{
public:
    explicit ChatApplication(int nType) : StubApplication(nType) {}

    Conversation& AddConversation(const QString& name)
    {
        records.push_back(std::make_unique<Conversation>());
        records.back()->name = name;
        return *records.back();
    }
    // n conversations "Chat 0" .. "Chat n-1", each with one message.
    void AddConversations(int n)
    {
        for (int i = 0; i < n; ++i)
            AddConversation(QStringLiteral("Chat %1").arg(i)).AddMessage(QStringLiteral("hello %1").arg(i));
    }
    Conversation& At(int i) { return at(i); }
};

} // namespace chatfakes

#endif // CHATFAKES_H
