#pragma once

#include <QByteArray>
#include <QString>

// The table of model names by product type that lies beside the executable.
class CDeviceTypeTable
{
public:
    // The table file of a folder: "deviceType_config.xml", or
    // "deviceTypeConfig.xml" when the first does not exist.
    static QString TableFile(const QString& folder);

    // The model name for productType from the table in folder, "iPhone" when
    // the table gives none. The file is read again at every call.
    static QString LookUp(const QString& folder, const QString& productType);

    // The same lookup on the bytes of a table.
    static QString LookUpXml(const QByteArray& xml, const QString& productType);
};

// The model name for a product type from the table beside the executable,
// "iPhone" by default.
QString GetDeviceTypeName(const QString& productType);
