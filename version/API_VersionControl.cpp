#include "API_VersionControl.h"

#include <climits>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include "CIniProfile.h"
#include "ProductTitle.h"
#include "SalvoLogging.h"
#include "VersionRecordCodec.h"
#include "VersionText.h"

namespace XV {

namespace {

constexpr int TEXT_UNITS = 256;
constexpr int VERSION_FILE_PATH_UNITS = 260;
constexpr int PRODUCT_COUNT = 10;
constexpr int VERSION_BIN_HEADER_SIZE = 256;
constexpr int TRAILER_SEARCH_SPAN = 99999;
constexpr int SHORTCUT_LINE_LIMIT = 259;   // "URL=" and the URL, in bytes
constexpr int SHORTCUT_URL_BUFFER = 260;
constexpr int INSTALL_URL_MENU = 13;

const char* const MENU_KEYS[MENU_LINK_COUNT] = {
    "VELMORA_MENU_TYPE",
    "VELMORA_MENU_BUY_NOW",
    "VELMORA_MENU_REGISTER",
    "VELMORA_MENU_TUTORIAL",
    "VELMORA_MENU_FREQUENTLY_ASKED_QUESTIONS",
    "VELMORA_MENU_WRITE_A_PRODUCT_REVIEW",
    "VELMORA_MENU_CONTACT_US",
    "VELMORA_MENU_VIEW_FACEBOOK_FAN_PAGE",
    "VELMORA_MENU_FOLLOW_US_ON_TWITTER",
    "VELMORA_MENU_LANGUAGE",
    "VELMORA_MENU_CHECK_FOR_UPDATES",
    "VELMORA_MENU_ABOUT",
    "VELMORA_MENU_EXIT",
    "VELMORA_MENU_INSTALL_URL",
    "VELMORA_MENU_UNINSTALL_URL",
    "VELMORA_MENU_START_HOME_PAGE",
    "VELMORA_MENU_START_TUTORIAL",
    "VELMORA_MENU_BY_PRODUCT",
    "VELMORA_MENU_UPGRADE_LINK",
};
const char* const MENU_KEY_OUT_OF_RANGE = "VELMORA_MENU_MAX_LENGTH";

const char* const PRODUCT_NAMES[PRODUCT_COUNT] = {
    "Velmora Lumen",
    "Velmora Tessel",
    "Velmora Gannet",
    "Velmora Gannet Pro",
    "Velmora Plover",
    "Velmora Heron",
    "Velmora Osprey",
    "Velmora Kestrel",
    "Velmora Chorda",
    PRODUCT_TITLE,
};

// A state as the platform's decimal conversion reads it: blanks, a sign and
// the digits up to the first other character; no digits give 0, and values
// beyond the int range stop at its ends.
int DecimalValue(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        if (value > qint64(INT_MAX) + 1)
            break;
    }
    if (negative)
        value = -value;
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

// The folder of a path, cut after its last "/"; empty when it has none.
QString FolderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

} // namespace

API_VersionControl::API_VersionControl()
    : API_VersionControl(std::make_shared<CVersionPlatform>())
{
}

API_VersionControl::API_VersionControl(std::shared_ptr<CVersionPlatform> platform)
    : m_nDataSize(MENU_TABLE_SIZE)
    , m_platform(platform ? std::move(platform) : std::make_shared<CVersionPlatform>())
{
    std::memset(m_menu, 0, sizeof(m_menu));
    std::memset(&m_trailer, 0, sizeof(m_trailer));
    FormatProductName();
}

API_VersionControl::~API_VersionControl() = default;

QString API_VersionControl::ExecutableFolder() const
{
    return FolderOf(m_platform->ExecutableFile());
}

// Empty when there is no programs folder to put it in.
QString API_VersionControl::ProductFolder()
{
    char16_t programs[TEXT_UNITS];
    GetStartMenuPath(programs);
    const QString folder = VersionText::ToString(programs, TEXT_UNITS);
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/Velmora/") + VersionText::ToString(m_trailer.szCurrProductName, TEXT_UNITS);
}

QString API_VersionControl::MenuKey(int nMenu)
{
    char16_t key[TEXT_UNITS];
    MenuNumberToString(nMenu, key);
    return VersionText::ToString(key, TEXT_UNITS);
}

// The folder of the program shortcut's target, with its trailing "/"; empty
// when the shortcut cannot be resolved.
QString API_VersionControl::InstallFolder()
{
    const QString product = ProductFolder();
    if (product.isEmpty())
        return QString();
    const QString name = VersionText::ToString(m_trailer.szCurrProductName, TEXT_UNITS);
    QString link = product + QLatin1Char('/') + name + QStringLiteral(".lnk");
    char16_t folder[TEXT_UNITS];
    if (!GetLinkDirectroy(reinterpret_cast<char16_t*>(link.data()), folder))
        return QString();
    return VersionText::ToString(folder, TEXT_UNITS);
}

bool API_VersionControl::GetVersionFilePath(char16_t* pszPath)
{
    const QString path = ExecutableFolder() + QStringLiteral("Version.ini");
    const bool fits = path.size() < VERSION_FILE_PATH_UNITS;
    VersionText::Store(pszPath, VERSION_FILE_PATH_UNITS, fits ? path : QString());
    return fits;
}

bool API_VersionControl::GetVersionInfo(int nIndex, int* pnState, char16_t* pszURL)
{
    if (!ValidMenu(nIndex))
        return false;
    QFile file(ExecutableFolder() + QStringLiteral("Version.bin"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr int recordSize = int(sizeof(SMenuStateAndURL));
    if (!file.seek(VERSION_BIN_HEADER_SIZE + qint64(nIndex) * recordSize))
        return false;
    const QByteArray bytes = file.read(recordSize);
    if (bytes.size() != recordSize)
        return false;
    const SMenuStateAndURL link = VersionRecordCodec::ReadMenuLink(bytes.constData());
    if (pnState)
        *pnState = link.nState;
    VersionText::Store(pszURL, TEXT_UNITS, VersionText::ToString(link.szURL, TEXT_UNITS));
    return true;
}

bool API_VersionControl::ReadInstallFile(char16_t* pszInstallFile)
{
    QFile file(VersionText::ToString(pszInstallFile));
    if (!file.open(QIODevice::ReadOnly))
        return false;

    constexpr int trailerSize = int(sizeof(SInstallFileTrailer));
    const qint64 size = file.size();
    const qint64 windowStart = qMax<qint64>(0, size - TRAILER_SEARCH_SPAN);
    if (size < trailerSize || !file.seek(windowStart))
        return false;
    const QByteArray window = file.read(size - windowStart);
    if (window.size() != size - windowStart)
        return false;

    // From the last possible place backwards, one byte at a time.
    for (qint64 at = size - trailerSize; at >= windowStart; --at) {
        const char* candidate = window.constData() + (at - windowStart);
        if (!VersionRecordCodec::IsTrailer(candidate))
            continue;
        // The product name becomes a folder and file names, so only a name
        // of the product table is taken; any other trailer does not match.
        const SInstallFileTrailer found = VersionRecordCodec::ReadTrailer(candidate);
        QString name = VersionText::ToString(found.szCurrProductName, TEXT_UNITS);
        if (SelectProductNumber(reinterpret_cast<char16_t*>(name.data())) < 0)
            continue;
        qCDebug(lcSalvoVersion) << "install file trailer found for" << name;
        // A trailer without a whole menu table before it is a cut file:
        // keep what we hold rather than half a table.
        const int tableSize = qBound(0, m_nDataSize, MENU_TABLE_SIZE);
        if (tableSize != MENU_TABLE_SIZE || at < tableSize || !file.seek(at - tableSize))
            return false;
        const QByteArray table = file.read(tableSize);
        if (table.size() != tableSize)
            return false;
        VersionRecordCodec::ReadMenuTable(table.constData(), m_menu);
        m_trailer = found;
        return true;
    }
    return false;
}

bool API_VersionControl::WriteVersionFile()
{
    // Without the install folder there is no right place to write to.
    const QString folder = InstallFolder();
    if (folder.isEmpty())
        return false;

    // The links go into a fresh file beside the old one, which is replaced
    // only once every link is written.
    QTemporaryFile fresh(folder + QStringLiteral("Version.ini.XXXXXX"));
    if (!fresh.open())
        return false;
    fresh.close();
    QString freshPath = fresh.fileName();

    for (int i = 0; i < MENU_LINK_COUNT; ++i) {
        QString key = MenuKey(i);
        if (!WriteVersion(reinterpret_cast<char16_t*>(key.data()), m_menu[i].szURL, &m_menu[i].nState,
                          reinterpret_cast<char16_t*>(freshPath.data())))
            return false;
    }

    QFile written(freshPath);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = written.readAll();
    QSaveFile target(folder + QStringLiteral("Version.ini"));
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size())
        return false;
    return target.commit();
}

void API_VersionControl::GetMenuStateAndURL(int nMenu, int* pnState, char16_t* pszURL)
{
    QString key = MenuKey(nMenu);
    ReadVersion(reinterpret_cast<char16_t*>(key.data()), pszURL, pnState);
}

void API_VersionControl::GetMenuStateAndURLEx(int nMenu, int* pnState, char16_t* pszURL)
{
    const bool valid = ValidMenu(nMenu);
    VersionText::Store(pszURL, TEXT_UNITS,
                       valid ? VersionText::ToString(m_menu[nMenu].szURL, TEXT_UNITS) : QString());
    if (pnState)
        *pnState = valid ? m_menu[nMenu].nState : 0;
}

void API_VersionControl::SetMenuStateAndURL(int nMenu, int* pnState, char16_t* pszURL)
{
    if (!ValidMenu(nMenu))
        return;
    // Cut at 255 units so the stored text keeps its NUL.
    VersionText::Store(m_menu[nMenu].szURL, TEXT_UNITS, VersionText::ToString(pszURL));
    if (pnState)
        m_menu[nMenu].nState = *pnState;
}

bool API_VersionControl::ProductInstallFile(char16_t* pszSourceFile, char16_t* pszTargetFile)
{
    const QString sourcePath = VersionText::ToString(pszSourceFile);
    const QString targetPath = VersionText::ToString(pszTargetFile);
    if (sourcePath.isEmpty() || targetPath.isEmpty())
        return false;
    const QFileInfo sourceInfo(sourcePath);
    if (QFileInfo::exists(targetPath) && sourceInfo.canonicalFilePath() == QFileInfo(targetPath).canonicalFilePath())
        return false; // a file cannot be copied over itself

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The copy and the appended blocks are written to a temporary file that
    // replaces the target at the end, so a failure leaves the old target.
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size())
            return false;
    }
    if (source.error() != QFileDevice::NoError)
        return false;

    m_trailer.nMagic = INSTALL_TRAILER_MAGIC;
    VersionText::Store(m_trailer.szTag, TEXT_UNITS, QString::fromUtf16(INSTALL_TRAILER_TAG));
    VersionText::Store(m_trailer.szGuid, TEXT_UNITS, QString::fromUtf16(INSTALL_TRAILER_GUID));
    const QByteArray tail = VersionRecordCodec::MenuTableBytes(m_menu) + VersionRecordCodec::TrailerBytes(m_trailer);
    if (target.write(tail) != tail.size() || !target.commit())
        return false;
    // A copied installer keeps the source's permissions, as a file copy does.
    QFile::setPermissions(targetPath, sourceInfo.permissions());
    return true;
}

void API_VersionControl::SingInstallFile(char16_t* pszFile)
{
    const QString file = VersionText::ToString(pszFile);
    if (file.isEmpty())
        return;
    // The path goes as one argument of its own: whatever it holds, it stays a
    // file name. Made absolute, it cannot pass for an option either.
    const QDir current = QDir::current();
    m_platform->StartDetached(QStringLiteral("/bin/sh"),
                              { current.absoluteFilePath(QStringLiteral("signtool.sh")),
                                QFileInfo(file).absoluteFilePath() },
                              current.absolutePath());
}

void API_VersionControl::FormatProductName()
{
    std::memset(m_szProductName, 0, sizeof(m_szProductName));
    for (int i = 0; i < PRODUCT_COUNT; ++i)
        VersionText::Store(m_szProductName[i], TEXT_UNITS, QString::fromLatin1(PRODUCT_NAMES[i]));
}

void API_VersionControl::GetStartMenuPath(char16_t* pszPath)
{
    const QString folder = QDir::cleanPath(m_platform->ProgramsFolder());
    VersionText::Store(pszPath, TEXT_UNITS, folder.size() < TEXT_UNITS ? folder : QString());
}

int API_VersionControl::UnicodeToAscii(const char16_t* pszText, char* pszOut, int nOutSize)
{
    // The 8-bit code page of Linux is UTF-8.
    const QByteArray bytes = VersionText::ToString(pszText).toUtf8();
    const int needed = bytes.size() + 1;
    if (!pszOut || nOutSize < needed)
        return needed;
    std::memcpy(pszOut, bytes.constData(), size_t(needed));
    return 0;
}

int API_VersionControl::GetProductMaxNumber()
{
    return PRODUCT_COUNT;
}

void API_VersionControl::GetProductName(int nIndex, char16_t* pszName)
{
    const bool valid = nIndex >= 0 && nIndex < PRODUCT_COUNT;
    VersionText::Store(pszName, TEXT_UNITS,
                       valid ? VersionText::ToString(m_szProductName[nIndex], TEXT_UNITS) : QString());
}

int API_VersionControl::SelectProductNumber(char16_t* pszName)
{
    const QString name = VersionText::ToString(pszName);
    for (int i = 0; i < PRODUCT_COUNT; ++i) {
        if (VersionText::Equals(m_szProductName[i], TEXT_UNITS, name))
            return i;
    }
    return -1;
}

void API_VersionControl::SetCurrProductName(char16_t* pszName)
{
    VersionText::Store(m_trailer.szCurrProductName, TEXT_UNITS, VersionText::ToString(pszName));
}

void API_VersionControl::GetVersionStartMenuPath(char16_t* pszFirst, char16_t* pszHomepage, char16_t* pszHowTo)
{
    // A path that does not fit the caller's buffer is left empty rather than
    // cut into a path to somewhere else.
    const QString folder = ProductFolder();
    const auto put = [&folder](char16_t* out, const char* fileName) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(fileName);
        VersionText::Store(out, TEXT_UNITS, !folder.isEmpty() && path.size() < TEXT_UNITS ? path : QString());
    };
    put(pszFirst, " Buy Now on the Web.url");
    put(pszHomepage, " Homepage on the Web.url");
    put(pszHowTo, " How to Use on the Web.url");
}

void API_VersionControl::SetLinkUrl(char16_t* pszFile, char16_t* pszURL)
{
    char fileName[PATH_MAX];
    char url[SHORTCUT_URL_BUFFER];
    if (UnicodeToAscii(pszFile, fileName, sizeof(fileName)) != 0
        || UnicodeToAscii(pszURL, url, sizeof(url)) != 0)
        return;
    const QByteArray urlLine = QByteArray("URL=") + url;
    // A line break in the URL would add lines of its own to the shortcut.
    if (urlLine.size() > SHORTCUT_LINE_LIMIT || urlLine.contains('\r') || urlLine.contains('\n')
        || fileName[0] == '\0')
        return;
    QSaveFile file(QFile::decodeName(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = QByteArray("[InternetShortcut]\r\n") + urlLine;
    if (file.write(bytes) == bytes.size())
        file.commit();
}

bool API_VersionControl::GetLinkDirectroy(char16_t* pszLinkFile, char16_t* pszFolder)
{
    VersionText::Store(pszFolder, TEXT_UNITS, QString());
    // The program shortcut is a symbolic link; its target need not exist.
    const QFileInfo link(VersionText::ToString(pszLinkFile));
    if (!link.isSymLink())
        return false;
    const QString folder = FolderOf(link.symLinkTarget());
    if (folder.isEmpty() || folder.size() >= TEXT_UNITS)
        return false;
    VersionText::Store(pszFolder, TEXT_UNITS, folder);
    return true;
}

void API_VersionControl::PopInstallURL()
{
    const SMenuStateAndURL& link = m_menu[INSTALL_URL_MENU];
    if (link.nState != 1)
        return;
    // Only a web address: the link comes from files anyone can edit, and
    // opening anything else could start a program.
    const QUrl url(VersionText::ToString(link.szURL, TEXT_UNITS), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    m_platform->OpenUrl(url);
}

void API_VersionControl::ReadProductVersionUrlFile(char16_t* pszSection, char16_t* pszKey, int nMenu, char16_t* pszIniFile)
{
    if (!ValidMenu(nMenu))
        return;
    const CIniProfile ini(VersionText::ToString(pszIniFile));
    const QString url = ini.ReadString(VersionText::ToString(pszSection), VersionText::ToString(pszKey),
                                       QString(), TEXT_UNITS);
    VersionText::Store(m_menu[nMenu].szURL, TEXT_UNITS, url);
}

bool API_VersionControl::WriteVersion(char16_t* pszKey, char16_t* pszURL, int* pnState, char16_t* pszIniFile)
{
    if (!pnState)
        return false;
    CIniProfile ini(VersionText::ToString(pszIniFile));
    const QString key = VersionText::ToString(pszKey);
    // Both writes count: a state without its URL is no success.
    const bool urlWritten = ini.WriteString(QStringLiteral("VERSION"), key, VersionText::ToString(pszURL));
    const bool stateWritten = ini.WriteString(QStringLiteral("STATE"), key, QString::number(*pnState));
    return urlWritten && stateWritten;
}

void API_VersionControl::ReadVersionFrom(const CIniProfile& ini, const QString& key, char16_t* pszURL, int* pnState)
{
    VersionText::Store(pszURL, TEXT_UNITS, ini.ReadString(QStringLiteral("VERSION"), key, QString(), TEXT_UNITS));
    if (pnState)
        *pnState = DecimalValue(ini.ReadString(QStringLiteral("STATE"), key, QStringLiteral("1"), TEXT_UNITS));
}

bool API_VersionControl::ReadVersion(char16_t* pszKey, char16_t* pszURL, int* pnState)
{
    char16_t path[VERSION_FILE_PATH_UNITS];
    GetVersionFilePath(path);
    const CIniProfile ini(VersionText::ToString(path, VERSION_FILE_PATH_UNITS));
    ReadVersionFrom(ini, VersionText::ToString(pszKey), pszURL, pnState);
    return true;
}

void API_VersionControl::MenuNumberToString(int nMenu, char16_t* pszKey)
{
    const char* key = ValidMenu(nMenu) ? MENU_KEYS[nMenu] : MENU_KEY_OUT_OF_RANGE;
    VersionText::Store(pszKey, TEXT_UNITS, QString::fromLatin1(key));
}

void API_VersionControl::SetExeWorkDirectory()
{
    const QString folder = ExecutableFolder();
    if (!folder.isEmpty())
        QDir::setCurrent(folder);
}

void API_VersionControl::VersionTranslated()
{
    const QString folder = InstallFolder();
    if (folder.isEmpty())
        return;
    // The links come from the install folder's own file, the one whose
    // presence is checked, so "Version.bin" always matches its neighbour.
    const QString iniFile = folder + QStringLiteral("Version.ini");
    if (!QFileInfo(iniFile).isFile())
        return;
    // One read of the file for all the links; a file it refuses leaves the
    // table and "Version.bin" as they were.
    const CIniProfile ini(iniFile);
    SMenuStateAndURL menu[MENU_LINK_COUNT];
    std::memcpy(menu, m_menu, sizeof(menu));
    for (int i = 0; i < MENU_LINK_COUNT; ++i)
        ReadVersionFrom(ini, MenuKey(i), menu[i].szURL, &menu[i].nState);
    if (!ini.Error().isEmpty())
        return;
    std::memcpy(m_menu, menu, sizeof(menu));

    QSaveFile file(folder + QStringLiteral("Version.bin"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = QByteArray(VERSION_BIN_HEADER_SIZE, '\0') + VersionRecordCodec::MenuTableBytes(m_menu);
    if (file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace XV
