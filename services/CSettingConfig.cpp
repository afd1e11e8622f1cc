#include "CSettingConfig.h"

#include "CXmlFileReader.h"

#include <QDir>
#include <QDomDocument>
#include <QSaveFile>
#include <QTextStream>

namespace {

const QLatin1String kExportType("export_type");
const QLatin1String kExportPath("export_path");
const QLatin1String kExportLastPath("exportLastPath");
const QLatin1String kBackupPath("backup_path");

// The list of recent backup folders is cut to this many before a new one joins.
const int kKeptBackupFolders = 25;

QDomElement AppendTextElement(QDomDocument& doc, QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
    return element;
}

} // namespace

CSettingConfig* CSettingConfig::Instance()
{
    static CSettingConfig store(QDir::homePath());
    // The static initialiser makes the first load happen once, even when several threads arrive
    // together.
    static const bool loaded = store.Load();
    Q_UNUSED(loaded);
    return &store;
}

CSettingConfig::CSettingConfig(const QString& homeFolder)
    : m_strHomeFolder(homeFolder)
    , m_strFilePath(homeFolder + QStringLiteral("/AppData/Local/velmoraSet/TesselPro/setting.xml"))
{
}

QVariant CSettingConfig::GetValue(const QString& key)
{
    if (!m_bLoaded || FileStamp::Of(m_strFilePath) != m_stamp)
        Load();
    return m_mapValues.value(key);
}

void CSettingConfig::StoreDefaults()
{
    // Fills the map only; the file is not created until something is saved.
    m_mapValues.insert(kExportType, QStringLiteral(".XLS"));
    m_mapValues.insert(kExportPath, m_strHomeFolder);
    m_mapValues.insert(kExportLastPath, m_strHomeFolder);
    m_mapValues.insert(kBackupPath, QStringList{m_strHomeFolder});
}

bool CSettingConfig::Load()
{
    const bool bUsable = LoadFile();
    // A file that is there and could not be used is never written over: it
    // may hold what the user set, and a write would put defaults in its place.
    m_bKeepFile = !bUsable && m_stamp.Exists();
    return bUsable;
}

bool CSettingConfig::LoadFile()
{
    m_mapValues.clear();
    // Taken before the read, so that a change while reading counts next time.
    m_stamp = FileStamp::Of(m_strFilePath);
    m_bLoaded = true;
    QByteArray data;
    switch (CXmlFileReader::ReadFile(m_strFilePath, QIODevice::NotOpen, &data)) {
    case CXmlFileReader::CannotOpen:
        // A file that is there but could not be opened is tried again next time.
        m_bLoaded = !m_stamp.Exists();
        StoreDefaults();
        return false;
    case CXmlFileReader::TooLarge:
        // Opened but not usable: like a malformed file, no values at all.
        return false;
    case CXmlFileReader::ReadOk:
        break;
    }
    return LoadData(data);
}

bool CSettingConfig::LoadData(const QByteArray& xml)
{
    m_mapValues.clear();
    QDomDocument doc;
    if (!CXmlFileReader::ParseDocument(xml, &doc))
        return false;

    QString exportPath;
    QString exportLastPath;
    QStringList backupPaths;
    // Looks two levels down and goes by the inner element names alone, so the name of the
    // enclosing group does not matter. A repeated single value takes the last one found, while
    // backupPath elements add up in document order.
    for (QDomNode group = doc.documentElement().firstChild(); !group.isNull(); group = group.nextSibling()) {
        if (!group.isElement())
            continue;
        for (QDomNode item = group.firstChild(); !item.isNull(); item = item.nextSibling()) {
            const QString name = item.nodeName();
            const QString text = item.toElement().text();
            if (name == QLatin1String("type"))
                m_mapValues.insert(kExportType, text);
            else if (name == QLatin1String("exportPath"))
                exportPath = text;
            else if (name == QLatin1String("exportLastPath"))
                exportLastPath = text;
            else if (name == QLatin1String("backupPath"))
                backupPaths.append(text);
        }
    }
    // These three are stored even when the file lacks them, as an empty list or empty text. The
    // export type has no such fallback and stays out of the map when no "type" element is found.
    m_mapValues.insert(kBackupPath, backupPaths);
    m_mapValues.insert(kExportPath, exportPath);
    m_mapValues.insert(kExportLastPath, exportLastPath);
    return true;
}

bool CSettingConfig::Save()
{
    if (m_bKeepFile)
        return false;
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("settingType"));
    doc.appendChild(root);

    QDomElement exportType = doc.createElement(QStringLiteral("ExportType"));
    root.appendChild(exportType);
    AppendTextElement(doc, exportType, QStringLiteral("type"), m_mapValues.value(kExportType).toString());

    QDomElement exportPath = doc.createElement(QStringLiteral("ExportPath"));
    root.appendChild(exportPath);
    AppendTextElement(doc, exportPath, QStringLiteral("exportPath"), m_mapValues.value(kExportPath).toString());
    AppendTextElement(doc, exportPath, QStringLiteral("exportLastPath"), m_mapValues.value(kExportLastPath).toString());

    const QStringList backupPaths = m_mapValues.value(kBackupPath).toStringList();
    for (const QString& folder : backupPaths) {
        QDomElement backupPath = doc.createElement(QStringLiteral("BackupPath"));
        root.appendChild(backupPath);
        AppendTextElement(doc, backupPath, QStringLiteral("backupPath"), folder);
    }

    // What the file holds afterwards is what the next GetValue answers.
    m_bLoaded = false;
    // Written beside the old file and swapped in, so a failed write keeps it.
    QSaveFile file(m_strFilePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    doc.save(stream, 4);
    stream.flush();
    return file.commit();
}

void CSettingConfig::SetValue(const QString& key, const QVariant& value)
{
    // Keys other than the backup list replace their value outright; for the backup list, the value
    // is one folder to add.
    if (key != QLatin1String(kBackupPath)) {
        m_mapValues.insert(key, value);
        Save();
        return;
    }

    const QString folder = value.toString();
    // Goes through GetValue, so the folder joins the list as it now stands in the file.
    QStringList folders = GetValue(key).toStringList();
    // The oldest folders are at the front. With 27 stored, two are dropped, and a new folder then
    // makes 26.
    while (folders.size() > kKeptBackupFolders)
        folders.removeFirst();
    if (folders.contains(folder, Qt::CaseInsensitive))
        folders.removeAll(folder);
    folders.append(folder);
    m_mapValues.insert(key, folders);
    Save();
}
