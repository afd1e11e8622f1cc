#include "RecordPicture.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "SalvoLogging.h"

namespace RecordPicture {

namespace {

// Opens path only when it names a regular file. It is checked before the
// open, so no device or FIFO is ever opened, and again on the opened
// descriptor, for one swapped in between; O_NONBLOCK keeps that open from
// waiting for a writer.
bool OpenRegularFile(const QString& path, QFile* file)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (!QFileInfo(path).isFile())
        return false;
    file->setFileName(path);
    return file->open(QIODevice::ReadOnly);
#endif
}

// A picture file opened and measured: decodable when it is a regular file
// holding a picture that costs no more than MaxReadBytes at its shown size.
class OpenedPicture
{
public:
    OpenedPicture(const QString& path, const Fit& fit)
    {
        if (path.isEmpty())
            return;
        if (!OpenRegularFile(path, &m_file)) {
            qCDebug(lcSalvoViewers) << "picture not read, no regular file:" << path;
            return;
        }
        // The format comes from the content: the reader has no file name.
        m_reader.setDevice(&m_file);
        m_stored = m_reader.size();
        if (!m_stored.isValid() || m_stored.isEmpty())
            return;
        m_shown = fit(m_stored);
        if (m_shown.isEmpty())
            return;
        // Other readers that take a scaled size still decode the whole picture first.
        const bool bScalesWhileReading = m_reader.format() == "jpeg";
        const qint64 cost = ReadCost(m_stored, m_shown, bScalesWhileReading);
        if (cost > MaxReadBytes) {
            qCDebug(lcSalvoViewers) << "picture not read, it would take" << cost << "bytes:" << path << m_stored;
            return;
        }
        m_bDecodable = true;
    }

    bool Decodable() const { return m_bDecodable; }
    qint64 StoredPixels() const { return qint64(m_stored.width()) * m_stored.height(); }
    QSize Shown() const { return m_shown; }

    QImage Decode()
    {
        if (!m_bDecodable)
            return QImage();
        if (m_shown != m_stored)
            m_reader.setScaledSize(m_shown);
        return m_reader.read();
    }

private:
    QFile m_file;
    QImageReader m_reader;
    QSize m_stored;
    QSize m_shown;
    bool m_bDecodable = false;
};

} // namespace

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
    return OpenedPicture(path, fit).Decode();
}

QPixmap Load(const QString& path, const Fit& fit)
{
    return QPixmap::fromImage(Read(path, fit));
}

Soon ReadSoon(const QString& path, const Fit& fit, QObject* receiver, const std::function<void(const QImage&)>& arrived)
{
    Soon soon;
    auto opened = std::make_shared<OpenedPicture>(path, fit);
    if (!opened->Decodable())
        return soon;
    if (opened->StoredPixels() <= ThumbnailPixels) {
        soon.image = opened->Decode();
        return soon;
    }
    soon.shown = opened->Shown();
    // The worker decodes the file opened and measured here; the GUI thread
    // does not touch it again. A receiver gone before the worker starts
    // spares it the decoding; the watcher goes with the receiver, so a
    // picture never arrives at a receiver that has gone.
    auto wanted = std::make_shared<std::atomic_bool>(true);
    auto* watcher = new QFutureWatcher<QImage>(receiver);
    QObject::connect(watcher, &QObject::destroyed, [wanted] { *wanted = false; });
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, arrived] {
        const QImage image = watcher->result();
        watcher->deleteLater();
        arrived(image);
    });
    watcher->setFuture(QtConcurrent::run([opened, wanted] { return *wanted ? opened->Decode() : QImage(); }));
    soon.bLater = true;
    return soon;
}

QPixmap Placeholder(const QPixmap& fallback, const QSize& shown)
{
    QPixmap placeholder(shown);
    placeholder.fill(Qt::transparent);
    if (fallback.isNull())
        return placeholder;
    const QSize size = Within(fallback.size(), shown);
    QPainter painter(&placeholder);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint((shown.width() - size.width()) / 2, (shown.height() - size.height()) / 2), size), fallback);
    return placeholder;
}

} // namespace RecordPicture
