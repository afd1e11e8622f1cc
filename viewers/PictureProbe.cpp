#include "PictureProbe.h"

#include <QIODevice>
#include <QtEndian>
#include <QtMath>

#include <limits>

namespace {

const qint64 kMaxBytes = std::numeric_limits<qint64>::max();

// A frame header further in than this is not looked for: what comes before
// it (EXIF with its thumbnail, colour profiles) takes far less in a photo,
// and the search runs on the GUI thread.
const qint64 kJpegHeaderLimit = 4 * 1024 * 1024;

// The icon reader refuses larger bitmap entries.
const int kMaxIconBitmapSide = 256;

qint64 Bytes(qint64 width, qint64 height, qint64 bytesPerPixel)
{
    if (width <= 0 || height <= 0)
        return 0;
    if (double(width) * double(height) * double(bytesPerPixel) >= double(kMaxBytes) / 4)
        return kMaxBytes / 4;
    return width * height * bytesPerPixel;
}

quint16 Be16(const uchar* p)
{
    return qFromBigEndian<quint16>(p);
}

quint32 Le32(const char* p)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(p));
}

quint16 Le16(const char* p)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(p));
}

bool ReadByte(QIODevice* device, uchar* byte)
{
    char c = 0;
    if (!device->getChar(&c))
        return false;
    *byte = uchar(c);
    return true;
}

qint64 DivRoundUp(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

} // namespace

PictureProbe PictureProbe::Of(QIODevice* device)
{
    PictureProbe probe;
    if (!device || !device->seek(0))
        return probe;
    const QByteArray head = device->peek(64);
    if (head.startsWith("\xFF\xD8\xFF"))
        probe.ProbeJpeg(device);
    else if (head.startsWith("\x89PNG\r\n\x1a\n"))
        probe.ProbePng(head);
    else if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        probe.ProbeGif(head);
    else if (head.startsWith("BM"))
        probe.ProbeBmp(head);
    else if (head.startsWith(QByteArray("\0\0\1\0", 4)))
        probe.ProbeIcon(device, head);
    if (!probe.m_stored.isValid() || probe.m_stored.isEmpty())
        probe.m_format.clear();
    return probe;
}

void PictureProbe::ProbeJpeg(QIODevice* device)
{
    // Markers are found as the decoder finds them: bytes up to the next 0xFF
    // are skipped, fill bytes too, and a stuffed 0xFF00 is no marker.
    device->skip(2);
    int nComponents = 0;
    int samples[4][2] = {};
    QSize frame;
    bool bProgressive = false;
    while (device->pos() < kJpegHeaderLimit) {
        uchar byte = 0;
        if (!ReadByte(device, &byte))
            return;
        if (byte != 0xFF)
            continue;
        do {
            if (!ReadByte(device, &byte))
                return;
        } while (byte == 0xFF);
        const uchar marker = byte;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0xD9)
            return;
        const QByteArray lengthBytes = device->read(2);
        if (lengthBytes.size() != 2)
            return;
        const int length = Be16(reinterpret_cast<const uchar*>(lengthBytes.constData()));
        if (length < 2)
            return;
        const bool bFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (bFrame) {
            // Baseline, extended and progressive frames, Huffman or
            // arithmetic coded; the decoder reads no lossless or
            // hierarchical ones. A second frame header it refuses.
            const bool bKnown = marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
            if (!bKnown || frame.isValid() || length < 8)
                return;
            const QByteArray body = device->read(length - 2);
            if (body.size() != length - 2)
                return;
            const auto* p = reinterpret_cast<const uchar*>(body.constData());
            nComponents = p[5];
            if ((nComponents != 1 && nComponents != 3 && nComponents != 4) || body.size() < 6 + 3 * nComponents)
                return;
            for (int i = 0; i < nComponents; ++i) {
                samples[i][0] = p[6 + 3 * i + 1] >> 4;
                samples[i][1] = p[6 + 3 * i + 1] & 0x0F;
                if (samples[i][0] < 1 || samples[i][0] > 4 || samples[i][1] < 1 || samples[i][1] > 4)
                    return;
            }
            frame = QSize(Be16(p + 3), Be16(p + 1));
            bProgressive = marker == 0xC2 || marker == 0xCA;
            continue;
        }
        if (marker == 0xDA) {
            uchar nScanComponents = 0;
            if (!frame.isValid() || frame.isEmpty() || !ReadByte(device, &nScanComponents))
                return;
            // One scan of every component is decoded row by row; several
            // scans need every coefficient of the frame held until the last.
            qint64 held = 0;
            if (bProgressive || nScanComponents < nComponents) {
                int hMax = 1;
                int vMax = 1;
                for (int i = 0; i < nComponents; ++i) {
                    hMax = qMax(hMax, samples[i][0]);
                    vMax = qMax(vMax, samples[i][1]);
                }
                const qint64 blockBytes = 64 * 2;
                for (int i = 0; i < nComponents; ++i) {
                    const qint64 across = DivRoundUp(qint64(frame.width()) * samples[i][0], qint64(hMax) * 8);
                    const qint64 down = DivRoundUp(qint64(frame.height()) * samples[i][1], qint64(vMax) * 8);
                    held += Bytes(DivRoundUp(across, samples[i][0]) * samples[i][0],
                                  DivRoundUp(down, samples[i][1]) * samples[i][1], blockBytes);
                }
            }
            m_format = "jpeg";
            m_stored = frame;
            m_nHeldBytes = held;
            m_bScalesWhileReading = true;
            return;
        }
        if (!device->seek(device->pos() + length - 2))
            return;
    }
}

void PictureProbe::ProbePng(const QByteArray& head)
{
    if (head.size() < 26 || head.mid(8, 8) != QByteArray("\0\0\0\x0dIHDR", 8))
        return;
    const auto* p = reinterpret_cast<const uchar*>(head.constData()) + 16;
    const quint32 width = qFromBigEndian<quint32>(p);
    const quint32 height = qFromBigEndian<quint32>(p + 4);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return;
    m_format = "png";
    m_stored = QSize(int(width), int(height));
    // Sixteen bits a channel decode to 64 bits a pixel.
    m_nBytesPerPixel = p[8] == 16 ? 8 : 4;
}

void PictureProbe::ProbeGif(const QByteArray& head)
{
    if (head.size() < 10)
        return;
    m_format = "gif";
    m_stored = QSize(Le16(head.constData() + 6), Le16(head.constData() + 8));
}

void PictureProbe::ProbeBmp(const QByteArray& head)
{
    if (head.size() < 26)
        return;
    const quint32 headerSize = Le32(head.constData() + 14);
    qint64 width = 0;
    qint64 height = 0;
    if (headerSize == 12) {
        width = Le16(head.constData() + 18);
        height = Le16(head.constData() + 20);
    } else if (headerSize >= 40) {
        width = qint32(Le32(head.constData() + 18));
        height = qAbs(qint64(qint32(Le32(head.constData() + 22))));
    }
    if (width <= 0 || height <= 0 || height > 0x7FFFFFFF)
        return;
    m_format = "bmp";
    m_stored = QSize(int(width), int(height));
}

void PictureProbe::ProbeIcon(QIODevice* device, const QByteArray& head)
{
    // The reader decodes the first entry: a PNG at the PNG's own size, or a
    // bitmap of at most 256 x 256.
    if (head.size() < 22 || Le16(head.constData() + 4) == 0)
        return;
    const qint64 entryBytes = Le32(head.constData() + 14);
    const qint64 offset = Le32(head.constData() + 18);
    if (!device->seek(offset))
        return;
    const QByteArray image = device->read(40);
    if (image.startsWith("\x89PNG\r\n\x1a\n")) {
        ProbePng(image);
        if (!m_format.isEmpty())
            m_format = "ico";
        // The entry is read whole before it is decoded.
        m_nHeldBytes = qMin(entryBytes, qMax<qint64>(0, device->size() - offset));
        return;
    }
    if (image.size() < 12)
        return;
    const int width = uchar(head[6]) ? uchar(head[6]) : qint32(Le32(image.constData() + 4));
    const int height = uchar(head[7]) ? uchar(head[7]) : qint32(Le32(image.constData() + 8)) / 2;
    if (width <= 0 || height <= 0 || width > kMaxIconBitmapSide || height > kMaxIconBitmapSide)
        return;
    m_format = "ico";
    m_stored = QSize(width, height);
}

QSize PictureProbe::JpegDecodedSize(const QSize& stored, const QSize& shown)
{
    if (shown.isEmpty() || shown == stored)
        return stored;
    const double factor = qMin(double(stored.width()) / shown.width(), double(stored.height()) / shown.height());
    const qint64 eighths = qBound(1, qCeil(8 / factor), 8);
    return QSize(int(DivRoundUp(stored.width() * eighths, 8)), int(DivRoundUp(stored.height() * eighths, 8)));
}

qint64 PictureProbe::Cost(const QSize& shown) const
{
    if (!IsPicture())
        return 0;
    const QSize decoded = m_bScalesWhileReading ? JpegDecodedSize(m_stored, shown) : m_stored;
    qint64 bytes = Bytes(decoded.width(), decoded.height(), m_nBytesPerPixel) + m_nHeldBytes;
    if (shown != decoded)
        bytes += Bytes(shown.width(), shown.height(), 4);
    return qMin(bytes, kMaxBytes / 2);
}
