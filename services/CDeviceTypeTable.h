#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <utility>

#include "FileStamp.h"

// The table of model names by product type that lies beside the executable.
//
// An instance answers for one folder and keeps the parsed table: it looks at
// the file's size and modification time at every lookup and parses it again
// only when they changed, so an edited table counts at once. A snapshot is
// the table as read once, for a caller that names many rows in one go.
class CDeviceTypeTable
{
    struct Entry
    {
        QString name;
        QString productTypes;
    };
    // One "devices" element: its entries in document order.
    using Group = QVector<Entry>;

public:
    // Every lookup ends here. Names once found are kept, so a snapshot
    // matches each product type once; copies share what they hold until
    // one of them learns a new name.
    class Snapshot
    {
    public:
        // A table without entries: every type is "iPhone".
        Snapshot() = default;
        QString Name(const QString& productType);

    private:
        friend class CDeviceTypeTable;
        explicit Snapshot(QVector<Group> groups) : m_groups(std::move(groups)) {}

        QVector<Group> m_groups;
        QHash<QString, QString> m_names;
    };

    explicit CDeviceTypeTable(const QString& folder);

    // The model name for productType, "iPhone" when the table gives none.
    QString Name(const QString& productType);

    // The table as it is now, after the same check Name makes; it answers
    // from memory, whatever later happens to the file.
    Snapshot Current();

    // The table file of a folder: "deviceType_config.xml", or
    // "deviceTypeConfig.xml" when the first does not exist.
    static QString TableFile(const QString& folder);

    // One lookup that reads the table file of folder afresh.
    static QString LookUp(const QString& folder, const QString& productType);

    // The same lookup on the bytes of a table.
    static QString LookUpXml(const QByteArray& xml, const QString& productType);

private:
    static QVector<Group> Parse(const QByteArray& xml);
    static QString Match(const QVector<Group>& groups, const QString& productType);
    void Refresh();

    QString m_folder;
    // What the parsed table was read from; a change reads it again.
    bool m_bRead = false;
    FileStamp m_stamp;
    Snapshot m_table;
};

// The model name for a product type from the table beside the executable,
// "iPhone" by default. The file is read again at every call.
QString GetDeviceTypeName(const QString& productType);
