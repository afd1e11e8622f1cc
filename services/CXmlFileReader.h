#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QDomDocument;

// Reads the module's small XML configuration files, which come from outside
// the module: a file is read only when it is a regular file of sane size, and
// a document is built only when its nesting is shallow enough for the DOM and
// its attributes few enough for the stream reader, whose time grows with the
// square of the attributes on one element. The files carry no attributes at
// all; the bounds leave room for hand-edited ones.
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
    static constexpr int kMaxAttributesPerElement = 256;
    // Counted as "=" bytes, which text may hold too.
    static constexpr int kMaxAttributes = 4096;

    static ReadResult ReadFile(const QString& path, QIODevice::OpenMode mode, QByteArray* data);

    // False for anything not well-formed, too large, too deeply nested, with
    // too many attributes, carrying entities that expand past the reader's
    // limit, or with a document type that adds attributes (attribute-list
    // declarations, entities holding markup), which no count of the bytes
    // sees.
    static bool ParseDocument(const QByteArray& data, QDomDocument* doc);
};
