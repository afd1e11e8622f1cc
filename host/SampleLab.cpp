/*
 * Tries two folders in turn for a sample file; when neither holds it, the path beside the
 * executable still comes back, naming a missing file.
 */
#include "SampleLab.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

QString SampleLabFile(const QString& fileName)
{
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/sample/") + fileName,
        QStringLiteral(SALVO_SAMPLE_DIR "/") + fileName,
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate))
            return candidate;
    return candidates.first();
}
