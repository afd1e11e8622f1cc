#ifndef API_VERSIONCONTROL_H
#define API_VERSIONCONTROL_H

#include <memory>

#include <QString>

#include "CVersionPlatform.h"
#include "SInstallFileTrailer.h"
#include "SMenuStateAndURL.h"
#include "SalvoExport.h"

namespace XV {

class CIniProfile;

// The product's menu links (state and URL at positions 0 to 18) and where
// they are kept: "Version.ini", "Version.bin", the tail of an installer, and
// memory; the product names, the menu folder with its program and web
// shortcuts, the signing script and the install URL. For other programs of
// the product family; no user interface.
//
// Texts are NUL-ended UTF-16 buffers of char16_t, which has the width of the
// stored text on every platform; caller buffers hold at least 256 units (260
// for GetVersionInfo). Menu positions run from 0 to 18, product indexes from
// 0 to 9; others read as empty and are not stored.
//
// On Linux the places are (see CVersionPlatform):
// - executable folder: the folder of the program file, with a trailing "/";
// - programs folder: the platform's applications folder;
// - product folder: programs folder + "/Velmora/" + the current product name;
// - program shortcut: product folder + "/" + product name + ".lnk", a
//   symbolic link to the installed program, whose folder is the install
//   folder;
// - signing script: "signtool.sh" in the current folder, run by /bin/sh with
//   the file, made absolute, as its one argument;
// - install URL: opened with the user's browser, and only when it is an
//   http or https address.
// Every whole file is written to a temporary file first and then put in
// place, so a failure leaves the old file as it was.
class SALVO_EXPORT API_VersionControl
{
    // Declared in the order of the operations' table slots.
public:
    API_VersionControl();
    // A version object on another platform layer (other folders, tests).
    explicit API_VersionControl(std::shared_ptr<CVersionPlatform> platform);
    API_VersionControl(const API_VersionControl&) = default;
    API_VersionControl& operator=(const API_VersionControl&) = default;

    virtual ~API_VersionControl();

private:
    virtual bool GetVersionFilePath(char16_t* pszPath);

public:
    // Reads the record from the executable folder's "Version.bin" (the file
    // that holds records); false when it cannot be read whole.
    virtual bool GetVersionInfo(int nIndex, int* pnState, char16_t* pszURL);
    // A trailer counts only when its product name is one of the product
    // table; a miss keeps the table and the current name.
    virtual bool ReadInstallFile(char16_t* pszInstallFile);
    // False, writing nothing, without a program shortcut to resolve.
    virtual bool WriteVersionFile();
    virtual void GetMenuStateAndURL(int nMenu, int* pnState, char16_t* pszURL);
    virtual void GetMenuStateAndURLEx(int nMenu, int* pnState, char16_t* pszURL);
    virtual void SetMenuStateAndURL(int nMenu, int* pnState, char16_t* pszURL);
    virtual bool ProductInstallFile(char16_t* pszSourceFile, char16_t* pszTargetFile);
    virtual void SingInstallFile(char16_t* pszFile);

private:
    virtual void FormatProductName();
    virtual void GetStartMenuPath(char16_t* pszPath);
    virtual int UnicodeToAscii(const char16_t* pszText, char* pszOut, int nOutSize);

public:
    virtual int GetProductMaxNumber();
    virtual void GetProductName(int nIndex, char16_t* pszName);
    virtual int SelectProductNumber(char16_t* pszName);
    virtual void SetCurrProductName(char16_t* pszName);
    virtual void GetVersionStartMenuPath(char16_t* pszFirst, char16_t* pszHomepage, char16_t* pszHowTo);
    virtual void SetLinkUrl(char16_t* pszFile, char16_t* pszURL);
    virtual bool GetLinkDirectroy(char16_t* pszLinkFile, char16_t* pszFolder);
    virtual void PopInstallURL();
    virtual void ReadProductVersionUrlFile(char16_t* pszSection, char16_t* pszKey, int nMenu, char16_t* pszIniFile);
    virtual bool WriteVersion(char16_t* pszKey, char16_t* pszURL, int* pnState, char16_t* pszIniFile);
    virtual bool ReadVersion(char16_t* pszKey, char16_t* pszURL, int* pnState);
    virtual void MenuNumberToString(int nMenu, char16_t* pszKey);
    virtual void SetExeWorkDirectory();
    // Reads the install folder's "Version.ini", the one "Version.bin" goes
    // beside.
    virtual void VersionTranslated();

protected:
    SMenuStateAndURL m_menu[MENU_LINK_COUNT];
    SInstallFileTrailer m_trailer;
    char16_t m_szProductName[10][256];
    int m_nDataSize;

private:
    static bool ValidMenu(int nMenu) { return nMenu >= 0 && nMenu < MENU_LINK_COUNT; }
    QString ExecutableFolder() const;
    QString ProductFolder();
    QString InstallFolder();
    QString MenuKey(int nMenu);
    static void ReadVersionFrom(const CIniProfile& ini, const QString& key, char16_t* pszURL, int* pnState);

    std::shared_ptr<CVersionPlatform> m_platform; // shared by copies
};

} // namespace XV

#endif // API_VERSIONCONTROL_H
