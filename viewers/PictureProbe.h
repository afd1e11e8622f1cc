#ifndef PICTUREPROBE_H
#define PICTUREPROBE_H

#include <QByteArray>
#include <QSize>

class QIODevice;

// What a picture file's own bytes say about it, read before any decoder
// sees it: which of the formats a backup holds it is (JPEG, PNG, GIF, BMP,
// an icon), the size it really decodes at and what decoding it costs. The
// format comes from the magic bytes, never from the name; the size from the
// picture's own stream: a JPEG's frame header, a PNG's IHDR, a GIF's logical
// screen, a BMP's header, and for an icon the header of the image its first
// entry holds, not what the icon's directory claims.
class PictureProbe
{
public:
    // Reads the header from the device's start. The device's position is
    // left anywhere.
    static PictureProbe Of(QIODevice* device);

    // Whether the bytes are a picture of a known format and size.
    bool IsPicture() const { return !m_format.isEmpty(); }
    // The name of the reader that decodes it ("jpeg", "png", ...).
    const QByteArray& Format() const { return m_format; }
    QSize Stored() const { return m_stored; }
    // Bytes the reader needs to decode it for shown: what it decodes into,
    // the shown copy when that is another size, and what the decoder holds
    // besides (a multi-scan JPEG's coefficients for the whole frame, an
    // icon's entry read whole).
    qint64 Cost(const QSize& shown) const;

    // The size the JPEG reader decodes a stored frame at for shown: it scales
    // while decoding by n/8, n from 1 to 8, the smallest n not below shown.
    static QSize JpegDecodedSize(const QSize& stored, const QSize& shown);

private:
    void ProbeJpeg(QIODevice* device);
    void ProbePng(const QByteArray& head);
    void ProbeGif(const QByteArray& head);
    void ProbeBmp(const QByteArray& head);
    void ProbeIcon(QIODevice* device, const QByteArray& head);

    QByteArray m_format;
    QSize m_stored;
    qint64 m_nBytesPerPixel = 4;
    qint64 m_nHeldBytes = 0;
    bool m_bScalesWhileReading = false;
};

#endif // PICTUREPROBE_H
