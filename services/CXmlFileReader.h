#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QDomDocument;

// Reads the module's small XML configuration files, which come from outside
// the module: a file is read only when it is a regular file of sane size, and
// a document is built only when its nesting is shallow enough for the DOM.
class CXmlFileReader
{
public:
    enum ReadResult {
        ReadOk,
        CannotOpen,   // missing, not a regular file, or unreadable
        TooLarge
    };

    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    static ReadResult ReadFile(const QString& path, QIODevice::OpenMode mode, QByteArray* data);

    // False for anything not well-formed, too large, too deeply nested or
    // carrying entities that expand past the reader's limit.
    static bool ParseDocument(const QByteArray& data, QDomDocument* doc);
};
