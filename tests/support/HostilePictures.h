#ifndef HOSTILEPICTURES_H
#define HOSTILEPICTURES_H

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

// Picture files whose headers lie or claim huge sizes, made in memory for
// the picture suite and its benchmark.

inline quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray body = QByteArray(type) + data;
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian(Crc32(body), crc.data());
    return chunk + crc;
}

// A black one-bit PNG: a file of a few kilobytes for any size, so its
// stored size, not its file, tells what reading it whole would cost.
inline QByteArray BlackPng(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 1;   // bit depth; colour type 0 (grey), no interlace
    const QByteArray rows(height * (1 + (width + 7) / 8), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4);   // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", QByteArray());
}

// The PNG with its header claiming another size, its checksum mended, so
// only the picture's data gives the lie away.
inline QByteArray WithPngSize(QByteArray png, int width, int height)
{
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    png.replace(16, 4, bigEndian(quint32(width)));
    png.replace(20, 4, bigEndian(quint32(height)));
    png.replace(29, 4, bigEndian(Crc32(png.mid(12, 17))));
    return png;
}

inline QByteArray PngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An icon of one entry holding image, whose directory claims side x side
// (0 for 256).
inline QByteArray Icon(const QByteArray& image, int side)
{
    QByteArray icon(22, '\0');
    qToLittleEndian(quint16(1), icon.data() + 2);
    qToLittleEndian(quint16(1), icon.data() + 4);
    icon[6] = char(side);
    icon[7] = char(side);
    qToLittleEndian(quint16(1), icon.data() + 10);
    qToLittleEndian(quint16(32), icon.data() + 12);
    qToLittleEndian(quint32(image.size()), icon.data() + 14);
    qToLittleEndian(quint32(icon.size()), icon.data() + 18);
    return icon + image;
}

// A small progressive colour JPEG as the writer saves it, its frame header
// then claiming width x height.
inline QByteArray ProgressiveJpeg(int width, int height)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        return QByteArray();
    const int frame = jpeg.indexOf("\xFF\xC2");
    if (frame < 0)
        return QByteArray();
    qToBigEndian(quint16(height), jpeg.data() + frame + 5);
    qToBigEndian(quint16(width), jpeg.data() + frame + 7);
    return jpeg;
}

#endif // HOSTILEPICTURES_H
