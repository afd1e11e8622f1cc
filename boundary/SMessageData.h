#ifndef SMESSAGEDATA_H
#define SMESSAGEDATA_H

#include <QtGlobal>
#include <cwchar>

// A message record of the host protocol. Only the number is ever read.
class SMessageData
{
public:
    SMessageData() = default;
    explicit SMessageData(qint64 nMessage) : m_nMessage(nMessage) {}
    virtual ~SMessageData() = default;

    qint64 m_nMessage = 0;
    qint64 m_nReserved = 0;
    wchar_t m_szSender[256] = {};
    wchar_t m_szReceiver[256] = {};
    wchar_t m_szReserved[256] = {};
};

#endif // SMESSAGEDATA_H
