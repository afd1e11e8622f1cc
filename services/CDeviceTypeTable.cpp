#include "CDeviceTypeTable.h"

#include "CXmlFileReader.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

namespace {

QString NodeText(const QDomNode& node)
{
    // In Qt's DOM an element has no node value of its own, so its text is collected from its
    // children; a plain text node carries its value directly.
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

QString DefaultName()
{
    return QStringLiteral("iPhone");
}

} // namespace

CDeviceTypeTable::CDeviceTypeTable(const QString& folder)
    : m_folder(folder)
{
}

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
    // An empty product type names no model: no need to parse.
    if (productType.isEmpty())
        return DefaultName();
    return Snapshot(Parse(xml)).Name(productType);
}

QVector<CDeviceTypeTable::Group> CDeviceTypeTable::Parse(const QByteArray& xml)
{
    QVector<Group> groups;
    QDomDocument doc;
    if (!CXmlFileReader::ParseDocument(xml, &doc))
        return groups;

    for (QDomNode devices = doc.documentElement().firstChild(); !devices.isNull(); devices = devices.nextSibling()) {
        // Comments and text between elements convert to a null element with an empty tag name, so
        // this test skips them too.
        if (devices.toElement().tagName() != QLatin1String("devices") || !devices.hasChildNodes())
            continue;
        Group group;
        for (QDomNode entry = devices.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
            if (entry.toElement().tagName() != QLatin1String("devieType"))
                continue;
            const QDomNodeList parts = entry.childNodes();
            // The first child is the name, the second the product types. Comments count as
            // children, so an entry that contains one has three and is left out.
            if (parts.count() == 2)
                group.append(Entry{NodeText(parts.at(0)), NodeText(parts.at(1))});
        }
        groups.append(group);
    }
    return groups;
}

QString CDeviceTypeTable::Match(const QVector<Group>& groups, const QString& productType)
{
    // The first entry of a group that holds the type names it; a later group
    // that holds it too has the last word.
    QString result = DefaultName();
    for (const Group& group : groups) {
        for (const Entry& entry : group) {
            // A case-sensitive substring test: an entry whose text is "iPhone10,1 iPhone10,4"
            // answers for "iPhone10,4".
            if (entry.productTypes.contains(productType)) {
                result = entry.name;
                // Leaves only this group. If the first group gives "A" and the second "B", the
                // result is "B".
                break;
            }
        }
    }
    return result;
}

void CDeviceTypeTable::Refresh()
{
    const QString file = TableFile(m_folder);
    const FileStamp stamp = FileStamp::Of(file);
    if (m_bRead && stamp == m_stamp)
        return;

    QByteArray data;
    const CXmlFileReader::ReadResult read = CXmlFileReader::ReadFile(file, QIODevice::Text, &data);
    m_table = Snapshot(read == CXmlFileReader::ReadOk ? Parse(data) : QVector<Group>());
    // A table that is there but could not be opened is tried again next time.
    m_bRead = read == CXmlFileReader::ReadOk || !stamp.Exists() || read == CXmlFileReader::TooLarge;
    m_stamp = stamp;
}

QString CDeviceTypeTable::Name(const QString& productType)
{
    Refresh();
    return m_table.Name(productType);
}

CDeviceTypeTable::Snapshot CDeviceTypeTable::Current()
{
    Refresh();
    return m_table;
}

QString CDeviceTypeTable::Snapshot::Name(const QString& productType)
{
    // An empty product type is a substring of every entry; it names no model.
    if (productType.isEmpty())
        return DefaultName();
    auto known = m_names.constFind(productType);
    if (known != m_names.constEnd())
        return known.value();
    const QString name = Match(m_groups, productType);
    // The default name is remembered as well, so an unknown type is not searched for again.
    m_names.insert(productType, name);
    return name;
}

QString GetDeviceTypeName(const QString& productType)
{
    // applicationDirPath() needs the application object, so call this only once that exists.
    return CDeviceTypeTable::LookUp(QCoreApplication::applicationDirPath(), productType);
}
