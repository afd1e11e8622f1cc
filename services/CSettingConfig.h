#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include "FileStamp.h"

// The product's per-user settings file (export format and folders, recent
// backup folders). GetValue reads the file again only when its size or
// modification time changed since it was last read, so a visit of a page
// that asks at every tick reads it once; Load always reads it.
class CSettingConfig
{
public:
    // The process's store, on the user's home folder.
    static CSettingConfig* Instance();

    // A store on another home folder (tests, tools); the file and the
    // defaults follow that folder.
    explicit CSettingConfig(const QString& homeFolder);

    CSettingConfig(const CSettingConfig&) = delete;
    CSettingConfig& operator=(const CSettingConfig&) = delete;

    QVariant GetValue(const QString& key);
    bool Load();
    bool Save();
    void SetValue(const QString& key, const QVariant& value);

    // The parsing step of Load on bytes already read: false and an empty
    // store when they are not a usable document.
    bool LoadData(const QByteArray& xml);

    // The value as of the last load, without reading the file again.
    QVariant StoredValue(const QString& key) const { return m_mapValues.value(key); }

    QString FilePath() const { return m_strFilePath; }

private:
    void StoreDefaults();
    bool LoadFile();

    QString m_strHomeFolder;
    QString m_strFilePath;
    QMap<QString, QVariant> m_mapValues;
    // What the values were last loaded from; false until then and after a save.
    bool m_bLoaded = false;
    FileStamp m_stamp;
    // The last load found a file it could not use; Save leaves it alone.
    bool m_bKeepFile = false;
};
