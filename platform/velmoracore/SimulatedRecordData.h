#ifndef SIMULATEDRECORDDATA_H
#define SIMULATEDRECORDDATA_H

#include "contract/SContactEntry.h"
#include "SimulatedMessage.h"

#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class IDataRecord;

// What a simulated record holds, whatever its kind. Its strings sit at the
// slot numbers of the record interface that reads them (a slot carries
// different fields for different kinds), so every string slot answers with
// a valid string, empty where the kind has no such field.
class SimulatedRecordData
{
public:
    // The string slots, named by the field each kind keeps there.
    enum Slot
    {
        SLOT_NAME = 7,
        SLOT_SEARCH_TEXT3 = 11,
        SLOT_HEAD_IMAGE = 12,
        SLOT_PHONE = 15,
        SLOT_START_OR_DATE = 16,
        SLOT_CALL_TYPE = 17,
        SLOT_CALL_TIME = 18,
        SLOT_NAME_PART1 = 22,
        SLOT_NAME_PART2 = 23,
        SLOT_SEARCH_TEXT2 = 26,
        SLOT_END_OR_CREATED = 28,
        SLOT_CONTENT_OR_TITLE = 30,
        SLOT_LOCATION = 31,
        SLOT_NOTE_TITLE_OR_PAGE_TITLE = 32,
        SLOT_URL = 33,
        SLOT_SEARCH_TEXT1 = 34,
        SLOT_SEARCH_TEXT4 = 35
    };

    SimulatedRecordData();
    virtual ~SimulatedRecordData();

    // The record interface the module reads this record through.
    virtual IDataRecord* Record() = 0;

    // Setting up a record (before it is handed out).
    void SetText(int nSlot, const QString& strText);
    void SetHidden(bool bHidden);
    void SetInitiallyChecked(bool bChecked);
    SimulatedMessage* AddMessage(const SimulatedMessage::Fields& fields);
    void AddEntry(qint32 nType, const QString& strValue);

    const QString& Text(int nSlot) const;
    bool Checked() const;
    void SetCheckedFlag(bool bChecked);
    SimulatedMessage* Message(size_t nIndex) const;
    size_t MessageCount() const;
    // Selected again and without a row widget, as a new scan finds it.
    void ResetForScan();

protected:
    std::array<QString, 36> m_texts;
    bool m_bHidden = false;
    std::atomic<bool> m_bChecked{true};
    void* m_pItemWidget = nullptr;
    std::vector<std::unique_ptr<SimulatedMessage>> m_messages;
    std::vector<std::unique_ptr<SContactEntry>> m_entryStore;
    std::vector<SContactEntry*> m_entries;
};

#endif // SIMULATEDRECORDDATA_H
