/*
 * Finds a model name by matching a product type against the XML table beside the executable.
 * GetDeviceTypeName gives the application folder to LookUp, which reads the file and passes its
 * bytes to LookUpXml. A failed read, a failed parse or no match yields the default name.
 */
#include "CDeviceTypeTable.h"

#include "CXmlFileReader.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

namespace {

// An element has no node value of its own in QDom, so its text is collected from its children; a
// plain text node gives its value.
QString NodeText(const QDomNode& node)
{
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

QString DefaultName()
{
    return QStringLiteral("iPhone");
}

} // namespace

QString CDeviceTypeTable::TableFile(const QString& folder)
{
    const QString preferred = folder + QStringLiteral("/deviceType_config.xml");
    if (QFile::exists(preferred))
        return preferred;
    return folder + QStringLiteral("/deviceTypeConfig.xml");
}

QString CDeviceTypeTable::LookUp(const QString& folder, const QString& productType)
{
    QByteArray data;
    if (CXmlFileReader::ReadFile(TableFile(folder), QIODevice::Text, &data) != CXmlFileReader::ReadOk)
        return DefaultName();
    return LookUpXml(data, productType);
}

QString CDeviceTypeTable::LookUpXml(const QByteArray& xml, const QString& productType)
{
    QString result = DefaultName();
    // An empty product type is a substring of every entry; it names no model.
    if (productType.isEmpty())
        return result;

    QDomDocument doc;
    if (!CXmlFileReader::ParseDocument(xml, &doc))
        return result;

    for (QDomNode devices = doc.documentElement().firstChild(); !devices.isNull(); devices = devices.nextSibling()) {
        if (devices.toElement().tagName() != QLatin1String("devices") || !devices.hasChildNodes())
            continue;
        for (QDomNode entry = devices.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
            if (entry.toElement().tagName() != QLatin1String("devieType"))
                continue;
            const QDomNodeList parts = entry.childNodes();
            // Child 0 holds the name, child 1 the product types. The match is by substring: a
            // second text of "iPhone10,1 iPhone10,4" answers for iPhone10,4.
            if (parts.count() == 2 && NodeText(parts.at(1)).contains(productType)) {
                result = NodeText(parts.at(0));
                // Leaves this group only; a match in a later group replaces the name.
                break;
            }
        }
    }
    return result;
}

QString GetDeviceTypeName(const QString& productType)
{
    return CDeviceTypeTable::LookUp(QCoreApplication::applicationDirPath(), productType);
}
