/*
 * Checks how pictures named by records are read: at the size they are shown, not at all when
 * reading would cost too much, and not when the path leads to something other than a regular file.
 * One temporary directory, filled once before the tests, holds ordinary pictures, a huge one, a
 * FIFO, a link to it and a folder named like a picture. Some tests call RecordPicture directly;
 * others open chat and contact windows and compare the labels with the fallback pictures. Large
 * pictures are decoded in the background, so those tests let the event loop run before they look
 * again.
 */
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtEndian>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BubbleFixture.h"
#include "CContactWindow.h"
#include "CControler.h"
#include "CThirdAppWinFrame.h"
#include "ChatFakes.h"
#include "MessageRecorder.h"
#include "RecordPicture.h"
#include "SimpleRecordFakes.h"
#include "VLMessageControl.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_AttachmentType.h"
#include "contract/SE_MessageType.h"

namespace {

// The checksum that PNG wants at the end of each chunk: the register starts with all bits set and
// is inverted at the end. Without either step, image readers would find a mismatch.
quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        // Without the cast, a byte of 0x80 or more could be sign-extended where char is signed and
        // flip the upper 24 bits too.
        crc ^= quint8(byte);
        // The bracket is all ones when the lowest bit is set and zero otherwise, so the polynomial
        // is applied just in the first case. For example, a register of 1 becomes 0xEDB88320, and
        // a register of 2 becomes 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Builds length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, so the empty end chunk has length 0 and is 12 bytes long in all. The type
// has to be four characters.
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
    // Width in bytes 0 to 3 and height in bytes 4 to 7, both big-endian; the bytes left at zero
    // choose the defaults.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 1;   // bit depth; colour type 0 (grey), no interlace
    // Each row is one filter byte plus its bits rounded up to whole bytes: 1 + 1500 = 1501 bytes
    // at a width of 12000, about 18 MB for 12000 rows. All zeros mean no filter and black pixels,
    // which compress to almost nothing.
    const QByteArray rows(height * (1 + (width + 7) / 8), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4);   // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) + Chunk("IEND", QByteArray());
}

// A reader stuck on a FIFO would hold the test for good: past its deadline
// the watchdog opens the FIFO for writing and closes it again, over and
// over, so a waiting open or read ends and the test fails instead of hanging.
class FifoWatchdog
{
public:
    FifoWatchdog(const QString& fifo, int nDeadlineMs)
        : m_thread([this, name = QFile::encodeName(fifo), nDeadlineMs] {
              std::unique_lock<std::mutex> lock(m_mutex);
              // Returns true as soon as the destructor sets the stop flag; then the thread ends
              // without having touched the FIFO.
              if (m_stop.wait_for(lock, std::chrono::milliseconds(nDeadlineMs), [this] { return m_bStop; }))
                  return;
              do {
                  // The flag goes up by the clock alone, before the FIFO is opened, so the work
                  // done under a watchdog has to end within the deadline.
                  m_bFired = true;
                  // With O_NONBLOCK this open fails at once when nobody reads, so the watchdog
                  // cannot get stuck on the FIFO itself. When there is a reader, the close that
                  // follows gives it an end of file.
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              } while (!m_stop.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_bStop; }));
          })
    {
    }
    ~FifoWatchdog()
    {
        {
            // The flag is set under the mutex so that the thread cannot miss the wake-up between
            // testing the flag and going to sleep. The lock is released before the join, because
            // the thread needs the mutex to leave its wait.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_stop.notify_all();
        m_thread.join();
    }
    // Whether something waited on the FIFO past the deadline.
    bool Fired() const { return m_bFired; }

private:
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_bStop = false;
    // Atomic because the test reads it without taking the mutex.
    std::atomic_bool m_bFired{false};
    // Declared last, so that the mutex, the condition variable and both flags exist before the
    // thread that uses them starts.
    std::thread m_thread;
};

// The wait for the download worker is twice as long, so the watchdog can free a stuck reader at 5
// seconds and the test still gets its answer before 10.
const int kDeadlineMs = 5000;

} // namespace

class tst_RecordPicture : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this first, before the _data functions too, which is why those can already use
    // the paths stored in the members.
    void initTestCase();
    void readsAtTheShownSize_data();
    void readsAtTheShownSize();
    void aPictureTooCostlyToReadIsNotRead();
    void costOfReading_data();
    void costOfReading();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void aConversationOfHostilePicturesOpens_data();
    void aConversationOfHostilePicturesOpens();
    void aLargePictureArrivesAfterTheFallback();

private:
    // Returns an empty string when the file cannot be opened or fully written; initTestCase checks
    // for that. The file is flushed and closed when the function returns.
    QString Write(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
    // Named as pictures, none of them is a file to read.
    QString m_fifo;
    QString m_folder;
    QString m_fifoLink;
    QString m_jpeg;
    QString m_png;
    QString m_huge;
};

void tst_RecordPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The 3:2 shape is what the expected sizes in readsAtTheShownSize_data are worked out from, as
    // is the 1:2 shape of the portrait.
    QImage photo(3000, 2000, QImage::Format_Grayscale8);
    photo.fill(128);
    m_jpeg = m_dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(photo.save(m_jpeg, "JPEG", 50));
    m_png = Write(QStringLiteral("portrait.png"), BlackPng(1000, 2000));
    m_huge = Write(QStringLiteral("huge.png"), BlackPng(12000, 12000));
    QVERIFY(!m_png.isEmpty() && !m_huge.isEmpty());
    // Asks for the size without decoding the pixels, which confirms that the hand-made header is
    // understood.
    QCOMPARE(QImageReader(m_huge).size(), QSize(12000, 12000));

    m_fifo = m_dir.filePath(QStringLiteral("fifo.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
    m_folder = m_dir.filePath(QStringLiteral("folder.png"));
    QVERIFY(QDir().mkdir(m_folder));
    m_fifoLink = m_dir.filePath(QStringLiteral("link.jpg"));
    QVERIFY(QFile::link(m_fifo, m_fifoLink));
}

void tst_RecordPicture::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("fifo") << m_fifo;
    QTest::newRow("link to a fifo") << m_fifoLink;
    QTest::newRow("directory") << m_folder;
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
}

void tst_RecordPicture::onlyRegularFilesAreRead()
{
    QFETCH(QString, path);
    FifoWatchdog watchdog(m_fifo, kDeadlineMs);
    QObject receiver;
    QVERIFY(RecordPicture::Read(path, RecordPicture::Within(QSize(120, 90))).isNull());
    QVERIFY(RecordPicture::Load(path, RecordPicture::Exactly(QSize(30, 30))).isNull());
    // Nothing now and nothing later: a path that cannot be read must not leave a background read
    // behind.
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(path, RecordPicture::Within(QSize(120, 90)), &receiver, [](const QImage&) {});
    QVERIFY(soon.image.isNull());
    QVERIFY(!soon.bLater);

    // The download worker's head images too: it answers at once, with nothing.
    CControler* controler = CControler::GetInitance();
    // The spy has to be connected before the task is posted, or a quick answer could be missed.
    QSignalSpy answers(controler, &CControler::SignalImageLoadEnd);
    int task = 0;
    controler->PostImageLoadTask(path, &task);
    QVERIFY(answers.wait(2 * kDeadlineMs));
    QCOMPARE(answers.at(0).at(0).toBool(), false);
    QVERIFY2(!watchdog.Fired(), "a read waited on the FIFO");
}

void tst_RecordPicture::aConversationOfHostilePicturesOpens_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("path");
    // Three applications with three paths each make nine rows.
    for (int app : {int(APP_TYPE_WECHAT), int(APP_TYPE_WHATSAPP), int(APP_TYPE_MESSAGE)}) {
        const char* name = app == APP_TYPE_WECHAT ? "wechat" : app == APP_TYPE_WHATSAPP ? "whatsapp" : "messages";
        QTest::addRow("%s, fifo", name) << app << m_fifo;
        QTest::addRow("%s, directory", name) << app << m_folder;
        QTest::addRow("%s, endless device", name) << app << QStringLiteral("/dev/zero");
    }
}

void tst_RecordPicture::aConversationOfHostilePicturesOpens()
{
    QFETCH(int, app);
    QFETCH(QString, path);
    using namespace chatfakes;

    // The path as head image, thumbnail, media, emoji and attachment of one
    // conversation.
    ChatApplication chat(app);
    Conversation& conversation = chat.AddConversation(QStringLiteral("Ann"));
    conversation.headImage = path;
    const bool bWeChat = app == APP_TYPE_WECHAT;
    const bool bMessages = app == APP_TYPE_MESSAGE;
    // Only WeChat messages get the type code; for the other applications it is 0 and the media
    // kind or the attachments have to tell what the message is.
    auto picture = [&](int nCode, int nKind) -> StubMessage& {
        StubMessage& message = conversation.AddMessage(QString(), bWeChat ? nCode : 0);
        message.mediaKind = nKind;
        return message;
    };
    if (bMessages) {
        picture(0, 0).AddAttachment(ATTACHMENT_TYPE_IMAGE).filePath = path;
        StubMessage& video = picture(0, 0);
        video.AddAttachment(ATTACHMENT_TYPE_VIDEO);
        video.thumbnailPath = path;
    } else {
        picture(MESSAGE_TYPE_IMAGE, 0).thumbnailPath = path;
        picture(MESSAGE_TYPE_IMAGE, 0).mediaPath = path;
        picture(MESSAGE_TYPE_VIDEO, 1).thumbnailPath = path;
    }
    if (bWeChat)
        picture(MESSAGE_TYPE_EMOJI, 5).emojiPath = path;

    FifoWatchdog watchdog(m_fifo, kDeadlineMs);
    MessageRecorder page;
    CThirdAppWinFrame window(&chat, 0, false, nullptr);
    window.SetParentHandle(page.GetHandle());
    window.resize(710, 595);
    KVTSendMessage(window.GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
    window.show();
    QCoreApplication::processEvents();

    const QImage failed = Fitted(QStringLiteral("/Application/openimgfailed.png"), QSize(128, 128));
    const QImage video = bMessages ? Fitted(QStringLiteral("/scanresult/WeChatSendVideo.png"), QSize(1000, 1000))
                                   : Fitted(QStringLiteral("/AppImages/OtherSendVideo.png"), QSize(130, 122));
    int nFailed = 0;
    int nVideos = 0;
    // Bubbles are recognised by the pixels they show. Each comparison adds 0 or 1 to its count.
    for (VLMessageControl* bubble : window.findChildren<VLMessageControl*>()) {
        const QImage shown = ShownImage(bubble->findChild<QLabel*>(QStringLiteral("label_content")));
        nFailed += shown == failed;
        nVideos += shown == video;
    }
    // WeChat has a picture by thumbnail, one by media path and an emoji, so three fallbacks;
    // WhatsApp has the two pictures; Messages has one picture attachment. The video is counted
    // apart, since its own picture stands in for the thumbnail.
    QCOMPARE(nFailed, bWeChat ? 3 : bMessages ? 1 : 2);
    QCOMPARE(nVideos, 1);

    QLabel* head = window.findChild<QTableWidget*>(QStringLiteral("TableMessageList"))
                       ->cellWidget(0, 0)
                       ->findChild<QLabel*>(QStringLiteral("LabelHeadPortrait"));
    // The conversation's head image has the same unreadable path, so its row must show the default
    // avatar, scaled to 30 by 30.
    QVERIFY(head);
    const QImage avatar = QImage(SkinPicture(QStringLiteral("/Application/DefaultAvatar.png")))
                              .scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(ShownImage(head), avatar);
    QVERIFY2(!watchdog.Fired(), "the conversation waited on the FIFO");
}

void tst_RecordPicture::aLargePictureArrivesAfterTheFallback()
{
    BubbleFixture files;
    const QString large = files.Picture(2000, 1000);
    // Makes sure that two million pixels are above the limit for reading at once. Should the limit
    // be raised past that, this line fails and not the checks on the placeholder.
    QVERIFY(qint64(2000) * 1000 > RecordPicture::ThumbnailPixels);
    const QColor blue(40, 120, 200);
    auto placeholder = [](const QString& name, QSize size) {
        return RecordPicture::Placeholder(QPixmap(SkinPicture(name)), size).toImage().convertToFormat(QImage::Format_ARGB32);
    };

    SimulatedMessage::Fields fields;
    fields.nTypeCode = MESSAGE_TYPE_IMAGE;
    fields.strThumbnailPath = large;
    VLMessageControl photo(APP_TYPE_WECHAT, files.Message(fields), nullptr);
    QLabel* content = photo.findChild<QLabel*>(QStringLiteral("label_content"));
    // Until it is decoded the fallback stands in its place, at its size, so
    // the bubble keeps its size when it arrives.
    QCOMPARE(ShownImage(content), placeholder(QStringLiteral("/Application/openimgfailed.png"), QSize(120, 60)));
    // Equal minimum and maximum fix the label's size. The 2:1 picture is shown at 120 by 60, and
    // the placeholder already takes that room.
    QCOMPARE(content->minimumSize(), QSize(120, 60));
    QCOMPARE(content->maximumSize(), QSize(120, 60));
    // Polls while the event loop runs, since the decoded picture arrives through it. The pixel is
    // the centre of the 120 by 60 picture, away from any softened edge.
    QTRY_COMPARE(ShownImage(content).pixelColor(60, 30), blue);
    QCOMPARE(content->pixmap(Qt::ReturnByValue).size(), QSize(120, 60));
    QCOMPARE(content->maximumSize(), QSize(120, 60));

    // A Message video shows the video picture first.
    SimulatedMessage::Fields videoFields;
    videoFields.strThumbnailPath = large;
    VLMessageControl video(APP_TYPE_MESSAGE, files.Message(videoFields), nullptr);
    video.SetMessageVideo();
    QLabel* videoContent = video.findChild<QLabel*>(QStringLiteral("label_content"));
    QCOMPARE(ShownImage(videoContent), placeholder(QStringLiteral("/scanresult/WeChatSendVideo.png"), QSize(90, 45)));
    QTRY_COMPARE(ShownImage(videoContent).pixelColor(45, 22), blue);
    QCOMPARE(videoContent->pixmap(Qt::ReturnByValue).size(), QSize(90, 45));

    // A contact's portrait too; one decoded after another contact was shown
    // stays away.
    QPixmap red(64, 64);
    red.fill(Qt::red);
    const QString small = m_dir.filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(small));
    ContactBook book;
    book.Add(QStringLiteral("Large"), QStringLiteral("Photo")).headImage = large;
    book.Add(QStringLiteral("Small"), QStringLiteral("Photo")).headImage = small;
    {
        CContactWindow window(&book.set, false);
        window.show();
        QLabel* portrait = window.findChild<QWidget*>(QStringLiteral("WidgetDetail"))
                               ->findChild<QLabel*>(QStringLiteral("LabelHeadPortrait"));
        const QImage avatar = QImage(SkinPicture(QStringLiteral("/AppImages/DefaultAvatar_40x40.png")))
                                  .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        // The contact with the large picture is shown first, and its portrait starts as the
        // default avatar.
        QCOMPARE(ShownImage(portrait), avatar);
        QTRY_COMPARE(ShownImage(portrait).pixelColor(20, 20), QColor(40, 120, 200));

        // Going from the small portrait to the large one and straight back leaves a decode of the
        // large one under way while the small one is on show.
        ClickRow(RecordList(&window), 1);
        ClickRow(RecordList(&window), 0);
        ClickRow(RecordList(&window), 1);
        // The pool is emptied first and the events are run afterwards, so a late result has been
        // delivered by the time the pixel is checked. It has to be red still, not the blue of the
        // large picture.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QCoreApplication::processEvents();
        QCOMPARE(ShownImage(portrait).pixelColor(20, 20), QColor(Qt::red));
    }

    // A bubble that goes before its picture is decoded is left alone.
    for (int i = 0; i < 8; ++i)
        delete new VLMessageControl(APP_TYPE_WECHAT, files.Message(fields), nullptr);
    // Waits for the decodes the deleted bubbles had asked for, then delivers what they queued, so
    // a result that still reached for its bubble would do so here.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::processEvents();
}

void tst_RecordPicture::readsAtTheShownSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("exactly");
    QTest::addColumn<QSize>("shown");

    // The smaller ratio wins: 120/3000 is 0.04 and 90/2000 is 0.045, so the photo becomes 120 by
    // 80. For the portrait, 90/1000 is 0.09 and 120/2000 is 0.06, which gives 60 by 120.
    QTest::newRow("photo within a box") << "photo.jpg" << QSize(120, 90) << false << QSize(120, 80);
    QTest::newRow("photo as an avatar") << "photo.jpg" << QSize(30, 30) << true << QSize(30, 30);
    QTest::newRow("portrait within a box") << "portrait.png" << QSize(90, 120) << false << QSize(60, 120);
    QTest::newRow("never enlarged") << "portrait.png" << QSize(4000, 4000) << false << QSize(1000, 2000);
    // An invalid size stands for a picture that cannot be read.
    QTest::newRow("no file") << "missing.png" << QSize(90, 120) << false << QSize();
    QTest::newRow("no path") << "" << QSize(90, 120) << false << QSize();
}

void tst_RecordPicture::readsAtTheShownSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, box);
    QFETCH(bool, exactly);
    QFETCH(QSize, shown);

    // An empty name has to stay an empty path; joined to the directory it would name the directory
    // itself.
    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
    const QImage picture = RecordPicture::Read(path, exactly ? RecordPicture::Exactly(box) : RecordPicture::Within(box));
    // A null image reports 0 by 0 while a default QSize is -1 by -1, hence the translation.
    QCOMPARE(picture.size(), shown.isValid() ? shown : QSize(0, 0));
    QCOMPARE(RecordPicture::Load(path, RecordPicture::Within(box)).isNull(), !shown.isValid());
}

void tst_RecordPicture::aPictureTooCostlyToReadIsNotRead()
{
    // Read whole (one bit a pixel here), the file is a valid picture: only
    // what it would cost as the viewers hold pictures stops it.
    QCOMPARE(QImageReader(m_huge).read().size(), QSize(12000, 12000));
    // One bit a pixel makes about 18 MB, but at four bytes a pixel the same picture would take
    // 576,000,000 bytes. The small target size does not help, with a box or with an exact size.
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
    // An eighth each way still leaves 12500 by 12500, or 156,250,000 pixels. That is more than the
    // 144,000,000 of the huge thumbnail, which is already refused when read whole.
    QTest::newRow("beyond what an eighth saves") << QSize(100000, 100000) << QSize(90, 90) << true << false;
}

void tst_RecordPicture::costOfReading()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, shown);
    QFETCH(bool, scales);
    QFETCH(bool, read);
    // Works from sizes alone, without a file, so even a picture of 100000 by 100000 can be tested.
    // A cost equal to the limit is still allowed.
    QCOMPARE(RecordPicture::ReadCost(stored, shown, scales) <= RecordPicture::MaxReadBytes, read);
}

QTEST_MAIN(tst_RecordPicture)
#include "tst_RecordPicture.moc"
