/*
 * Keeps the texts, messages, entries and flags behind a simulated record. A factory fills it
 * first, and readers then use it through the record interface; only the selection flag is atomic,
 * so the filling must be over before other threads read. ResetForScan renews the selection and
 * widget but leaves the contents alone.
 */
#include "SimulatedRecordData.h"

SimulatedRecordData::SimulatedRecordData() = default;

SimulatedRecordData::~SimulatedRecordData() = default;

void SimulatedRecordData::SetText(int nSlot, const QString& strText)
{
    // Slots 0 to 35 exist; a write outside them is dropped.
    if (nSlot >= 0 && nSlot < static_cast<int>(m_texts.size()))
        m_texts[static_cast<size_t>(nSlot)] = strText;
}

void SimulatedRecordData::SetHidden(bool bHidden)
{
    m_bHidden = bHidden;
}

void SimulatedRecordData::SetInitiallyChecked(bool bChecked)
{
    m_bChecked = bChecked;
}

SimulatedMessage* SimulatedRecordData::AddMessage(const SimulatedMessage::Fields& fields)
{
    m_messages.push_back(std::make_unique<SimulatedMessage>(fields));
    return m_messages.back().get();
}

void SimulatedRecordData::AddEntry(qint32 nType, const QString& strValue)
{
    auto entry = std::make_unique<SContactEntry>();
    entry->m_nType = nType;
    entry->m_strValue = strValue;
    // The plain pointer is taken before the move empties entry. Moving the owner does not move the
    // object, so the pointer stays good.
    m_entries.push_back(entry.get());
    m_entryStore.push_back(std::move(entry));
}

const QString& SimulatedRecordData::Text(int nSlot) const
{
    // The result is a reference, so the fallback must outlive the call.
    static const QString empty;
    if (nSlot >= 0 && nSlot < static_cast<int>(m_texts.size()))
        return m_texts[static_cast<size_t>(nSlot)];
    return empty;
}

bool SimulatedRecordData::Checked() const
{
    return m_bChecked;
}

void SimulatedRecordData::SetCheckedFlag(bool bChecked)
{
    m_bChecked = bChecked;
}

SimulatedMessage* SimulatedRecordData::Message(size_t nIndex) const
{
    return nIndex < m_messages.size() ? m_messages[nIndex].get() : nullptr;
}

size_t SimulatedRecordData::MessageCount() const
{
    return m_messages.size();
}

void SimulatedRecordData::ResetForScan()
{
    m_bChecked = true;
    m_pItemWidget = nullptr;
    for (const auto& message : m_messages)
        message->CheckAll();
}
