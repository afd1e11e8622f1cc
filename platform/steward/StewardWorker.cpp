#include "StewardWorker.h"

#include "CControler.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A head image is read only from a regular file: a FIFO or a device would
// hold the worker, every later answer and the module's exit with it. The
// opened descriptor is checked too, and opening never waits for a writer.
bool OpenRegularFile(const QString& strPath, QFile* pFile)
{
    const QByteArray name = QFile::encodeName(strPath);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !pFile->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

StewardWorker::StewardWorker(CControler* pControler) : m_pControler(pControler)
{
}

void StewardWorker::Download(void* pTaskId)
{
    // No remote side: the head image is whatever the record names, or the
    // drawn avatar that an image load with an empty path gives.
    emit m_pControler->SignalWeChatImageDownloadEnd(true, pTaskId);
}

void StewardWorker::LoadImage(const QString& strPath, void* pTaskId)
{
    if (strPath.isEmpty()) {
        m_pControler->DeliverImage(true, DrawDefaultAvatar(60), pTaskId);
        return;
    }
    QFile file;
    if (!OpenRegularFile(strPath, &file)) {
        m_pControler->DeliverImage(false, QImage(), pTaskId);
        return;
    }
    // Decoded as a picture only; the format comes from the file's content.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    m_pControler->DeliverImage(!image.isNull(), image, pTaskId);
}

QImage StewardWorker::DrawDefaultAvatar(int nSize)
{
    QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 160, 220));
    painter.drawEllipse(QRectF(0, 0, nSize, nSize));

    QPainterPath disc;
    disc.addEllipse(QRectF(0, 0, nSize, nSize));
    painter.setClipPath(disc);
    painter.setBrush(QColor(235, 242, 252));
    const qreal head = nSize * 0.36;
    painter.drawEllipse(QRectF((nSize - head) / 2, nSize * 0.18, head, head));
    const qreal body = nSize * 0.72;
    painter.drawEllipse(QRectF((nSize - body) / 2, nSize * 0.60, body, body));
    return image;
}
