#include "RecordPicture.h"

#include <QDebug>
#include <QImageReader>

#include "SalvoLogging.h"

namespace RecordPicture {

QSize Within(const QSize& stored, const QSize& box)
{
    const QSize limit(qMin(stored.width(), box.width()), qMin(stored.height(), box.height()));
    if (stored.width() <= limit.width() && stored.height() <= limit.height())
        return stored;
    // A sliver keeps at least one pixel across.
    return stored.scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

Fit Within(const QSize& box)
{
    return [box](const QSize& stored) { return Within(stored, box); };
}

Fit Exactly(const QSize& box)
{
    return [box](const QSize&) { return box; };
}

qint64 ReadCost(const QSize& stored, const QSize& shown, bool bScalesWhileReading)
{
    const qint64 bytesPerPixel = 4;
    if (!bScalesWhileReading)
        return qint64(stored.width()) * stored.height() * bytesPerPixel;
    // The reader decodes at 1/1, 1/2, 1/4 or 1/8 of the stored size, at most
    // twice the shown size per side unless an eighth is still larger; the
    // shown copy comes on top.
    const qint64 w = 2 * qint64(shown.width()) + stored.width() / 8 + 1;
    const qint64 h = 2 * qint64(shown.height()) + stored.height() / 8 + 1;
    return (w * h + qint64(shown.width()) * shown.height()) * bytesPerPixel;
}

QImage Read(const QString& path, const Fit& fit)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return QImage();
    const QSize shown = fit(stored);
    if (shown.isEmpty())
        return QImage();
    // Other readers that take a scaled size still decode the whole picture first.
    const bool bScalesWhileReading = reader.format() == "jpeg";
    const qint64 cost = ReadCost(stored, shown, bScalesWhileReading);
    if (cost > MaxReadBytes) {
        qCDebug(lcSalvoViewers) << "picture not read, it would take" << cost << "bytes:" << path << stored;
        return QImage();
    }
    if (shown != stored)
        reader.setScaledSize(shown);
    return reader.read();
}

QPixmap Load(const QString& path, const Fit& fit)
{
    return QPixmap::fromImage(Read(path, fit));
}

} // namespace RecordPicture
