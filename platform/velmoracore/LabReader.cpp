/*
 * Turns a JSON lab file into a LabData tree of devices, backups and accounts, and stops at the
 * first value that breaks a rule. Read loads and parses the file, then hands each list entry to
 * ReadDevice, ReadBackup or ReadAccount, which fetch single fields through the typed getters such
 * as String and Integer. Every step returns false on a fault, and callers chain the steps with ||
 * or &&, so nothing later runs and the text Fail put in m_strError stays the one reported. A path
 * such as backups[2].scan.apps[0] travels down as "where" to place the fault. The scalar getters
 * leave their target alone when a key is absent, so whatever the caller put there serves as the
 * default.
 */
#include "LabReader.h"

#include "contract/ICallBackConnectICloud.h"
#include "contract/ICoreDataEntry.h"
#include "SimulatedRecordFactory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cmath>

namespace {

// The whole file is held in memory for parsing, so its size is capped at 16 MiB, which is 16777216
// bytes.
const qint64 kMaxLabBytes = 16 * 1024 * 1024;
// The cap holds for one list at a time: each top-level list, an account's backups, and the apps
// and media of a scan.
const int kMaxItems = 10000;
// Application records are made on demand in blocks of 256, so a large count costs little up front:
// 100000000 records need 390625 empty block slots.
const qint64 kMaxRecords = 100000000;
// Media files are real objects of the scan result, so keep them bounded.
const qint64 kMaxMediaFiles = 100000;
// Ten minutes in milliseconds. It fits an int, which the cast in ReadDelay relies on.
const qint64 kMaxDelayMs = 600000;
// Largest integer a JSON number holds exactly.
const double kMaxExactDouble = 9007199254740992.0;

// Extends a path by one key: "backups[2]" and "scan" give "backups[2].scan". An empty path gives
// the key alone, so top-level keys carry no leading dot.
QString Join(const QString& where, const char* key)
{
    return where.isEmpty() ? QString::fromLatin1(key) : where + QLatin1Char('.') + QLatin1String(key);
}

// The index counts from 0, so the third backup shows up as backups[2].
QString Indexed(const char* key, int index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(index);
}

// The error text in ReadScanItems spells out this same set as ranges, so a kind added here must be
// added there too.
bool IsMediaKind(int type)
{
    static const QSet<int> kinds = {1, 2, 3, 4, 5, 6, 7, 8, 16, 21, 22, 23, 31, 32, 33};
    return kinds.contains(type);
}

// The names a lab gives the sign-in outcomes, in the order the error text lists them.
const struct { const char* name; int code; } kSignInOutcomes[] = {
    {"ok", ICloudEvent::SignedIn}, {"wrongPassword", ICloudEvent::WrongPassword},
    {"network", ICloudEvent::NetworkError}, {"twoStep", ICloudEvent::TwoStepVerification},
    {"refused", ICloudEvent::Refused}, {"failed", ICloudEvent::Failed},
};

// Builds the hint from the table, so a new row in kSignInOutcomes appears in the error text
// without a change here.
QString SignInOutcomeChoices()
{
    QStringList names;
    QStringList codes;
    for (const auto& entry : kSignInOutcomes) {
        names << QLatin1String(entry.name);
        codes << QString::number(entry.code);
    }
    return QStringLiteral("use %1 (or %2)").arg(names.join(QStringLiteral(", ")), codes.join(QStringLiteral(", ")));
}

// Accepts an outcome by its name or by its numeric code. Names must match exactly, including case,
// and *code is left untouched when nothing matches.
bool SignInOutcome(const QJsonValue& value, int* code)
{
    const auto& names = kSignInOutcomes;
    if (value.isString()) {
        for (const auto& entry : names) {
            if (value.toString() == QLatin1String(entry.name)) {
                *code = entry.code;
                return true;
            }
        }
        return false;
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        for (const auto& entry : names) {
            // Comparing as doubles means a fractional number matches no code, where a cast to int
            // would cut it down to one.
            if (d == entry.code) {
                *code = entry.code;
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Returns true only when the whole file passed. On false the lab may already hold the entries
// accepted before the fault, so the caller must drop it and ask Error for the reason. The error
// and the lab are reset first, which lets one reader be used for several files in turn.
bool LabReader::Read(const QString& labFile, LabData* lab)
{
    m_strError.clear();
    // Must be set before the first Fail and before any ReadBackup: Fail takes the file name from
    // it, and ReadBackup resolves relative folders against its directory.
    m_strFile = labFile;
    *lab = LabData();

    QFile file(labFile);
    if (labFile.isEmpty())
        return Fail(QString(), QStringLiteral("no lab file given"));
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QString(), QStringLiteral("cannot open the lab file: %1").arg(file.errorString()));
    if (file.size() > kMaxLabBytes)
        return Fail(QString(), QStringLiteral("the lab file is larger than %1 bytes").arg(kMaxLabBytes));
    // The file can grow after the size check, and some files report no useful size. Asking for one
    // byte more than the limit settles it: if that byte arrives, the file is too large.
    const QByteArray bytes = file.read(kMaxLabBytes + 1);
    if (bytes.size() > kMaxLabBytes)
        return Fail(QString(), QStringLiteral("the lab file is larger than %1 bytes").arg(kMaxLabBytes));

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Fail(QString(), QStringLiteral("not valid JSON at offset %1: %2")
                                   .arg(parseError.offset).arg(parseError.errorString()));
    if (!doc.isObject())
        return Fail(QString(), QStringLiteral("the lab must be a JSON object"));
    const QJsonObject root = doc.object();

    // The directory that holds the lab file, made absolute so that a later change of the working
    // directory does not shift it.
    lab->strLabDir = QFileInfo(labFile).absolutePath();

    QJsonObject delays;
    // A missing "delays" object reads as an empty one, and ReadDelay then keeps the value
    // nEnumerationMs already has.
    if (!Object(root, "delays", QString(), &delays) || !ReadDelay(delays, "enumeration", QStringLiteral("delays"),
                                                                 &lab->nEnumerationMs))
        return false;

    // The three top-level lists share the same shape checks, and the key then picks the reader.
    // Entries of "icloud" become accounts. The lists are read in this order whatever their order
    // in the file, so a fault in a device is reported before one in a backup.
    for (const char* key : {"devices", "backups", "icloud"}) {
        const QJsonValue value = root.value(QLatin1String(key));
        // A list that is absent or null counts as empty, so a lab needs to name only the lists it
        // uses.
        if (value.isUndefined() || value.isNull())
            continue;
        if (!value.isArray())
            return Fail(QLatin1String(key), QStringLiteral("expected a list"));
        const QJsonArray array = value.toArray();
        if (array.size() > kMaxItems)
            return Fail(QLatin1String(key), QStringLiteral("more than %1 entries").arg(kMaxItems));
        for (int i = 0; i < array.size(); ++i) {
            const QString where = Indexed(key, i);
            if (!array.at(i).isObject())
                return Fail(where, QStringLiteral("expected an object"));
            const QJsonObject obj = array.at(i).toObject();
            // qstrcmp compares the text; == on the two pointers would compare addresses.
            if (qstrcmp(key, "devices") == 0) {
                LabDevice device;
                if (!ReadDevice(obj, where, &device))
                    return false;
                // The new device is checked against those accepted before it, so the error points
                // at the second of two equal serials. qAsConst keeps the loop from detaching the
                // shared container.
                for (const LabDevice& other : qAsConst(lab->devices)) {
                    if (other.strSerial == device.strSerial)
                        return Fail(Join(where, "serial"), QStringLiteral("serial \"%1\" is used twice").arg(device.strSerial));
                }
                lab->devices.append(device);
            } else if (qstrcmp(key, "backups") == 0) {
                LabBackup backup;
                // The false marks a local backup, so its kind and type are read from the object.
                // Two backups may be alike; no uniqueness is asked of them.
                if (!ReadBackup(obj, where, false, &backup))
                    return false;
                lab->backups.append(backup);
            } else {
                LabAccount account;
                if (!ReadAccount(obj, where, &account))
                    return false;
                // ReadAccount has already trimmed the ID and case is ignored here, so "Ann" and
                // "ann " count as the same account.
                for (const LabAccount& other : qAsConst(lab->accounts)) {
                    if (other.strAppleId.compare(account.strAppleId, Qt::CaseInsensitive) == 0)
                        return Fail(Join(where, "appleId"), QStringLiteral("Apple ID \"%1\" is used twice").arg(account.strAppleId));
                }
                lab->accounts.append(account);
            }
        }
    }
    return true;
}

// Empty after a successful Read. The reference is to the member, so the next Read changes the text
// behind it.
const QString& LabReader::Error() const
{
    return m_strError;
}

// Reads the serial first, then the remaining fields, and compares fields with each other only once
// both sides have been read.
bool LabReader::ReadDevice(const QJsonObject& obj, const QString& where, LabDevice* device)
{
    if (!String(obj, "serial", where, &device->strSerial, true))
        return false;
    // The serial names the device's folder in the lab, so it must stay one plain path component.
    static const QRegularExpression serialPattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    if (!serialPattern.match(device->strSerial).hasMatch())
        return Fail(Join(where, "serial"), QStringLiteral("use 1 to 64 letters, digits, '-' or '_'"));
    // The plain password stays in this local variable; the device receives only its digest.
    QString password;
    if (!String(obj, "name", where, &device->strName) || !String(obj, "productType", where, &device->strProductType)
        || !String(obj, "version", where, &device->strVersion)
        || !Unsigned(obj, "totalCapacity", where, &device->nTotalCapacity)
        || !Unsigned(obj, "freeCapacity", where, &device->nFreeCapacity)
        || !Boolean(obj, "trusted", where, &device->bTrusted) || !Boolean(obj, "plugged", where, &device->bPlugged)
        || !Boolean(obj, "backupsEncrypted", where, &device->bBackupsEncrypted)
        || !String(obj, "backupPassword", where, &password) || !ReadOutcome(obj, where, &device->restore))
        return false;
    // Runs after both capacities are read, so a capacity left out takes part with its preset
    // value. Equal values pass, as on an empty device.
    if (device->nFreeCapacity > device->nTotalCapacity)
        return Fail(Join(where, "freeCapacity"), QStringLiteral("larger than totalCapacity"));
    // An unset digest matches no password, so an encrypting device without one could never be
    // unlocked by a typed password.
    if (device->bBackupsEncrypted && password.isEmpty())
        return Fail(Join(where, "backupPassword"), QStringLiteral("an encrypting device needs its backup password"));
    // Hashing an empty password would give a digest that counts as set, so the digest is left
    // unset when no password is given.
    if (!password.isEmpty())
        device->backupPassword = SecretDigest::Of(password);
    QJsonObject delays;
    // Without a "delays" object both calls look into an empty one and the preset times remain.
    return Object(obj, "delays", where, &delays)
        && ReadDelay(delays, "connect", Join(where, "delays"), &device->nConnectMs)
        && ReadDelay(delays, "restore", Join(where, "delays"), &device->nRestoreMs);
}

// Serves the local backups at the top level and those inside an account. For an iCloud backup the
// kind and type are fixed here, and such keys in its object are not looked at.
bool LabReader::ReadBackup(const QJsonObject& obj, const QString& where, bool iCloud, LabBackup* backup)
{
    qint64 kind = iCloud ? EntryKind::ICloudBackup : EntryKind::LocalBackup;
    // The -1 lies outside the allowed range of 0 to 65535. Since "type" is required for a local
    // backup, a successful read always replaces it.
    qint64 type = iCloud ? 0 : -1;
    if (!iCloud) {
        // "kind" may be left out and then stays LocalBackup, while "type" must be given. Both are
        // held to ranges that survive the casts to int below.
        if (!Integer(obj, "kind", where, EntryKind::LocalBackup, EntryKind::OtherLocalBackup, &kind) || !Integer(obj, "type", where, 0, 0xFFFF, &type, true))
            return false;
    }
    backup->nKind = static_cast<int>(kind);
    backup->nBackupType = static_cast<int>(type);
    QString folder;
    if (!String(obj, "name", where, &backup->strName, true) || !String(obj, "productType", where, &backup->strProductType)
        || !String(obj, "version", where, &backup->strVersion) || !String(obj, "date", where, &backup->strDate)
        || !String(obj, "serial", where, &backup->strSerial) || !Boolean(obj, "encrypted", where, &backup->bEncrypted)
        || !Unsigned(obj, "size", where, &backup->nSize) || !String(obj, "folder", where, &folder)
        || !ReadOutcome(obj, where, &backup->restore))
        return false;
    // The date is only checked, and stays stored exactly as written. SimulatedBackup::RecordSeed
    // hashes that text, so another spelling of the same moment gives other records. An empty date
    // passes.
    if (!backup->strDate.isEmpty() && !QDateTime::fromString(backup->strDate, Qt::ISODate).isValid())
        return Fail(Join(where, "date"), QStringLiteral("\"%1\" is no ISO date such as 2025-11-03T08:12:44Z").arg(backup->strDate));
    // A relative folder starts from the lab file's directory, while an absolute one is kept.
    // cleanPath folds the dots: for a lab in /labs, "a/../b" becomes /labs/b. Whether the folder
    // exists is not checked here.
    if (!folder.isEmpty())
        backup->strPath = QDir::cleanPath(QDir(QFileInfo(m_strFile).absolutePath()).absoluteFilePath(folder));
    QJsonObject scan;
    // A backup without "scan" reads as one with an empty scan, so it gets no apps and no media.
    if (!Object(obj, "scan", where, &scan) || !ReadScan(scan, Join(where, "scan"), backup))
        return false;
    QJsonObject delays;
    const QString delaysWhere = Join(where, "delays");
    return Object(obj, "delays", where, &delays) && ReadDelay(delays, "extract", delaysWhere, &backup->nExtractMs)
        && ReadDelay(delays, "scan", delaysWhere, &backup->nScanMs)
        && ReadDelay(delays, "download", delaysWhere, &backup->nDownloadMs);
}

// Reads the sign-in data first and the account's own backups last. An account without a "backups"
// list is valid and simply has none.
bool LabReader::ReadAccount(const QJsonObject& obj, const QString& where, LabAccount* account)
{
    QString password;
    if (!String(obj, "appleId", where, &account->strAppleId, true) || !String(obj, "password", where, &password))
        return false;
    // String has already refused an empty ID, but one made only of spaces gets past it, so the
    // test is repeated after trimming. Trimming also has to come before Read looks for duplicates.
    account->strAppleId = account->strAppleId.trimmed();
    if (account->strAppleId.isEmpty())
        return Fail(Join(where, "appleId"), QStringLiteral("must not be empty"));
    // With no password in the lab the digest stays unset, which IsSet reports.
    if (!password.isEmpty())
        account->password = SecretDigest::Of(password);
    const QJsonValue outcome = obj.value(QLatin1String("outcome"));
    // An absent outcome keeps the preset one. A null counts as a wrong value here and is refused,
    // unlike in the other optional fields.
    if (!outcome.isUndefined() && !SignInOutcome(outcome, &account->nOutcome))
        return Fail(Join(where, "outcome"), SignInOutcomeChoices());
    QJsonObject delays;
    if (!Object(obj, "delays", where, &delays) || !ReadDelay(delays, "signIn", Join(where, "delays"), &account->nSignInMs))
        return false;
    const QJsonValue list = obj.value(QLatin1String("backups"));
    if (list.isUndefined() || list.isNull())
        return true;
    if (!list.isArray())
        return Fail(Join(where, "backups"), QStringLiteral("expected a list"));
    const QJsonArray array = list.toArray();
    if (array.size() > kMaxItems)
        return Fail(Join(where, "backups"), QStringLiteral("more than %1 entries").arg(kMaxItems));
    for (int i = 0; i < array.size(); ++i) {
        // Gives nested places such as icloud[0].backups[1]. The prefix is joined by hand because
        // Indexed builds only the last part.
        const QString itemWhere = where + QLatin1Char('.') + Indexed("backups", i);
        if (!array.at(i).isObject())
            return Fail(itemWhere, QStringLiteral("expected an object"));
        LabBackup backup;
        // The true fixes the kind to ICloudBackup and the type to 0.
        if (!ReadBackup(array.at(i).toObject(), itemWhere, true, &backup))
            return false;
        account->backups.append(backup);
    }
    return true;
}

// Both lists have the same shape but name their count differently: "records" for apps, "files" for
// media.
bool LabReader::ReadScan(const QJsonObject& obj, const QString& where, LabBackup* backup)
{
    return ReadScanItems(obj, "apps", "records", where, false, &backup->apps)
        && ReadScanItems(obj, "media", "files", where, true, &backup->media);
}

// Reads one list of a scan. The media flag picks the allowed types and the upper limit of the
// count, and decides whether calls and samples may appear. Items are appended in file order, which
// matters for apps because their seeds depend on it.
bool LabReader::ReadScanItems(const QJsonObject& obj, const char* key, const char* countKey, const QString& where,
                              bool media, QVector<LabScanItem>* items)
{
    const QJsonValue value = obj.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isArray())
        return Fail(Join(where, key), QStringLiteral("expected a list"));
    const QJsonArray array = value.toArray();
    if (array.size() > kMaxItems)
        return Fail(Join(where, key), QStringLiteral("more than %1 entries").arg(kMaxItems));
    for (int i = 0; i < array.size(); ++i) {
        const QString itemWhere = where + QLatin1Char('.') + Indexed(key, i);
        if (!array.at(i).isObject())
            return Fail(itemWhere, QStringLiteral("expected an object"));
        const QJsonObject item = array.at(i).toObject();
        qint64 type = 0;
        qint64 count = 0;
        // The type is first held to 1 to 65535, so the casts to int below lose nothing; the
        // narrower test for the list at hand follows.
        if (!Integer(item, "type", itemWhere, 1, 0xFFFF, &type, true)
            || !Integer(item, countKey, itemWhere, 0, media ? kMaxMediaFiles : kMaxRecords, &count))
            return false;
        // The two lists allow different types: 16 is a media kind but no application type, and 9
        // is the reverse.
        if (media ? !IsMediaKind(static_cast<int>(type)) : type > 14)
            return Fail(Join(itemWhere, "type"), media ? QStringLiteral("%1 is no media kind (1-8, 16, 21-23, 31-33)").arg(type)
                                                       : QStringLiteral("%1 is no application type (1-14)").arg(type));
        qint64 calls = 0;
        // Calls share the lower limit of media files because SimulatedApplication builds every
        // call record in its constructor, not on demand.
        if (!media && !Integer(item, "calls", itemWhere, 0, kMaxMediaFiles, &calls))
            return false;
        // A count of 0 passes for any application type; only a positive one needs the Viber type.
        if (calls > 0 && type != 7)
            return Fail(Join(itemWhere, "calls"), QStringLiteral("only a Viber entry (type 7) has calls"));
        QJsonArray samples;
        const QJsonValue sampleValue = item.value(QLatin1String("samples"));
        if (!sampleValue.isUndefined() && !sampleValue.isNull()) {
            if (media)
                return Fail(Join(itemWhere, "samples"), QStringLiteral("only an application entry has samples"));
            QString sampleWhere;
            QString message;
            if (!sampleValue.isArray())
                return Fail(Join(itemWhere, "samples"), QStringLiteral("expected a list"));
            samples = sampleValue.toArray();
            // CheckSamples gets the entire list and hands back the place of the fault within it.
            // That place is put straight after "samples", without a dot.
            if (!SimulatedRecordFactory::CheckSamples(static_cast<int>(type), samples, &sampleWhere, &message))
                return Fail(Join(itemWhere, "samples") + sampleWhere, message);
        }
        // The count may be smaller than the number of samples; SimulatedApplication then raises
        // it, so 2 records with 5 samples end as 5. The braces fill LabScanItem by position, so
        // the order of its members matters here.
        items->append(LabScanItem{static_cast<int>(type), static_cast<quint64>(count), static_cast<quint64>(calls),
                                  samples});
    }
    return true;
}

// bSet tells an outcome chosen by the lab from none at all, which the code alone could not do
// because 0 is itself a valid result.
bool LabReader::ReadOutcome(const QJsonObject& obj, const QString& where, LabRestoreOutcome* outcome)
{
    const QJsonValue value = obj.value(QLatin1String("restoreResult"));
    // Without a result bSet keeps its preset value, but reportAs73 is still read.
    if (value.isUndefined() || value.isNull())
        return Boolean(obj, "reportAs73", where, &outcome->bReportAs73);
    // "success" is another spelling of the number 0. Any other string falls through to Integer,
    // which refuses it as no whole number.
    if (value.isString() && value.toString() == QLatin1String("success")) {
        outcome->bSet = true;
        outcome->nCode = 0;
    } else {
        qint64 code = 0;
        // The bounds are those of a 32-bit int, so negative codes are allowed and the cast below
        // is exact.
        if (!Integer(obj, "restoreResult", where, -2147483647LL - 1, 2147483647LL, &code))
            return false;
        outcome->bSet = true;
        outcome->nCode = static_cast<int>(code);
        // 72 is the success event; reporting it as a failure would end a failed restore as a success.
        if (code == 72)
            return Fail(Join(where, "restoreResult"), QStringLiteral("72 is the success event; use 0 or \"success\""));
    }
    return Boolean(obj, "reportAs73", where, &outcome->bReportAs73);
}

// Starts from the current value, so an absent key writes the same time back. The value is in
// milliseconds.
bool LabReader::ReadDelay(const QJsonObject& delays, const char* key, const QString& where, int* ms)
{
    qint64 value = *ms;
    if (!Integer(delays, key, where, 0, kMaxDelayMs, &value))
        return false;
    *ms = static_cast<int>(value);
    return true;
}

// An absent or null key is an error only when required; otherwise *out keeps what it held. An
// optional string may be empty, a required one may not.
bool LabReader::String(const QJsonObject& obj, const char* key, const QString& where, QString* out, bool required)
{
    const QJsonValue value = obj.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        if (required)
            return Fail(Join(where, key), QStringLiteral("missing"));
        return true;
    }
    if (!value.isString())
        return Fail(Join(where, key), QStringLiteral("expected a string"));
    *out = value.toString();
    if (required && out->isEmpty())
        return Fail(Join(where, key), QStringLiteral("must not be empty"));
    return true;
}

// Reads a whole number between min and max, both included. 3.0 passes as 3, while 3.5 and the
// string "3" are refused. *out is written only after all checks, so it is unchanged on failure.
bool LabReader::Integer(const QJsonObject& obj, const char* key, const QString& where, qint64 min, qint64 max,
                        qint64* out, bool required)
{
    const QJsonValue value = obj.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        if (required)
            return Fail(Join(where, key), QStringLiteral("missing"));
        return true;
    }
    if (!value.isDouble())
        return Fail(Join(where, key), QStringLiteral("expected a whole number"));
    const double d = value.toDouble();
    // The size is tested before the cast below because converting a double outside the range of
    // qint64 is undefined in C++.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > kMaxExactDouble)
        return Fail(Join(where, key), QStringLiteral("expected a whole number"));
    // The 'f' format with no decimals prints all digits, where a general format could show a large
    // number with an exponent.
    if (d < static_cast<double>(min) || d > static_cast<double>(max))
        return Fail(Join(where, key), QStringLiteral("%1 is outside %2 to %3").arg(QString::number(d, 'f', 0)).arg(min).arg(max));
    *out = static_cast<qint64>(d);
    return true;
}

// Numbers pass through Integer and its 2^53 limit, while strings can reach the full 64-bit range.
// An absent key keeps the current value.
bool LabReader::Unsigned(const QJsonObject& obj, const char* key, const QString& where, quint64* out)
{
    // Byte counts may also be written as a string of digits, for values past 2^53.
    const QJsonValue value = obj.value(QLatin1String(key));
    if (value.isString()) {
        bool ok = false;
        // Base 10 is fixed, so "010" means ten and "0x10" is refused. A value past
        // 18446744073709551615 clears ok.
        const quint64 parsed = value.toString().toULongLong(&ok, 10);
        // A leading sign is refused even where the conversion would accept it, so "+5" fails.
        if (!ok || value.toString().startsWith(QLatin1Char('+')) || value.toString().startsWith(QLatin1Char('-')))
            return Fail(Join(where, key), QStringLiteral("expected a byte count"));
        *out = parsed;
        return true;
    }
    qint64 parsed = static_cast<qint64>(*out);
    if (!Integer(obj, key, where, 0, static_cast<qint64>(kMaxExactDouble), &parsed))
        return false;
    *out = static_cast<quint64>(parsed);
    return true;
}

// Takes only JSON true and false; 0, 1 and "true" are errors, so a mistyped flag does not pass
// unnoticed.
bool LabReader::Boolean(const QJsonObject& obj, const char* key, const QString& where, bool* out)
{
    const QJsonValue value = obj.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isBool())
        return Fail(Join(where, key), QStringLiteral("expected true or false"));
    *out = value.toBool();
    return true;
}

// Unlike the scalar getters, this resets *out to an empty object when the key is absent. Callers
// can then look up keys in it without a further test.
bool LabReader::Object(const QJsonObject& obj, const char* key, const QString& where, QJsonObject* out)
{
    const QJsonValue value = obj.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        *out = QJsonObject();
        return true;
    }
    if (!value.isObject())
        return Fail(Join(where, key), QStringLiteral("expected an object"));
    *out = value.toObject();
    return true;
}

// Returns false every time, so a check can store its message and leave in one statement. A missing
// serial gives a text like "lab.json: devices[0].serial: missing".
bool LabReader::Fail(const QString& where, const QString& message)
{
    // An empty path has no file name, so "lab" stands in for it: "lab: no lab file given".
    const QString name = QFileInfo(m_strFile).fileName();
    // The form of arg with several strings fills all places in one pass, so a "%1" inside a file
    // name or message is kept as text.
    m_strError = where.isEmpty() ? QStringLiteral("%1: %2").arg(name.isEmpty() ? QStringLiteral("lab") : name, message)
                                 : QStringLiteral("%1: %2: %3").arg(name, where, message);
    return false;
}
