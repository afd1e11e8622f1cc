#ifndef SCONTACTENTRY_H
#define SCONTACTENTRY_H

#include <QString>
#include <QtGlobal>

// One entry of a contact, owned by the core and read in place.
struct SContactEntry
{
    enum Kind : qint32
    {
        KIND_PHONE = 1,
        KIND_EMAIL = 2,
        KIND_SKIPPED = 5        // an entry the detail panel passes over
    };

    // Other kinds are neither shown nor counted.
    qint32 m_nType = 0;
    quint32 nReserved0 = 0;
    QString m_strValue;
};

#if Q_PROCESSOR_WORDSIZE == 4
static_assert(sizeof(SContactEntry) == 12, "SContactEntry is read in place");
#endif

#endif // SCONTACTENTRY_H
