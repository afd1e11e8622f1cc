#ifndef IDATAMESSAGE_H
#define IDATAMESSAGE_H

#include <QString>
#include <QtGlobal>

class IDataAttachment;

// One chat message of a conversation; a note's message 0 carries the note's
// pictures as its attachments.
class IDataMessage
{
public:
    virtual void SetChecked(bool bChecked) = 0;
    virtual void Reserved1() = 0;
    virtual quint64 GetAttachmentCount() = 0;
    virtual IDataAttachment* GetAttachment(qint64 nIndex) = 0;
    // Sent by the device owner: right-hand bubble.
    virtual bool IsSelfSend() = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    // SE_MessageType.
    virtual int GetTypeCode() = 0;
    virtual void Reserved8() = 0;
    virtual const QString& GetContent() = 0;
    virtual const QString& GetTime() = 0;
    virtual const QString& GetSenderName() = 0;
    virtual const bool& IsGroupMessage() = 0;
    virtual const QString& GetMediaPath() = 0;
    // Tried before the media path for image and video messages.
    virtual const QString& GetThumbnailPath() = 0;
    // SE_MediaKind of a WhatsApp or Kik message.
    virtual int GetMediaKind() = 0;
    virtual void Reserved16() = 0;
    virtual void Reserved17() = 0;
    // Empty shows the text "[Emoji]".
    virtual const QString& GetEmojiPath() = 0;
protected:
    ~IDataMessage() = default;
};

#endif // IDATAMESSAGE_H
