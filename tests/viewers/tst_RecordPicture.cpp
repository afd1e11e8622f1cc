#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "BubbleFixture.h"
#include "RecordPicture.h"
#include "VLMessageControl.h"

namespace {

quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Chunk(const char* type, const QByteArray& data)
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
QByteArray BlackPng(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 1;   // bit depth; colour type 0 (grey), no interlace
    const QByteArray rows(height * (1 + (width + 7) / 8), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4);   // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", QByteArray());
}

} // namespace

class tst_RecordPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAtTheShownSize_data();
    void readsAtTheShownSize();
    void aPictureTooCostlyToReadIsNotRead();
    void costOfReading_data();
    void costOfReading();

private:
    QString Write(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
    QString m_jpeg;
    QString m_png;
    QString m_huge;
};

void tst_RecordPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage photo(3000, 2000, QImage::Format_Grayscale8);
    photo.fill(128);
    m_jpeg = m_dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(photo.save(m_jpeg, "JPEG", 50));
    m_png = Write(QStringLiteral("portrait.png"), BlackPng(1000, 2000));
    m_huge = Write(QStringLiteral("huge.png"), BlackPng(12000, 12000));
    QVERIFY(!m_png.isEmpty() && !m_huge.isEmpty());
    QCOMPARE(QImageReader(m_huge).size(), QSize(12000, 12000));
}

void tst_RecordPicture::readsAtTheShownSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("exactly");
    QTest::addColumn<QSize>("shown");

    QTest::newRow("photo within a box") << "photo.jpg" << QSize(120, 90) << false << QSize(120, 80);
    QTest::newRow("photo as an avatar") << "photo.jpg" << QSize(30, 30) << true << QSize(30, 30);
    QTest::newRow("portrait within a box") << "portrait.png" << QSize(90, 120) << false << QSize(60, 120);
    QTest::newRow("never enlarged") << "portrait.png" << QSize(4000, 4000) << false << QSize(1000, 2000);
    QTest::newRow("no file") << "missing.png" << QSize(90, 120) << false << QSize();
    QTest::newRow("no path") << "" << QSize(90, 120) << false << QSize();
}

void tst_RecordPicture::readsAtTheShownSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, box);
    QFETCH(bool, exactly);
    QFETCH(QSize, shown);

    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
    const QImage picture = RecordPicture::Read(path, exactly ? RecordPicture::Exactly(box) : RecordPicture::Within(box));
    QCOMPARE(picture.size(), shown.isValid() ? shown : QSize(0, 0));
    QCOMPARE(RecordPicture::Load(path, RecordPicture::Within(box)).isNull(), !shown.isValid());
}

void tst_RecordPicture::aPictureTooCostlyToReadIsNotRead()
{
    // Read whole (one bit a pixel here), the file is a valid picture: only
    // what it would cost as the viewers hold pictures stops it.
    QCOMPARE(QImageReader(m_huge).read().size(), QSize(12000, 12000));
    QVERIFY(RecordPicture::Read(m_huge, RecordPicture::Within(QSize(120, 90))).isNull());
    QVERIFY(RecordPicture::Read(m_huge, RecordPicture::Exactly(QSize(30, 30))).isNull());

    // A bubble shows its fallback instead.
    BubbleFixture files;
    SimulatedMessage::Fields fields;
    fields.nTypeCode = 3;
    fields.strThumbnailPath = m_huge;
    VLMessageControl bubble(APP_TYPE_WECHAT, files.Message(fields), nullptr);
    auto* content = bubble.findChild<QLabel*>(QStringLiteral("label_content"));
    QCOMPARE(ShownImage(content), Fitted(QStringLiteral("/Application/openimgfailed.png"), QSize(128, 128)));
}

void tst_RecordPicture::costOfReading_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("scales");
    QTest::addColumn<bool>("read");

    QTest::newRow("huge thumbnail read whole") << QSize(12000, 12000) << QSize(90, 90) << false << false;
    QTest::newRow("huge thumbnail scaled while read") << QSize(12000, 12000) << QSize(90, 90) << true << true;
    QTest::newRow("a phone's photo read whole") << QSize(4032, 3024) << QSize(120, 90) << false << true;
    QTest::newRow("beyond what an eighth saves") << QSize(100000, 100000) << QSize(90, 90) << true << false;
}

void tst_RecordPicture::costOfReading()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, shown);
    QFETCH(bool, scales);
    QFETCH(bool, read);
    QCOMPARE(RecordPicture::ReadCost(stored, shown, scales) <= RecordPicture::MaxReadBytes, read);
}

QTEST_MAIN(tst_RecordPicture)
#include "tst_RecordPicture.moc"
