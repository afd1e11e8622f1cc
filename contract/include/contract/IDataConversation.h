#ifndef IDATACONVERSATION_H
#define IDATACONVERSATION_H

#include "contract/IDataRecord.h"

// A chat conversation of Line, WeChat, WhatsApp, Message, Kik or Viber.
// Message 0 is the last message, shown in the conversation row. The search
// texts are searched, never shown.
class IDataConversation : public IDataRecord
{
public:
    const QString& GetSearchText3() { return Field11(); }
    const QString& GetPhoneNumber() { return Field15(); }
    const QString& GetSearchText1() { return Field34(); }
    const QString& GetSearchText4() { return Field35(); }
protected:
    ~IDataConversation() = default;
};

#endif // IDATACONVERSATION_H
