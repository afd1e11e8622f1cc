/*
 * Tells where the running program and the menu folders are, and passes web addresses and program
 * starts on to Qt. A path that was set wins over the system lookup, which is otherwise made anew
 * at each call.
 */
#include "CVersionPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace XV {

QString CVersionPlatform::ExecutableFile() const
{
    if (!m_strExecutableFile.isEmpty())
        return m_strExecutableFile;
    // The target is empty when the link cannot be resolved; Qt's own idea of the program path then
    // serves.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return self.isEmpty() ? QCoreApplication::applicationFilePath() : self;
}

QString CVersionPlatform::ProgramsFolder() const
{
    if (!m_strProgramsFolder.isEmpty())
        return m_strProgramsFolder;
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

bool CVersionPlatform::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool CVersionPlatform::StartDetached(const QString& program, const QStringList& arguments,
                                     const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace XV
