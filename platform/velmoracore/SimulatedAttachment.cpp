/*
 * Hands out one attachment's fixed fields and keeps its restore tick. The string getters return
 * references into the constant m_fields, valid as long as the attachment lives. The tick is
 * atomic, so it can be set and read from different threads without a lock.
 */
#include "SimulatedAttachment.h"

SimulatedAttachment::SimulatedAttachment(const Fields& fields)
    : m_fields(fields)
{
}

SimulatedAttachment::~SimulatedAttachment() = default;

int SimulatedAttachment::GetType()
{
    return m_fields.nType;
}

void SimulatedAttachment::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
}

const QString& SimulatedAttachment::GetTitle()
{
    return m_fields.strTitle;
}

int SimulatedAttachment::GetStatus()
{
    return m_fields.nStatus;
}

const QString& SimulatedAttachment::GetDescription()
{
    return m_fields.strDescription;
}

const QString& SimulatedAttachment::GetFilePath()
{
    return m_fields.strFilePath;
}

const QString& SimulatedAttachment::GetLocalPath()
{
    return m_fields.strLocalPath;
}

bool SimulatedAttachment::IsChecked() const
{
    return m_bChecked;
}
