#include "CXmlFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "XmlAttributeScan.h"

namespace {

// Attribute defaults and markup in entities put attributes on elements that
// the bytes do not show; the document type text is the one after parameter
// entities were expanded.
bool AddsAttributes(const QXmlStreamReader& dtd)
{
    if (dtd.text().contains(QLatin1String("ATTLIST")))
        return true;
    const QXmlStreamEntityDeclarations entities = dtd.entityDeclarations();
    for (const QXmlStreamEntityDeclaration& entity : entities) {
        if (entity.value().contains(QLatin1Char('<')))
            return true;
    }
    return false;
}

} // namespace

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
    if (!XmlAttributeScan::Within(data, kMaxAttributesPerElement, kMaxAttributes))
        return false;

    // The DOM builder slows down badly with depth and recurses on teardown,
    // so refuse deep documents before it sees them. The byte scan bounds what
    // one start tag costs here; the count per element is checked again on
    // what the reader decoded, whatever the encoding.
    QXmlStreamReader scan(data);
    int depth = 0;
    while (!scan.atEnd()) {
        switch (scan.readNext()) {
        case QXmlStreamReader::DTD:
            if (AddsAttributes(scan))
                return false;
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth || scan.attributes().size() > kMaxAttributesPerElement)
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
