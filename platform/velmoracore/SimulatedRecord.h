/*
 * Combines a record interface with the shared storage, so that one object can be set up through
 * SimulatedRecordData and read through the interface of its kind. Setup writes a text into a
 * numbered slot, and the interface method of the same number reads it back. The header only
 * declares most methods; their bodies are instantiated once for the five listed kinds.
 */
#ifndef SIMULATEDRECORD_H
#define SIMULATEDRECORD_H

#include "contract/IDataCalendarEvent.h"
#include "contract/IDataCallRecord.h"
#include "contract/IDataContact.h"
#include "contract/IDataConversation.h"
#include "contract/IDataNote.h"
#include "SimulatedRecordData.h"

// A simulated record of one kind (IDataConversation, IDataNote,
// IDataCalendarEvent, IDataContact or IDataCallRecord); the object really is
// of that kind, so the module's cast from IDataRecord holds.
template <class Kind>
class SimulatedRecord final : public Kind, public SimulatedRecordData
{
public:
    SimulatedRecord();
    ~SimulatedRecord() override;

    // The storage base is no IDataRecord itself, so the conversion is made here, where the full
    // type is known and the pointer can be adjusted to the right base.
    IDataRecord* Record() override { return this; }

    quint64 GetMessageCount() override;
    // Null past the count.
    IDataMessage* GetMessage(qint64 nIndex) override;
    void Reserved2() override {}
    void Reserved3() override {}
    bool IsChecked() override;
    void SetChecked(bool bChecked) override;
    void Reserved6() override {}
    const QString& GetName() override;
    void SetName(QString strName) override;
    void Reserved9() override {}
    void Reserved10() override {}
    const QString& GetHeadImagePath() override;
    void Reserved13() override {}
    void Reserved14() override {}
    const bool& IsHidden() override;
    void Reserved20() override {}
    void Reserved21() override {}
    void Reserved24() override {}
    void Reserved25() override {}
    void Reserved29() override {}
    void SetItemWidget(void* pWidget) override;
    void* GetItemWidget() override;

protected:
    // Each of these text getters reads the slot of its own number. The numbers must stay equal to
    // those in SimulatedRecordData's Slot list, or setup and reading would part.
    const QString& Field11() override { return Text(11); }
    const QString& Field15() override { return Text(15); }
    const QString& Field16() override { return Text(16); }
    const QString& Field17() override { return Text(17); }
    const QString& Field18() override { return Text(18); }
    const QString& Field22() override { return Text(22); }
    const QString& Field23() override { return Text(23); }
    const QString& Field26() override { return Text(26); }
    // Hands out plain pointers; the entries stay owned by m_entryStore.
    const std::vector<SContactEntry*>& Field27() override { return m_entries; }
    const QString& Field28() override { return Text(28); }
    const QString& Field30() override { return Text(30); }
    const QString& Field31() override { return Text(31); }
    const QString& Field32() override { return Text(32); }
    const QString& Field33() override { return Text(33); }
    const QString& Field34() override { return Text(34); }
    const QString& Field35() override { return Text(35); }
};

// Keeps including sources from instantiating the class themselves; they use the instantiations in
// SimulatedRecord.cpp.
extern template class SimulatedRecord<IDataConversation>;
extern template class SimulatedRecord<IDataNote>;
extern template class SimulatedRecord<IDataCalendarEvent>;
extern template class SimulatedRecord<IDataContact>;
extern template class SimulatedRecord<IDataCallRecord>;

#endif // SIMULATEDRECORD_H
