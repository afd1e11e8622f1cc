#include "CXmlFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

CXmlFileReader::ReadResult CXmlFileReader::ReadFile(const QString& path, QIODevice::OpenMode mode, QByteArray* data)
{
    data->clear();
    // A FIFO or a device under the file's name would block or never end.
    const QFileInfo info(path);
    if (!info.isFile())
        return CannotOpen;
    if (info.size() > kMaxFileSize)
        return TooLarge;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | mode))
        return CannotOpen;
    *data = file.read(kMaxFileSize + 1);
    file.close();
    if (data->size() > kMaxFileSize) {
        data->clear();
        return TooLarge;
    }
    return ReadOk;
}

bool CXmlFileReader::ParseDocument(const QByteArray& data, QDomDocument* doc)
{
    doc->clear();
    if (data.size() > kMaxFileSize)
        return false;

    // The DOM builder slows down badly with depth and recurses on teardown,
    // so refuse deep documents before it sees them.
    QXmlStreamReader scan(data);
    int depth = 0;
    while (!scan.atEnd()) {
        switch (scan.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (scan.hasError())
        return false;

    QXmlStreamReader reader(data);
    if (!doc->setContent(&reader, false)) {
        doc->clear();
        return false;
    }
    return true;
}
