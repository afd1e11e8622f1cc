/*
 * Answers style and colour numbers with fonts and colours from fixed tables, and stores folders,
 * language and title text. GetFontStyle takes weight and pixel size from FontSpecFor and joins
 * them to the stored family name; the constructor registers substitutes for the default family
 * beforehand. The image folder is looked up on first request unless one was set, and size texts
 * are left to ByteSizeText.
 */
#include "CSkin.h"

#include <cmath>

#include <QFont>

#include "ByteSizeText.h"
#include "SkinFolder.h"

CSkin g_skin;

namespace {

struct FontSpec
{
    int weight;
    int pixelSize;
};

FontSpec FontSpecFor(int style)
{
    const int normal = QFont::Normal;
    const int bold = QFont::Bold;
    switch (style) {
    case 0: return {normal, 14};
    case 1: return {normal, 13};
    case 2: return {62, 15};
    case 3: return {bold, 14};
    case 4: return {normal, 11};
    case 5: return {bold, 11};
    case 6: return {normal, 13};
    case 7: return {bold, 13};
    case 8: return {normal, 14};
    case 9: return {bold, 14};
    case 22: return {bold, 27};
    case 23: return {normal, 8};
    case 56: return {normal, 27};
    default: break;
    }
    // Pairs of one size, even normal and odd bold: 17 gives bold, 15 + 7 / 2 = 18 pixels.
    if (style >= 10 && style <= 21)
        return {style % 2 ? bold : normal, 15 + (style - 10) / 2};
    // Same pairing from 9 pixels: 35 gives bold, 9 + 11 / 2 = 14. Styles 22, 23 and 56 have
    // returned above.
    if (style >= 24 && style <= 55)
        return {style % 2 ? bold : normal, 9 + (style - 24) / 2};
    return {normal, 15};
}

// The skin's texts and fixed widths are laid out for "Segoe UI", which Linux
// does not have; its own fallback is wider, so labels would elide early.
// Lato (fonts-lato) comes within a fraction of a per cent of its average
// advance width.
void MapSkinFonts()
{
    // The static initialiser runs once per process, however many skins are built.
    static const bool mapped = [] {
        QFont::insertSubstitution(QStringLiteral("Segoe UI"), QStringLiteral("Lato"));
        QFont::insertSubstitution(QStringLiteral("Segoe UI Semilight"), QStringLiteral("Lato Light"));
        return true;
    }();
    Q_UNUSED(mapped);
}

} // namespace

CSkin::CSkin()
    : m_fontName(QStringLiteral("Segoe UI"))
{
    MapSkinFonts();
}

// A copy also takes the image folder as it stands; if still null, the copy looks it up itself.
CSkin::CSkin(const CSkin& other) = default;
CSkin::~CSkin() = default;
CSkin& CSkin::operator=(const CSkin& other) = default;

QFont CSkin::GetFontStyle(FontStyle style) const
{
    const FontSpec spec = FontSpecFor(static_cast<int>(style));
    // The -1 leaves the point size unset; setPixelSize then fixes the size.
    QFont font(m_fontName, -1, spec.weight, false);
    font.setPixelSize(spec.pixelSize);
    if (style == 22)
        font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QColor CSkin::GetColorStyle(ColorStyle color) const
{
    switch (static_cast<int>(color)) {
    case 1: return QColor(97, 108, 114);
    case 2: return QColor(120, 120, 120);
    case 5: return QColor(21, 160, 245);
    case 6: return QColor(88, 88, 88);
    case 7: return QColor(85, 179, 104);
    case 8: return QColor(169, 169, 169);
    default: return QColor(255, 255, 255);
    }
}

QString CSkin::GetQssPath() const { return m_qssPath; }

QString CSkin::GetImagePath() const
{
    // Null means neither set nor looked up yet, while empty is a valid setting, so isEmpty here
    // would override a folder set empty.
    if (m_imagePath.isNull())
        m_imagePath = DefaultSkinFolder();
    return m_imagePath;
}

QString CSkin::GetBackupPath() const { return m_backupPath; }
QString CSkin::GetTempFilePath() const { return m_tempFilePath; }
QString CSkin::GetCurrentLanguage() const { return m_currentLanguage; }

void CSkin::SetFontName(const QString& name) { m_fontName = name; }

void CSkin::SetImagePath(const QString& path)
{
    // An explicit empty folder stays empty rather than falling back.
    m_imagePath = path.isNull() ? QStringLiteral("") : path;
}

void CSkin::SetQssPath(const QString& path) { m_qssPath = path; }
void CSkin::SetBackupPath(const QString& path) { m_backupPath = path; }
void CSkin::SetTempFilePath(const QString& path) { m_tempFilePath = path; }
void CSkin::SetCurrentLanguage(const QString& language) { m_currentLanguage = language; }

int CSkin::GetDoubleMultiple(const double& value, const double& base, double& reduced)
{
    return ByteSizeText::Reduce(value, base, reduced);
}

QString CSkin::GetTextPostfix(const int& units)
{
    // Without a context the unit stays untranslated: 1 gives "KB", 7 gives "GB".
    return ByteSizeText::UnitName(units);
}

QString CSkin::GetTitleExText() { return m_titleExText; }
void CSkin::SetTitleExText(const QString& text) { m_titleExText = text; }

QString CSkin::GetCheckEmailFormat()
{
    return QStringLiteral("[a-zA-Z0-9_-]+@[a-zA-Z0-9_-]+(.[a-zA-Z0-9_-]+)+$");
}
