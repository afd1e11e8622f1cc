/*
 * Shared helpers for the version tests. The platform fake keeps requests in lists instead of
 * acting on them, U16 carries text in and out of char16_t parameters, and the byte builders
 * assemble expected files independently of the class under test.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "CVersionPlatform.h"
#include "VersionText.h"

// A platform layer that records what it would open or start.
class FakeVersionPlatform : public XV::CVersionPlatform
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
        QString folder;
    };

    bool OpenUrl(const QUrl& url) override
    {
        // Reports success without opening anything; a test checks the list afterwards.
        opened.append(url);
        return true;
    }

    bool StartDetached(const QString& program, const QStringList& arguments, const QString& folder) override
    {
        started.append({ program, arguments, folder });
        return true;
    }

    QList<QUrl> opened;
    QList<Started> started;
};

// A caller's text buffer of the version class.
struct U16
{
    explicit U16(const QString& text = QString()) { XV::VersionText::Store(buffer, 300, text); }
    operator char16_t*() { return buffer; }
    QString text() const { return XV::VersionText::ToString(buffer, 300); }
    char16_t buffer[300];
};

// Stored bytes built by hand: little-endian 32-bit, UTF-16LE text fields.
inline QByteArray Le32(quint32 value)
{
    // Lowest byte first: 0x4096 becomes 96 40 00 00.
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

inline QByteArray Utf16Field(const QString& text, int units = 256)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    // Zero padding fills the field, 512 bytes for the default 256 units. The text must not exceed
    // units, and one of exactly that length leaves no terminator.
    bytes.append(QByteArray(units * 2 - bytes.size(), '\0'));
    return bytes;
}

inline QByteArray LinkBytes(qint32 state, const QString& url)
{
    // One record is 4 + 512 = 516 bytes.
    return Le32(quint32(state)) + Utf16Field(url);
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
