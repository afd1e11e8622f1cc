#ifndef SIMPLERECORDFAKES_H
#define SIMPLERECORDFAKES_H

// Records of the notes, calendar and contacts viewers as the core hands
// them over, and a window that keeps every message it receives.

#include <QLabel>
#include <QList>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "IDataApplication.h"
#include "IDataAttachment.h"
#include "IDataCalendarEvent.h"
#include "IDataContact.h"
#include "IDataMessage.h"
#include "IDataNote.h"
#include "SContactEntry.h"
#include "SViberCallRecord.h"
#include "VelmoraWindow.h"

class FakePicture final : public IDataAttachment
{
public:
    explicit FakePicture(QString path) : localPath(std::move(path)) {}
    int GetType() override { return 0; }
    void Reserved1() override {}
    void SetChecked(bool) override {}
    const QString& GetTitle() override { return none; }
    int GetStatus() override { return 0; }
    const QString& GetDescription() override { return none; }
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Reserved9() override {}
    const QString& GetFilePath() override { return none; }
    void Reserved11() override {}
    const QString& GetLocalPath() override { return localPath; }

    QString localPath;
    QString none;
};

// A note's message 0: the carrier of its pictures.
class FakePictureCarrier final : public IDataMessage
{
public:
    void SetChecked(bool) override {}
    void Reserved1() override {}
    quint64 GetAttachmentCount() override { return pictures.size(); }
    IDataAttachment* GetAttachment(qint64 nIndex) override { return pictures.at(nIndex).get(); }
    bool IsSelfSend() override { return false; }
    void Reserved5() override {}
    void Reserved6() override {}
    int GetTypeCode() override { return 0; }
    void Reserved8() override {}
    const QString& GetContent() override { return none; }
    const QString& GetTime() override { return none; }
    const QString& GetSenderName() override { return none; }
    const bool& IsGroupMessage() override { return group; }
    const QString& GetMediaPath() override { return none; }
    const QString& GetThumbnailPath() override { return none; }
    int GetMediaKind() override { return 0; }
    void Reserved16() override {}
    void Reserved17() override {}
    const QString& GetEmojiPath() override { return none; }

    std::vector<std::unique_ptr<FakePicture>> pictures;
    QString none;
    bool group = false;
};

// Every record answers every slot; field[n] is the string at slot n.
template <class Kind>
class FakeRecord final : public Kind
{
public:
    quint64 GetMessageCount() override { return 1; }
    IDataMessage* GetMessage(qint64) override { return &carrier; }
    void Reserved2() override {}
    void Reserved3() override {}
    bool IsChecked() override { return checked; }
    void SetChecked(bool bChecked) override { checked = bChecked; }
    void Reserved6() override {}
    const QString& GetName() override { return name; }
    void SetName(QString strName) override { name = strName; ++nameWrites; }
    void Reserved9() override {}
    void Reserved10() override {}
    const QString& GetHeadImagePath() override { return headImage; }
    void Reserved13() override {}
    void Reserved14() override {}
    const bool& IsHidden() override { return hidden; }
    void Reserved20() override {}
    void Reserved21() override {}
    void Reserved24() override {}
    void Reserved25() override {}
    void Reserved29() override {}
    void SetItemWidget(void* pWidget) override { itemWidget = pWidget; }
    void* GetItemWidget() override { return itemWidget; }

    QString field[36];
    QString name;
    QString headImage;
    bool checked = true;
    bool hidden = false;
    void* itemWidget = nullptr;
    int nameWrites = 0;
    std::vector<SContactEntry*> entries;
    FakePictureCarrier carrier;

protected:
    const QString& Field11() override { return field[11]; }
    const QString& Field15() override { return field[15]; }
    const QString& Field16() override { return field[16]; }
    const QString& Field17() override { return field[17]; }
    const QString& Field18() override { return field[18]; }
    const QString& Field22() override { return field[22]; }
    const QString& Field23() override { return field[23]; }
    const QString& Field26() override { return field[26]; }
    const std::vector<SContactEntry*>& Field27() override { return entries; }
    const QString& Field28() override { return field[28]; }
    const QString& Field30() override { return field[30]; }
    const QString& Field31() override { return field[31]; }
    const QString& Field32() override { return field[32]; }
    const QString& Field33() override { return field[33]; }
    const QString& Field34() override { return field[34]; }
    const QString& Field35() override { return field[35]; }
};

using FakeNote = FakeRecord<IDataNote>;
using FakeEvent = FakeRecord<IDataCalendarEvent>;
using FakeContact = FakeRecord<IDataContact>;

// The record set of one category.
template <class Record>
class FakeRecordSet final : public IDataApplication
{
public:
    explicit FakeRecordSet(int nType) : type(nType) {}

    Record& Add()
    {
        records.push_back(std::make_unique<Record>());
        return *records.back();
    }
    Record& at(int i) { return *records.at(i); }
    int checkedCount() const
    {
        int n = 0;
        for (const auto& r : records)
            n += r->checked ? 1 : 0;
        return n;
    }

    quint64 GetRecordCount() override { return records.size(); }
    IDataRecord* GetRecord(qint64 nIndex) override { ++recordReads; return records.at(nIndex).get(); }
    int GetType() override { return type; }
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    std::vector<SViberCallRecord>* GetViberCalls() override { return nullptr; }

    std::vector<std::unique_ptr<Record>> records;
    int type;
    int recordReads = 0;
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
            contact.entries.push_back(entries.back().get());
        }
        return contact;
    }
};

struct ReceivedMessage
{
    quint64 message;
    quint64 wParam;
    quint64 lParam;
    bool operator==(const ReceivedMessage& o) const
    {
        return message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};

// The scan page's side of the reports: keeps all three values.
class ReportSink final : public VelmoraWindow
{
public:
    ~ReportSink() override { UnregisterHandle(); }
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override
    {
        received.append({nMessage, wParam, lParam});
    }
    QList<ReceivedMessage> received;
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

inline void ClickRow(QTableWidget* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QRect cell = list->visualRect(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

inline void TickRow(QTableWidget* list, int row)
{
    QWidget* rowWidget = list->cellWidget(row, 0);
    QTest::mouseClick(rowWidget->findChild<QLabel*>(QStringLiteral("LabelClick")), Qt::LeftButton);
}

inline void ScrollDown(QTableWidget* list)
{
    QScrollBar* bar = list->verticalScrollBar();
    bar->setValue(bar->value() + 1);
}

#endif // SIMPLERECORDFAKES_H
