/*
 * Serves one message from fields copied at construction, with its attachments owned in a vector
 * beside them. The fields are constant, so returned references stay valid for the message's life.
 * Attachments are added while the record is being built, since the vector has no lock; after that
 * only the atomic flags change.
 */
#include "SimulatedMessage.h"

SimulatedMessage::SimulatedMessage(const Fields& fields)
    : m_fields(fields)
{
}

SimulatedMessage::~SimulatedMessage() = default;

SimulatedAttachment* SimulatedMessage::AddAttachment(const SimulatedAttachment::Fields& fields)
{
    m_attachments.push_back(std::make_unique<SimulatedAttachment>(fields));
    // The vector holds owning pointers, so this address stays good when later additions make the
    // vector grow.
    return m_attachments.back().get();
}

void SimulatedMessage::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
}

quint64 SimulatedMessage::GetAttachmentCount()
{
    return m_attachments.size();
}

IDataAttachment* SimulatedMessage::GetAttachment(qint64 nIndex)
{
    // Goes through Attachment so that both ways in share one bound check.
    return Attachment(static_cast<size_t>(nIndex));
}

bool SimulatedMessage::IsSelfSend()
{
    return m_fields.bSelfSend;
}

int SimulatedMessage::GetTypeCode()
{
    return m_fields.nTypeCode;
}

const QString& SimulatedMessage::GetContent()
{
    return m_fields.strContent;
}

const QString& SimulatedMessage::GetTime()
{
    return m_fields.strTime;
}

const QString& SimulatedMessage::GetSenderName()
{
    return m_fields.strSenderName;
}

const bool& SimulatedMessage::IsGroupMessage()
{
    // Returns a reference, so it must name the stored field and not a temporary.
    return m_fields.bGroup;
}

const QString& SimulatedMessage::GetMediaPath()
{
    return m_fields.strMediaPath;
}

const QString& SimulatedMessage::GetThumbnailPath()
{
    return m_fields.strThumbnailPath;
}

int SimulatedMessage::GetMediaKind()
{
    return m_fields.nMediaKind;
}

const QString& SimulatedMessage::GetEmojiPath()
{
    return m_fields.strEmojiPath;
}

bool SimulatedMessage::IsChecked() const
{
    return m_bChecked;
}

SimulatedAttachment* SimulatedMessage::Attachment(size_t nIndex) const
{
    // A negative index from the interface wraps to a huge one and fails here.
    return nIndex < m_attachments.size() ? m_attachments[nIndex].get() : nullptr;
}

void SimulatedMessage::CheckAll()
{
    m_bChecked = true;
    for (const auto& attachment : m_attachments)
        attachment->SetChecked(true);
}
