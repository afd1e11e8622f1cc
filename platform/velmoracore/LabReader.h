/*
 * Offers one entry point, Read, which fills a LabData from a JSON file, and Error, which explains
 * a false result. The private readers follow the nesting of the file and rest on the typed
 * getters, and all of them report through Fail. The current path and the last error are members,
 * so one object must not run two reads at once.
 */
#ifndef LABREADER_H
#define LABREADER_H

#include "LabData.h"

#include <QJsonObject>
#include <QString>

// Reads and checks a lab file. Any fault gives a message naming the file and
// the place in it; nothing of a bad lab is used.
class LabReader
{
public:
    bool Read(const QString& labFile, LabData* lab);
    const QString& Error() const;

private:
    bool ReadDevice(const QJsonObject& obj, const QString& where, LabDevice* device);
    bool ReadBackup(const QJsonObject& obj, const QString& where, bool iCloud, LabBackup* backup);
    bool ReadAccount(const QJsonObject& obj, const QString& where, LabAccount* account);
    bool ReadScan(const QJsonObject& obj, const QString& where, LabBackup* backup);
    bool ReadScanItems(const QJsonObject& obj, const char* key, const char* countKey, const QString& where,
                       bool media, QVector<LabScanItem>* items);
    bool ReadOutcome(const QJsonObject& obj, const QString& where, LabRestoreOutcome* outcome);
    bool ReadDelay(const QJsonObject& delays, const char* key, const QString& where, int* ms);

    // With required left false, a key that is absent or null passes and *out keeps its value.
    bool String(const QJsonObject& obj, const char* key, const QString& where, QString* out, bool required = false);
    bool Integer(const QJsonObject& obj, const char* key, const QString& where, qint64 min, qint64 max,
                 qint64* out, bool required = false);
    bool Unsigned(const QJsonObject& obj, const char* key, const QString& where, quint64* out);
    bool Boolean(const QJsonObject& obj, const char* key, const QString& where, bool* out);
    bool Object(const QJsonObject& obj, const char* key, const QString& where, QJsonObject* out);
    bool Fail(const QString& where, const QString& message);

    // The path as given to Read; relative backup folders are resolved against its directory.
    QString m_strFile;
    QString m_strError;
};

#endif // LABREADER_H
