/*
 * Maps the record interface onto the storage in SimulatedRecordData, with the same code for all
 * five kinds. Text calls go to numbered slots, messages and the selection flag to the base's
 * methods. The template bodies live here and not in the header, so the instantiations at the end
 * are what other sources link against.
 */
#include "SimulatedRecord.h"

template <class Kind>
SimulatedRecord<Kind>::SimulatedRecord() = default;

template <class Kind>
SimulatedRecord<Kind>::~SimulatedRecord() = default;

template <class Kind>
quint64 SimulatedRecord<Kind>::GetMessageCount()
{
    return MessageCount();
}

template <class Kind>
IDataMessage* SimulatedRecord<Kind>::GetMessage(qint64 nIndex)
{
    // A negative index wraps to a huge one and fails the bound.
    return Message(static_cast<size_t>(nIndex));
}

template <class Kind>
bool SimulatedRecord<Kind>::IsChecked()
{
    return Checked();
}

template <class Kind>
void SimulatedRecord<Kind>::SetChecked(bool bChecked)
{
    SetCheckedFlag(bChecked);
}

template <class Kind>
const QString& SimulatedRecord<Kind>::GetName()
{
    return Text(SLOT_NAME);
}

template <class Kind>
void SimulatedRecord<Kind>::SetName(QString strName)
{
    SetText(SLOT_NAME, strName);
}

template <class Kind>
const QString& SimulatedRecord<Kind>::GetHeadImagePath()
{
    return Text(SLOT_HEAD_IMAGE);
}

template <class Kind>
const bool& SimulatedRecord<Kind>::IsHidden()
{
    return m_bHidden;
}

template <class Kind>
void SimulatedRecord<Kind>::SetItemWidget(void* pWidget)
{
    m_pItemWidget = pWidget;
}

template <class Kind>
void* SimulatedRecord<Kind>::GetItemWidget()
{
    return m_pItemWidget;
}

// A further kind needs a line here and a matching extern line in the header; without this one its
// methods would be missing at link time.
template class SimulatedRecord<IDataConversation>;
template class SimulatedRecord<IDataNote>;
template class SimulatedRecord<IDataCalendarEvent>;
template class SimulatedRecord<IDataContact>;
template class SimulatedRecord<IDataCallRecord>;
