#ifndef SIMULATEDMESSAGE_H
#define SIMULATEDMESSAGE_H

#include "contract/IDataMessage.h"
#include "contract/SE_MediaKind.h"
#include "SimulatedAttachment.h"

#include <atomic>
#include <memory>
#include <vector>

// One message of a simulated conversation, or the picture carrier of a
// note. Contents are fixed once made; the restore flags change.
class SimulatedMessage : public IDataMessage
{
public:
    struct Fields
    {
        int nTypeCode = 1;          // SE_MessageType
        bool bSelfSend = false;
        QString strContent;
        QString strTime;
        QString strSenderName;
        bool bGroup = false;
        QString strMediaPath;
        QString strThumbnailPath;
        int nMediaKind = MEDIA_KIND_OTHER;
        QString strEmojiPath;
    };

    explicit SimulatedMessage(const Fields& fields);
    virtual ~SimulatedMessage();

    SimulatedAttachment* AddAttachment(const SimulatedAttachment::Fields& fields);

    void SetChecked(bool bChecked) override;
    void Reserved1() override {}
    quint64 GetAttachmentCount() override;
    // Null past the count.
    IDataAttachment* GetAttachment(qint64 nIndex) override;
    bool IsSelfSend() override;
    void Reserved5() override {}
    void Reserved6() override {}
    int GetTypeCode() override;
    void Reserved8() override {}
    const QString& GetContent() override;
    const QString& GetTime() override;
    const QString& GetSenderName() override;
    const bool& IsGroupMessage() override;
    const QString& GetMediaPath() override;
    const QString& GetThumbnailPath() override;
    int GetMediaKind() override;
    void Reserved16() override {}
    void Reserved17() override {}
    const QString& GetEmojiPath() override;

    bool IsChecked() const;
    SimulatedAttachment* Attachment(size_t nIndex) const;
    // Message and attachments selected again, as a new scan finds them.
    void CheckAll();

private:
    const Fields m_fields;
    std::vector<std::unique_ptr<SimulatedAttachment>> m_attachments;
    std::atomic<bool> m_bChecked{true};
};

#endif // SIMULATEDMESSAGE_H
