#ifndef IDATARECORD_H
#define IDATARECORD_H

#include <QString>
#include <QtGlobal>

#include <vector>

class IDataMessage;
struct SContactEntry;

// One scanned record, owned by the core. Every kind of record shares this
// table of operations, bound by position, and one position carries a
// different field for a different kind: the kind interfaces
// (IDataConversation, IDataNote, IDataCalendarEvent, IDataContact,
// IDataCallRecord) name those positions and add none of their own. The
// kind-specific positions are therefore declared here by position
// (FieldNN) and read through the kinds' names. Every record answers every
// string position with a valid string, empty where its kind has no such
// field. The module writes only the selection flag, the row widget and,
// for nameless contacts, the name.
class IDataRecord
{
public:
    virtual quint64 GetMessageCount() = 0;                          // 0
    virtual IDataMessage* GetMessage(qint64 nIndex) = 0;            // 1
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual bool IsChecked() = 0;                                   // 4
    virtual void SetChecked(bool bChecked) = 0;                     // 5
    virtual void Reserved6() = 0;
    virtual const QString& GetName() = 0;                           // 7
    virtual void SetName(QString strName) = 0;                      // 8
    virtual void Reserved9() = 0;
    virtual void Reserved10() = 0;
protected:
    virtual const QString& Field11() = 0;
public:
    // Empty means none: the default avatar is shown.
    virtual const QString& GetHeadImagePath() = 0;                  // 12
    virtual void Reserved13() = 0;
    virtual void Reserved14() = 0;
protected:
    virtual const QString& Field15() = 0;
    virtual const QString& Field16() = 0;
    virtual const QString& Field17() = 0;
    virtual const QString& Field18() = 0;
public:
    // Hidden records stay out of the notes, calendar and contacts lists.
    virtual const bool& IsHidden() = 0;                             // 19
    virtual void Reserved20() = 0;
    virtual void Reserved21() = 0;
protected:
    virtual const QString& Field22() = 0;
    virtual const QString& Field23() = 0;
public:
    virtual void Reserved24() = 0;
    virtual void Reserved25() = 0;
protected:
    virtual const QString& Field26() = 0;
    virtual const std::vector<SContactEntry*>& Field27() = 0;
    virtual const QString& Field28() = 0;
public:
    virtual void Reserved29() = 0;
protected:
    virtual const QString& Field30() = 0;
    virtual const QString& Field31() = 0;
    virtual const QString& Field32() = 0;
    virtual const QString& Field33() = 0;
    virtual const QString& Field34() = 0;
    virtual const QString& Field35() = 0;
public:
    // The row widget a viewer built for the record; the core only keeps it.
    virtual void SetItemWidget(void* pWidget) = 0;                  // 36
    virtual void* GetItemWidget() = 0;                              // 37
protected:
    ~IDataRecord() = default;
};

#endif // IDATARECORD_H
