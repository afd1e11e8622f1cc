#ifndef IDATAATTACHMENT_H
#define IDATAATTACHMENT_H

#include <QString>

// One attachment or sub-item of a chat message: a Message attachment, a red
// packet's or transfer's details, one part of an app message, a note picture.
class IDataAttachment
{
public:
    // SE_AttachmentType of a Message attachment.
    virtual int GetType() = 0;
    virtual void Reserved1() = 0;
    virtual void SetChecked(bool bChecked) = 0;
    // Red-packet wish, first text of a transfer, one line of an app message.
    virtual const QString& GetTitle() = 0;
    // Transfer state: 1 sent, 3 accepted.
    virtual int GetStatus() = 0;
    // Second text of a transfer.
    virtual const QString& GetDescription() = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
    virtual void Reserved8() = 0;
    virtual void Reserved9() = 0;
    // Picture of a Message image attachment; empty gives no bubble.
    virtual const QString& GetFilePath() = 0;
    virtual void Reserved11() = 0;
    // Local copy of a note picture; empty when it was not downloaded.
    virtual const QString& GetLocalPath() = 0;
protected:
    ~IDataAttachment() = default;
};

#endif // IDATAATTACHMENT_H
