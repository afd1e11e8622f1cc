#ifndef SVIBERCALLRECORD_H
#define SVIBERCALLRECORD_H

#include <QString>

class QWidget;

// One Viber call of a scanned Viber entry, kept by value in the core's
// vector and read and ticked in place (60 bytes a record, the tick at byte
// 52, in the 32-bit module). The unnamed fields are the core's.
struct SViberCallRecord
{
    qint64 nReserved0 = 0;
    QString m_strName;
    quint32 nReserved1 = 0;
    QString m_strPhoneNumber;
    quint32 nReserved2 = 0;
    QString m_strDate;
    QString m_strType;
    quint32 nReserved3[3] = {};
    QString m_strTime;
    quint32 nReserved4 = 0;
    bool m_bChecked = false;
    QWidget* m_pItemWidget = nullptr;
};

#if Q_PROCESSOR_WORDSIZE == 4
static_assert(sizeof(SViberCallRecord) == 60, "SViberCallRecord is stepped in place");
#endif

#endif // SVIBERCALLRECORD_H
