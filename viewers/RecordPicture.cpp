#include "RecordPicture.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "DecodeBudget.h"
#include "PictureProbe.h"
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

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A share of the decode budget, held while a picture is decoded.
class BudgetShare
{
public:
    BudgetShare(qint64 nBytes, bool bGuiThread) : m_nBytes(nBytes), m_bGuiThread(bGuiThread)
    {
        DecodeBudget& budget = DecodeBudget::Shared();
        m_bHeld = bGuiThread ? budget.TakeReserved(nBytes) : budget.Take(nBytes);
    }
    ~BudgetShare()
    {
        if (!m_bHeld)
            return;
        if (m_bGuiThread)
            DecodeBudget::Shared().GiveReserved(m_nBytes);
        else
            DecodeBudget::Shared().Give(m_nBytes);
    }
    BudgetShare(const BudgetShare&) = delete;
    BudgetShare& operator=(const BudgetShare&) = delete;
    bool Held() const { return m_bHeld; }

private:
    qint64 m_nBytes;
    bool m_bGuiThread;
    bool m_bHeld = false;
};

// A picture file opened and measured by its own header: decodable when it
// is a regular file holding a picture that costs no more than MaxReadBytes
// at its shown size.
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
        m_probe = PictureProbe::Of(&m_file);
        if (!m_probe.IsPicture()) {
            qCDebug(lcSalvoViewers) << "picture not read, no picture of a known format and size:" << path;
            return;
        }
        m_shown = fit(m_probe.Stored());
        if (m_shown.isEmpty())
            return;
        m_nCost = m_probe.Cost(m_shown);
        if (m_nCost > MaxReadBytes) {
            qCDebug(lcSalvoViewers) << "picture not read, it would take" << m_nCost << "bytes:" << path << m_probe.Stored();
            return;
        }
        m_bDecodable = true;
    }

    bool Decodable() const { return m_bDecodable; }
    qint64 Cost() const { return m_nCost; }
    QSize Shown() const { return m_shown; }

    // Decodes on this thread within its share of the budget, with the
    // reader of the format the header named: no other reader is tried.
    QImage Decode()
    {
        if (!m_bDecodable)
            return QImage();
        const BudgetShare share(m_nCost, OnGuiThread());
        if (!share.Held() || !m_file.seek(0))
            return QImage();
        QImageReader reader(&m_file, m_probe.Format());
        reader.setAutoDetectImageFormat(false);
        if (m_shown != m_probe.Stored())
            reader.setScaledSize(m_shown);
        return reader.read();
    }

private:
    QFile m_file;
    PictureProbe m_probe;
    QSize m_shown;
    qint64 m_nCost = 0;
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

QImage Read(const QString& path, const Fit& fit)
{
    OpenedPicture opened(path, fit);
    if (opened.Decodable() && opened.Cost() > ThumbnailCost && OnGuiThread()) {
        qCDebug(lcSalvoViewers) << "picture not read on the GUI thread, it would take" << opened.Cost() << "bytes:" << path;
        return QImage();
    }
    return opened.Decode();
}

Soon ReadSoon(const QString& path, const Fit& fit, QObject* receiver, const std::function<void(const QImage&)>& arrived)
{
    Soon soon;
    auto opened = std::make_shared<OpenedPicture>(path, fit);
    if (!opened->Decodable())
        return soon;
    if (opened->Cost() <= ThumbnailCost) {
        soon.image = opened->Decode();
        return soon;
    }
    soon.shown = opened->Shown();
    // The worker decodes the file opened and measured here, waiting for its
    // share of the budget there; the GUI thread does not touch it again. A receiver gone before the worker starts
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
