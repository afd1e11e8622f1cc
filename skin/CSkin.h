#ifndef CSKIN_H
#define CSKIN_H

#include <QColor>
#include <QFont>
#include <QString>

#include "SalvoExport.h"

// Fonts by style number, colours by colour number and the skin folders of
// the module's windows. A plain value class.
class SALVO_EXPORT CSkin
{
public:
    // Only the numbers are fixed; the names say what the module uses them for.
    // Fixed underlying type: numbers outside the tables are valid values
    // (they fall back to normal 15 px and white).
    enum FontStyle : int {
        Font_Normal14 = 0,
        Font_Normal13 = 1,
        Font_Medium15 = 2,
        Font_Bold14 = 3,
        Font_Normal11 = 4,
        Font_Bold11 = 5,
        Font_Label13 = 6,
        Font_LabelBold13 = 7,
        Font_Label14 = 8,
        Font_LabelBold14 = 9,
        Font_Normal15 = 10,
        Font_Bold15 = 11,
        Font_Normal20 = 20,
        Font_Bold20 = 21,
        Font_Headline27 = 22,
        Font_Tiny8 = 23,
        Font_Normal9 = 24,
        Font_Bold9 = 25,
        Font_Small11 = 28,
        Font_Body12 = 30,
        Font_BodyBold12 = 31,
        Font_Body13 = 32,
        Font_Title14 = 34,
        Font_TitleBold14 = 35,
        Font_Large16 = 38,
        Font_Normal24 = 54,
        Font_Bold24 = 55,
        Font_Huge27 = 56
    };

    enum ColorStyle : int {
        Color_White = 0,
        Color_SlateGrey = 1,
        Color_Grey = 2,
        Color_Blue = 5,
        Color_DarkGrey = 6,
        Color_Green = 7,
        Color_LightGrey = 8
    };

    CSkin();
    CSkin(const CSkin& other);
    ~CSkin();
    CSkin& operator=(const CSkin& other);

    QFont GetFontStyle(FontStyle style) const;
    QColor GetColorStyle(ColorStyle color) const;

    QString GetQssPath() const;
    QString GetImagePath() const;
    QString GetBackupPath() const;
    QString GetTempFilePath() const;
    QString GetCurrentLanguage() const;

    void SetFontName(const QString& name);
    void SetImagePath(const QString& path);
    void SetQssPath(const QString& path);
    void SetBackupPath(const QString& path);
    void SetTempFilePath(const QString& path);
    void SetCurrentLanguage(const QString& language);

    // Divides value by base while it exceeds 1024; reduced gets what is left,
    // the result is how often it was divided. base must be > 1, value finite.
    int GetDoubleMultiple(const double& value, const double& base, double& reduced);
    QString GetTextPostfix(const int& units);

    QString GetTitleExText();
    void SetTitleExText(const QString& text);

    QString GetCheckEmailFormat();

private:
    QString m_fontName;
    // Null until first asked: the application folder may not be known yet
    // when a skin is built during static initialisation.
    mutable QString m_imagePath;
    QString m_qssPath;
    QString m_backupPath;
    QString m_tempFilePath;
    QString m_titleExText;
    QString m_currentLanguage;
};

// The module's one skin; never changed after construction.
extern CSkin g_skin;

#endif // CSKIN_H
