#ifndef CVERSIONPLATFORM_H
#define CVERSIONPLATFORM_H

#include <QString>
#include <QStringList>
#include <QUrl>

#include "SalvoExport.h"

namespace XV {

// What the version class needs of the operating system, in one place so a
// caller can point it at other folders and a test can watch what it starts.
class SALVO_EXPORT CVersionPlatform
{
public:
    CVersionPlatform() = default;
    virtual ~CVersionPlatform() = default;

    // The running program file: the one told, else the target of
    // /proc/self/exe.
    virtual QString ExecutableFile() const;
    void SetExecutableFile(const QString& path) { m_strExecutableFile = path; }

    // The folder that holds the product's menu folders: the one told, else
    // the user's applications folder ($XDG_DATA_HOME/applications, by
    // default ~/.local/share/applications).
    virtual QString ProgramsFolder() const;
    void SetProgramsFolder(const QString& path) { m_strProgramsFolder = path; }

    // Opens a web address with the user's browser.
    virtual bool OpenUrl(const QUrl& url);

    // Starts a program with an argument list in a folder and does not wait
    // for it; no shell sees the arguments.
    virtual bool StartDetached(const QString& program, const QStringList& arguments,
                               const QString& workingFolder);

private:
    QString m_strExecutableFile;
    QString m_strProgramsFolder;
};

} // namespace XV

#endif // CVERSIONPLATFORM_H
