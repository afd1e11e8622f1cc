#ifndef SIMPLERECORDFAKES_H
#define SIMPLERECORDFAKES_H

// Records of the notes, calendar and contacts viewers as the core hands
// them over, and driving a viewer's list.

#include <QLabel>
#include <QList>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "contract/IDataCalendarEvent.h"
#include "contract/IDataContact.h"
#include "contract/IDataNote.h"
#include "MessageRecorder.h"
#include "RecordStubs.h"
#include "contract/SContactEntry.h"

// Every record answers every slot; field[n] is the string at slot n. Its
// message 0 carries a note's pictures.
template <class Kind>
class FakeRecord final : public StubRecord<Kind>
{
public:
    // The base is constructed before carrier is bound, so AddMessage can be called in the
    // initialiser. Records start ticked; a test that needs an unticked one clears the flag itself.
    FakeRecord() : carrier(this->AddMessage(QString(), 0))
    {
        this->checked = true;
        carrier.time.clear();
        carrier.mediaKind = 0;
    }

    StubMessage& carrier;
};

using FakeNote = FakeRecord<IDataNote>;
using FakeEvent = FakeRecord<IDataCalendarEvent>;
using FakeContact = FakeRecord<IDataContact>;

// The record set of one category.
template <class Record>
class FakeRecordSet final : public StubApplication<Record>
{
public:
    explicit FakeRecordSet(int nType) : StubApplication<Record>(nType) {}

    Record& Add()
    {
        this->records.push_back(std::make_unique<Record>());
        return *this->records.back();
    }
    // Counts the flags in the records, so rows whose widgets are not built count too.
    int checkedCount() const
    {
        int n = 0;
        for (const auto& r : this->records)
            n += r->checked ? 1 : 0;
        return n;
    }
};

inline FakeNote& AddNote(FakeRecordSet<FakeNote>& set, const QString& title, const QString& body,
                         const QString& created = QStringLiteral("2023-05-04 10:20:30"))
{
    FakeNote& note = set.Add();
    note.field[32] = title;
    note.field[30] = body;
    note.field[28] = created;
    return note;
}

// Slots differ by kind: 32 is the title of a note but the note text of an event.
inline FakeEvent& AddEvent(FakeRecordSet<FakeEvent>& set, const QString& title, const QString& location = QString(),
                           const QString& note = QString())
{
    FakeEvent& event = set.Add();
    event.field[30] = title;
    event.field[31] = location;
    event.field[32] = note;
    event.field[16] = QStringLiteral("2023-06-01 09:00");
    event.field[28] = QStringLiteral("2023-06-01 10:00");
    return event;
}

// A contact whose entries live as long as the record set.
struct ContactBook
{
    FakeRecordSet<FakeContact> set{9};
    std::vector<std::unique_ptr<SContactEntry>> entries;

    FakeContact& Add(const QString& part1, const QString& part2,
                     const QList<QPair<int, QString>>& contactEntries = {})
    {
        FakeContact& contact = set.Add();
        contact.field[22] = part1;
        contact.field[23] = part2;
        for (const auto& e : contactEntries) {
            entries.push_back(std::make_unique<SContactEntry>());
            entries.back()->m_nType = e.first;
            entries.back()->m_strValue = e.second;
            // The contact gets a bare pointer. The unique_ptr owns the entry, and its address
            // stays the same when the vector grows.
            contact.entries.push_back(entries.back().get());
        }
        return contact;
    }
};

// Driving a viewer's list as a user does.
inline QTableWidget* RecordList(QWidget* viewer)
{
    return viewer->findChild<QTableWidget*>(QStringLiteral("TableMessageList"));
}

inline int BuiltRows(QTableWidget* list)
{
    int n = 0;
    for (int row = 0; row < list->rowCount(); ++row)
        n += list->cellWidget(row, 0) ? 1 : 0;
    return n;
}

// The records the list's shown rows show, in row order: the record whose
// cached row widget is in the row, or -1 for a row without a widget.
template <class Set>
QList<int> ShownRecords(QTableWidget* list, const Set& set)
{
    QList<int> shown;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->isRowHidden(row))
            continue;
        QWidget* widget = list->cellWidget(row, 0);
        int found = -1;
        for (size_t i = 0; widget && i < set.records.size(); ++i) {
            if (set.records[i] && set.records[i]->itemWidget == static_cast<void*>(widget))
                found = int(i);
        }
        shown << found;
    }
    return shown;
}

inline void ClickRow(QTableWidget* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    // The rectangle of a row out of sight lies outside the viewport, so the scroll has to come
    // before visualRect. It may also make the viewer build rows.
    list->scrollTo(index);
    const QRect cell = list->visualRect(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

inline void TickRow(QTableWidget* list, int row)
{
    // The row must have its widget already, so a test scrolls to a far row first.
    QWidget* rowWidget = list->cellWidget(row, 0);
    QTest::mouseClick(rowWidget->findChild<QLabel*>(QStringLiteral("LabelClick")), Qt::LeftButton);
}

inline void ScrollDown(QTableWidget* list)
{
    QScrollBar* bar = list->verticalScrollBar();
    bar->setValue(bar->value() + 1);
}

#endif // SIMPLERECORDFAKES_H
