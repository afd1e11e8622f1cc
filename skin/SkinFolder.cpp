#include "SkinFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ApplicationFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // No application object yet (static initialisation of the library):
    // ask the system for the executable, which is what Qt reports later.
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!exe.isEmpty())
        return QFileInfo(exe).absolutePath();
    return QDir::currentPath();
}

QString DefaultSkinFolder()
{
    return ApplicationFolder() + QStringLiteral("/Resources/Skin/");
}
