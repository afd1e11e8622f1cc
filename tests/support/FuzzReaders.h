#pragma once

#include "API_VersionControl.h"
#include "CDeviceTypeTable.h"
#include "CIniProfile.h"
#include "CSettingConfig.h"
#include "CVersionPlatform.h"
#include "LabData.h"
#include "LabReader.h"
#include "PictureProbe.h"
#include "SimulatedRecordData.h"
#include "SimulatedRecordFactory.h"
#include "VersionText.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <memory>

// One input through a reader, as the fuzzers and the corpus replay test run
// it (header-only, so the replay test needs no build rule of its own). The
// readers that check what they read back answer what went wrong, or nothing.
namespace FuzzReaders {

// A fuzzer's end for a reader's fault: libFuzzer keeps the input.
inline void AbortOnFault(const QString& fault)
{
    if (fault.isEmpty())
        return;
    std::fprintf(stderr, "%s\n", qPrintable(fault));
    std::abort();
}

inline void Settings(const QByteArray& input)
{
    CSettingConfig config(QStringLiteral("/nonexistent-salvo-fuzz-home"));
    config.LoadData(input);
    // What the store's reader does with the values.
    const QStringList folders = config.StoredValue(QStringLiteral("backup_path")).toStringList();
    if (!folders.isEmpty())
        Q_UNUSED(folders.last().size());
}

inline void DeviceTypeTable(const QByteArray& input)
{
    for (const char* productType : {"iPhone9,1", "iPad7,1", "a", ""})
        CDeviceTypeTable::LookUpXml(input, QString::fromLatin1(productType));
}

// A picture's header as the viewers probe it before any decoder sees it: a
// picture it names has a size and a format the viewers decode, and costs at
// least what its shown copy holds.
inline QString PictureHeader(const QByteArray& input)
{
    QByteArray bytes = input;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QStringLiteral("no buffer");
    const PictureProbe probe = PictureProbe::Of(&buffer);
    if (!probe.IsPicture())
        return probe.Cost(QSize(40, 40)) == 0 ? QString() : QStringLiteral("no picture, yet a cost");
    static const QByteArray formats[] = {"jpeg", "png", "gif", "bmp", "ico"};
    if (std::find(std::begin(formats), std::end(formats), probe.Format()) == std::end(formats))
        return QStringLiteral("format \"%1\" outside the allowed ones").arg(QString::fromLatin1(probe.Format()));
    if (probe.Stored().width() <= 0 || probe.Stored().height() <= 0)
        return QStringLiteral("a picture of no size");
    for (const QSize shown : {QSize(40, 40), QSize(480, 480), probe.Stored()}) {
        const QSize decoded = PictureProbe::JpegDecodedSize(probe.Stored(), shown);
        if (decoded.width() <= 0 || decoded.height() <= 0)
            return QStringLiteral("a decode of no size");
        // In double: a stored size may be near 2^31 on both sides.
        const double shownBytes = double(shown.width()) * shown.height() * 4;
        if (double(probe.Cost(shown)) < shownBytes && probe.Cost(shown) < (qint64(1) << 40))
            return QStringLiteral("costs less than its shown copy");
    }
    return QString();
}

// The readers below take files: the input goes into a file of this name in a
// folder of the process's own, removed at exit.
inline QString ScratchFile(const QString& name, const QByteArray& contents)
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QLatin1Char('/') + name;
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(contents) != contents.size())
        return QString();
    return path;
}

// A profile file read, written and read back as the version class uses it:
// a write of a valid name reads back as written and leaves what the other
// names read alone, or, in a wide or too large file, is refused and leaves
// it as it was.
inline QString IniProfile(const QByteArray& input)
{
    const QString path = ScratchFile(QStringLiteral("profile.ini"), input);
    if (path.isEmpty())
        return QStringLiteral("no scratch file");
    struct Name
    {
        QString section;
        QString key;
    };
    const Name names[] = {
        { QStringLiteral("VERSION"), QStringLiteral("VELMORA_MENU_TYPE") },
        { QStringLiteral("STATE"), QStringLiteral("VELMORA_MENU_TYPE") },
        { QStringLiteral("version"), QStringLiteral("velmora_menu_exit") },
        { QStringLiteral("a"), QStringLiteral("b") },
    };
    constexpr int count = int(sizeof(names) / sizeof(names[0]));
    const XV::CIniProfile ini(path);
    QString expected[count];
    for (int i = 0; i < count; ++i)
        expected[i] = ini.ReadString(names[i].section, names[i].key, QStringLiteral("none"), 256);

    XV::CIniProfile writer(path);
    for (int i = 0; i < count; ++i) {
        const QString value = QStringLiteral("http://w%1.example/\u7f51").arg(i);
        QFile file(path);
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        if (!writer.WriteString(names[i].section, names[i].key, value)) {
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != before)
                return QStringLiteral("refused write %1 changed the file").arg(i);
            // Only a wide file can be one that a write would put out of step.
            if (!before.startsWith(QByteArray("\xFF\xFE", 2)) && before.size() <= XV::CIniProfile::kMaxFileSize)
                return QStringLiteral("write %1 refused").arg(i);
            break;
        }
        expected[i] = value;
        // The writer answers from what it wrote, a new object from the file.
        const XV::CIniProfile fresh(path);
        for (int j = 0; j < count; ++j) {
            for (const XV::CIniProfile* reader : { static_cast<const XV::CIniProfile*>(&writer), &fresh }) {
                const QString read = reader->ReadString(names[j].section, names[j].key, QStringLiteral("none"), 256);
                if (read != expected[j])
                    return QStringLiteral("after write %1, name %2 reads \"%3\" instead of \"%4\"")
                        .arg(i).arg(j).arg(read, expected[j]);
            }
        }
        if (fresh.FileReads() != 1)
            return QStringLiteral("%1 values read the file %2 times").arg(count).arg(fresh.FileReads());
    }
    return QString();
}

// An installer read for its trailer and menu table, and the getters after
// it: a found trailer names a product of the table, a miss keeps what the
// object held, and a found table survives writing it into a copy.
inline QString InstallerTrailer(const QByteArray& input)
{
    const QString path = ScratchFile(QStringLiteral("installer.bin"), input);
    if (path.isEmpty())
        return QStringLiteral("no scratch file");
    const QString programs = QStringLiteral("/nonexistent-salvo-fuzz/programs");
    auto platform = std::make_shared<XV::CVersionPlatform>();
    platform->SetProgramsFolder(programs);
    platform->SetExecutableFile(QStringLiteral("/nonexistent-salvo-fuzz/exe/tessel"));

    struct Text
    {
        explicit Text(const QString& text = QString()) { XV::VersionText::Store(buffer, 300, text); }
        operator char16_t*() { return buffer; }
        QString text() const { return XV::VersionText::ToString(buffer, 300); }
        char16_t buffer[300];
    };
    struct Menu
    {
        int state[19];
        QString url[19];
        QString homepage;
    };
    const auto read = [](XV::API_VersionControl& version, Menu* menu) {
        for (int i = 0; i < 19; ++i) {
            Text url;
            version.GetMenuStateAndURLEx(i, &menu->state[i], url);
            menu->url[i] = url.text();
        }
        Text first, homepage, howTo;
        version.GetVersionStartMenuPath(first, homepage, howTo);
        menu->homepage = homepage.text();
    };

    XV::API_VersionControl version(platform);
    int state = 9;
    Text before(QStringLiteral("http://before")), current(QStringLiteral("Velmora Lumen")), file(path);
    version.SetMenuStateAndURL(4, &state, before);
    version.SetCurrProductName(current);
    const bool found = version.ReadInstallFile(file);

    Menu menu;
    read(version, &menu);
    for (const QString& url : menu.url) {
        if (url.size() > 255)
            return QStringLiteral("a URL of %1 units").arg(url.size());
    }
    const QString prefix = programs + QStringLiteral("/Velmora/");
    const QString suffix = QStringLiteral("/ Homepage on the Web.url");
    if (!menu.homepage.startsWith(prefix) || !menu.homepage.endsWith(suffix))
        return QStringLiteral("homepage shortcut outside the product folder: %1").arg(menu.homepage);
    Text product(menu.homepage.mid(prefix.size(), menu.homepage.size() - prefix.size() - suffix.size()));
    if (version.SelectProductNumber(product) < 0)
        return QStringLiteral("product folder not of the table: %1").arg(product.text());
    if (!found) {
        if (product.text() != current.text() || menu.state[4] != 9 || menu.url[4] != before.text())
            return QStringLiteral("a miss changed the table or the product name");
        return QString();
    }

    Text copy(path + QStringLiteral(".copy"));
    if (!version.ProductInstallFile(file, copy))
        return QStringLiteral("the found table cannot be written into a copy");
    XV::API_VersionControl again(platform);
    if (!again.ReadInstallFile(copy))
        return QStringLiteral("the copy has no trailer");
    Menu menuAgain;
    read(again, &menuAgain);
    for (int i = 0; i < 19; ++i) {
        if (menuAgain.state[i] != menu.state[i] || menuAgain.url[i] != menu.url[i])
            return QStringLiteral("menu %1 differs in the copy").arg(i);
    }
    if (menuAgain.homepage != menu.homepage)
        return QStringLiteral("the copy names another product");
    return QString();
}

// A lab file read for the simulated core, and the records its samples give.
// A refused lab says why.
inline QString Lab(const QByteArray& input)
{
    const QString path = ScratchFile(QStringLiteral("lab.json"), input);
    if (path.isEmpty())
        return QStringLiteral("no scratch file");
    LabReader reader;
    LabData lab;
    if (!reader.Read(path, &lab))
        return reader.Error().isEmpty() ? QStringLiteral("refused without a message") : QString();

    QVector<LabBackup> backups = lab.backups;
    for (const LabAccount& account : qAsConst(lab.accounts))
        backups += account.backups;
    for (const LabBackup& backup : qAsConst(backups)) {
        for (const LabScanItem& item : backup.apps) {
            if (item.samples.isEmpty())
                continue;
            const SimulatedRecordFactory factory(item.nType, 1, backup.strPath, item.samples);
            for (int i = 0; i <= item.samples.size(); ++i) {
                if (!factory.Make(quint64(i)))
                    return QStringLiteral("no record %1 of type %2").arg(i).arg(item.nType);
            }
        }
    }
    return QString();
}

} // namespace FuzzReaders
