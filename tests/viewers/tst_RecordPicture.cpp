/*
 * Checks how pictures from a backup are probed, costed and decoded, and what the viewers show
 * while one is pending or refused. The files are written once before the other slots run: ordinary
 * pictures, pictures too large to hold, files whose headers mislead, and paths that are no regular
 * files. Some slots call the reader directly, on the GUI thread and on workers; others open
 * bubbles, contacts or conversations and compare the pixels shown. Decoding off the GUI thread
 * ends in a callback, so those checks run the event loop, and all decodes share one memory budget
 * within the process.
 */
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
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
#include "DecodeBudget.h"
#include "HostilePictures.h"
#include "MessageRecorder.h"
#include "PictureProbe.h"
#include "RecordPicture.h"
#include "SimpleRecordFakes.h"
#include "VLMessageControl.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_AttachmentType.h"
#include "contract/SE_MessageType.h"

namespace {

// The markers of a JPEG up to its first scan: a frame header of the given
// type and size with one (id, sampling) per component, and a first scan of
// nScan components. Fill bytes and an application segment come first, as
// in written files.
QByteArray JpegHeader(uchar frameType, int width, int height, const QList<int>& sampling, int nScan)
{
    // The length is given because the literal holds a zero byte. After the start marker comes one
    // fill byte, then the application segment, whose length of 6 counts its own two bytes and the
    // four letters.
    QByteArray jpeg("\xFF\xD8\xFF\xFF\xE0\x00\x06JFIF", 11);
    QByteArray frame(10, '\0');
    frame[0] = '\xFF';
    frame[1] = char(frameType);
    // The ten fixed bytes are marker, length, precision, height, width and component count, with
    // height before width. The length leaves out the marker: three components give 8 + 3 * 3 = 17.
    qToBigEndian(quint16(8 + 3 * sampling.size()), frame.data() + 2);
    frame[4] = 8;
    qToBigEndian(quint16(height), frame.data() + 5);
    qToBigEndian(quint16(width), frame.data() + 7);
    frame[9] = char(sampling.size());
    // Three bytes a component: an id counted from 1, the sampling factors (horizontal in the high
    // half, vertical in the low half) and quantization table 0.
    for (int i = 0; i < sampling.size(); ++i)
        frame += QByteArray(1, char(i + 1)) + QByteArray(1, char(sampling[i])) + QByteArray(1, '\0');
    QByteArray scan("\xFF\xDA", 2);
    scan += QByteArray(2, '\0');
    // The length counts itself, the component count and the 2 * nScan + 3 zero bytes appended at
    // the end: 12 for three components. No picture data follows, so the result serves for reading
    // headers, not for decoding.
    qToBigEndian(quint16(6 + 2 * nScan), scan.data() + 2);
    scan += char(nScan);
    return jpeg + frame + scan + QByteArray(2 * nScan + 3, '\0');
}

// Read on a thread of its own (a future's result may run its task on the
// waiting thread).
QImage ReadOnWorker(const QString& path, const RecordPicture::Fit& fit)
{
    QImage image;
    std::thread worker([&] { image = RecordPicture::Read(path, fit); });
    // The worker writes to a local of this function by reference, so it has to end before the
    // image is returned.
    worker.join();
    return image;
}

// A reader stuck on a FIFO would hold the test for good: past its deadline
// the watchdog opens the FIFO for writing and closes it again, over and
// over, so a waiting open or read ends and the test fails instead of hanging.
class FifoWatchdog
{
public:
    // The name is encoded into a byte array the thread owns, so the caller's string need not
    // outlive the constructor.
    FifoWatchdog(const QString& fifo, int nDeadlineMs)
        : m_thread([this, name = QFile::encodeName(fifo), nDeadlineMs] {
              std::unique_lock<std::mutex> lock(m_mutex);
              // Gives true if the destructor set m_bStop within the deadline; the thread then ends
              // without touching the FIFO.
              if (m_stop.wait_for(lock, std::chrono::milliseconds(nDeadlineMs), [this] { return m_bStop; }))
                  return;
              do {
                  // Set before looking for a reader: it records that the deadline passed while the
                  // watchdog was still there.
                  m_bFired = true;
                  // With O_NONBLOCK this open fails at once while nobody has the FIFO open for
                  // reading, so the watchdog cannot get stuck itself. When it succeeds, it
                  // releases a reader blocked in open, and the close gives a blocked read its end
                  // of file.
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
            // The inner block lets go of the mutex before the join. The thread needs it to return
            // from its wait, so joining with the lock held would never end.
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
    // Atomic because Fired() reads it on the test's thread without taking the mutex; m_bStop is
    // guarded by the mutex instead.
    std::atomic_bool m_bFired{false};
    // Declared last on purpose: members are built in the order of declaration, and the thread may
    // use the mutex, the condition and both flags as soon as it starts.
    std::thread m_thread;
};

// Given to the watchdog. Waits for an answer that may hang on the FIFO must be longer, so the
// watchdog frees the reader first.
const int kDeadlineMs = 5000;

} // namespace

class tst_RecordPicture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the _data slots, so their rows can already use the paths set here.
    void initTestCase();
    void readsAtTheShownSize_data();
    void readsAtTheShownSize();
    void aPictureTooCostlyToReadIsNotRead();
    void headerGivesFormatSizeAndCost_data();
    void headerGivesFormatSizeAndCost();
    void hostilePicturesAreNotDecoded_data();
    void hostilePicturesAreNotDecoded();
    void aCostlyPictureWaitsForTheBudgetOnItsWorker();
    void rowAvatarsCostlierThanAThumbnailArrive();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void aConversationOfHostilePicturesOpens_data();
    void aConversationOfHostilePicturesOpens();
    void aLargePictureArrivesAfterTheFallback();

private:
    // Gives the path of the new file, or an empty string if it could not be opened or written in
    // full; callers check for that, as a missing file would look like a refused picture.
    QString Write(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QString();
        return path;
    }

    // Removes the folder and the files in it when the test object goes.
    QTemporaryDir m_dir;
    // Named as pictures, none of them is a file to read.
    QString m_fifo;
    QString m_folder;
    QString m_fifoLink;
    QString m_jpeg;
    QString m_png;
    QString m_huge;
    QString m_lyingIcon;
    QString m_progressive;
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
    // The name says JPEG and the content is PNG, so it reads only if the content decides.
    QVERIFY(!Write(QStringLiteral("png.jpg"), BlackPng(300, 300)).isEmpty());
    QVERIFY(!Write(QStringLiteral("map.png"), "/* XPM */\nstatic char* map[] = {\"2 1 1 1\", \". c #000000\", \"..\"};\n").isEmpty());
    QVERIFY(!Write(QStringLiteral("pixmap.jpg"), QByteArray("P6 2 1 255\n") + QByteArray(6, '\x7f')).isEmpty());
    // Shows that Qt itself can read the image map, so a null result from RecordPicture later is a
    // refusal and not a missing image plugin.
    QVERIFY(!QImageReader(m_dir.filePath(QStringLiteral("map.png"))).read().isNull());
    // The hostile files: an icon whose directory says 256 x 256 around a
    // PNG of 20000 x 20000, and a progressive JPEG of 28000 x 28000.
    m_lyingIcon = Write(QStringLiteral("icon.ico"), Icon(WithPngSize(BlackPng(64, 64), 20000, 20000), 0));
    m_progressive = Write(QStringLiteral("progressive.jpg"), ProgressiveJpeg(28000, 28000));
    QVERIFY(!m_lyingIcon.isEmpty() && !m_progressive.isEmpty());
    // These sizes are preconditions: Qt's reader believes the icon's directory, which says nothing
    // of the 20000 x 20000 inside, and it accepts the headers of the other two files.
    QCOMPARE(QImageReader(m_lyingIcon).size(), QSize(256, 256));
    QCOMPARE(QImageReader(m_progressive).size(), QSize(28000, 28000));
    QCOMPARE(QImageReader(m_huge).size(), QSize(12000, 12000));

    m_fifo = m_dir.filePath(QStringLiteral("fifo.png"));
    // Readable and writable for the owner, because the reader under test and the watchdog open
    // opposite ends.
    QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
    m_folder = m_dir.filePath(QStringLiteral("folder.png"));
    QVERIFY(QDir().mkdir(m_folder));
    m_fifoLink = m_dir.filePath(QStringLiteral("link.jpg"));
    // A link has to be judged by what it points to; its own name and path look like any other
    // picture's.
    QVERIFY(QFile::link(m_fifo, m_fifoLink));
}

void tst_RecordPicture::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("fifo") << m_fifo;
    QTest::newRow("link to a fifo") << m_fifoLink;
    QTest::newRow("directory") << m_folder;
    // Reading this device to its end would never finish.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
}

void tst_RecordPicture::onlyRegularFilesAreRead()
{
    QFETCH(QString, path);
    // Watches the FIFO for each row, also those with another path. There it finds no reader to
    // release, but Fired() still tells that the row took longer than the deadline.
    FifoWatchdog watchdog(m_fifo, kDeadlineMs);
    QObject receiver;
    QVERIFY(RecordPicture::Read(path, RecordPicture::Within(QSize(120, 90))).isNull());
    QVERIFY(ReadOnWorker(path, RecordPicture::Exactly(QSize(30, 30))).isNull());
    // ReadSoon has three outcomes: an image at once, bLater with the image coming to the callback,
    // or neither. Neither is wanted here: nothing to show and nothing to wait for.
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(path, RecordPicture::Within(QSize(120, 90)), &receiver, [](const QImage&) {});
    QVERIFY(soon.image.isNull());
    QVERIFY(!soon.bLater);

    // The download worker's head images too: it answers at once, with nothing.
    CControler* controler = CControler::GetInitance();
    // Connected before the task is posted, so an answer given straight away is counted too.
    QSignalSpy answers(controler, &CControler::SignalImageLoadEnd);
    int task = 0;
    controler->PostImageLoadTask(path, &task);
    // Ten seconds against the watchdog's five: a worker stuck on the FIFO is released first, and
    // the test can then report it through Fired().
    QVERIFY(answers.wait(2 * kDeadlineMs));
    QCOMPARE(answers.at(0).at(0).toBool(), false);
    QVERIFY2(!watchdog.Fired(), "a read waited on the FIFO");
}

void tst_RecordPicture::aConversationOfHostilePicturesOpens_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<QString>("path");
    // Three apps with five paths each give 15 rows; the app's name in front keeps the row names
    // apart.
    for (int app : {int(APP_TYPE_WECHAT), int(APP_TYPE_WHATSAPP), int(APP_TYPE_MESSAGE)}) {
        const char* name = app == APP_TYPE_WECHAT ? "wechat" : app == APP_TYPE_WHATSAPP ? "whatsapp" : "messages";
        QTest::addRow("%s, fifo", name) << app << m_fifo;
        QTest::addRow("%s, directory", name) << app << m_folder;
        QTest::addRow("%s, endless device", name) << app << QStringLiteral("/dev/zero");
        QTest::addRow("%s, icon of a huge PNG", name) << app << m_lyingIcon;
        QTest::addRow("%s, huge progressive JPEG", name) << app << m_progressive;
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
    // Only WeChat messages get a type code. The others are given 0 and are told apart by their
    // media kind or their attachments.
    auto picture = [&](int nCode, int nKind) -> StubMessage& {
        StubMessage& message = conversation.AddMessage(QString(), bWeChat ? nCode : 0);
        message.mediaKind = nKind;
        return message;
    };
    // Messages carries its pictures as attachments: an image by its file path, a video by the
    // thumbnail of its message. The other apps take theirs from the thumbnail and media paths.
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
    // Stands before the window so that it is destroyed after it.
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
    for (VLMessageControl* bubble : window.findChildren<VLMessageControl*>()) {
        const QImage shown = ShownImage(bubble->findChild<QLabel*>(QStringLiteral("label_content")));
        // A comparison adds 1 when it holds, so both counters go over the bubbles in one pass.
        nFailed += shown == failed;
        nVideos += shown == video;
    }
    // WeChat has two image messages and the emoji, Messages one image attachment, WhatsApp two
    // image messages. The single video in each shows the video picture instead.
    QCOMPARE(nFailed, bWeChat ? 3 : bMessages ? 1 : 2);
    QCOMPARE(nVideos, 1);

    // Looked up inside the widget of row 0, so it is the head image in the conversation list that
    // is compared.
    QLabel* head = window.findChild<QTableWidget*>(QStringLiteral("TableMessageList"))
                       ->cellWidget(0, 0)
                       ->findChild<QLabel*>(QStringLiteral("LabelHeadPortrait"));
    QVERIFY(head);
    // Built as the row should show it: 30 x 30 without keeping proportions, in the same pixel
    // format as ShownImage's result, since QImage compares pixels.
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
    // At four bytes a pixel the picture costs 8,000,000 bytes. It has to be above the thumbnail
    // limit, or it would be decoded at once and no fallback would show.
    QVERIFY(qint64(2000) * 1000 * 4 > RecordPicture::ThumbnailCost);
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
    // Equal minimum and maximum fix the label at 120 x 60, which is 2000 x 1000 scaled by 0.06.
    QCOMPARE(content->minimumSize(), QSize(120, 60));
    QCOMPARE(content->maximumSize(), QSize(120, 60));
    // Retries while events are processed, which lets the decoded picture reach the label. The
    // pixel is the centre of 120 x 60.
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
    // Red, so it cannot be mistaken for the blue of the large picture. It costs 64 * 64 * 4 =
    // 16384 bytes against 8,000,000.
    red.fill(Qt::red);
    const QString small = m_dir.filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(small));
    ContactBook book;
    book.Add(QStringLiteral("Large"), QStringLiteral("Photo")).headImage = large;
    book.Add(QStringLiteral("Small"), QStringLiteral("Photo")).headImage = small;
    {
        CContactWindow window(&book.set, false);
        window.show();
        // Searched below WidgetDetail because the list's rows hold labels of the same name.
        QLabel* portrait = window.findChild<QWidget*>(QStringLiteral("WidgetDetail"))
                               ->findChild<QLabel*>(QStringLiteral("LabelHeadPortrait"));
        const QImage avatar = QImage(SkinPicture(QStringLiteral("/AppImages/DefaultAvatar_40x40.png")))
                                  .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ShownImage(portrait), avatar);
        QTRY_COMPARE(ShownImage(portrait).pixelColor(20, 20), QColor(40, 120, 200));

        // Goes to the small contact, back to the large one and to the small one again, so a decode
        // for the large portrait may still be running when it is no longer the one shown.
        ClickRow(RecordList(&window), 1);
        ClickRow(RecordList(&window), 0);
        ClickRow(RecordList(&window), 1);
        // Lets the workers finish, then delivers what they posted. Only after both would a late
        // blue portrait have replaced the red one.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QCoreApplication::processEvents();
        QCOMPARE(ShownImage(portrait).pixelColor(20, 20), QColor(Qt::red));
    }

    // A bubble that goes before its picture is decoded is left alone.
    for (int i = 0; i < 8; ++i)
        delete new VLMessageControl(APP_TYPE_WECHAT, files.Message(fields), nullptr);
    // The bubbles are gone by now, so results arriving here find their receivers deleted; the test
    // passes by getting through this.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::processEvents();
}

void tst_RecordPicture::readsAtTheShownSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("exactly");
    QTest::addColumn<QSize>("shown");
    // Tells whether the GUI thread may decode the file itself; if not, a direct Read there must
    // come back empty although the worker gets the picture.
    QTest::addColumn<bool>("onGuiThread");

    // The photo is decoded at an eighth, as cheap as a thumbnail.
    QTest::newRow("photo within a box") << "photo.jpg" << QSize(120, 90) << false << QSize(120, 80) << true;
    // At an eighth the 3000 x 2000 photo is 375 x 250, far below its full size in memory. Exactly
    // then gives 30 x 30 whatever the proportions.
    QTest::newRow("photo as an avatar") << "photo.jpg" << QSize(30, 30) << true << QSize(30, 30) << true;
    // The tighter side decides: 120 / 2000 = 0.06 against 90 / 1000 = 0.09, so 60 x 120. Whole, it
    // takes 1000 * 2000 * 4 = 8,000,000 bytes, too much for the GUI thread.
    QTest::newRow("portrait within a box") << "portrait.png" << QSize(90, 120) << false << QSize(60, 120) << false;
    QTest::newRow("never enlarged") << "portrait.png" << QSize(4000, 4000) << false << QSize(1000, 2000) << false;
    QTest::newRow("a PNG named as a JPEG") << "png.jpg" << QSize(120, 90) << false << QSize(90, 90) << true;
    // An invalid size in the "shown" column stands for no picture.
    QTest::newRow("no file") << "missing.png" << QSize(90, 120) << false << QSize() << true;
    QTest::newRow("no path") << "" << QSize(90, 120) << false << QSize() << true;
    // The readers of Qt read these too, but a backup holds none.
    QTest::newRow("image map") << "map.png" << QSize(90, 120) << false << QSize() << true;
    QTest::newRow("portable pixmap") << "pixmap.jpg" << QSize(90, 120) << false << QSize() << true;
}

void tst_RecordPicture::readsAtTheShownSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, box);
    QFETCH(bool, exactly);
    QFETCH(QSize, shown);
    QFETCH(bool, onGuiThread);

    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);
    const RecordPicture::Fit fit = exactly ? RecordPicture::Exactly(box) : RecordPicture::Within(box);
    const QImage picture = ReadOnWorker(path, fit);
    // A null image reports 0 x 0 while QSize() is -1 x -1, so the marker has to be turned into 0 x
    // 0 before comparing.
    QCOMPARE(picture.size(), shown.isValid() ? shown : QSize(0, 0));
    // The GUI thread decodes only what costs no more than a thumbnail.
    QCOMPARE(RecordPicture::Read(path, fit).size(), shown.isValid() && onGuiThread ? shown : QSize(0, 0));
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
    // The fallback is fitted to its own 128 x 128 box here, not drawn at the size of the picture
    // as it is while a decode is pending: nothing will arrive to replace it.
    QCOMPARE(ShownImage(content), Fitted(QStringLiteral("/Application/openimgfailed.png"), QSize(128, 128)));
}

void tst_RecordPicture::headerGivesFormatSizeAndCost_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("stored");
    // What the decoder was measured to hold, in MB (0: not a picture).
    QTest::addColumn<double>("costMb");

    // Samples a pixel follow from these: 0x22 is two by two for the first component, with the
    // others at a quarter of that, so 1.5 in all. Three times 0x11 gives 3.
    const QList<int> yuv420{0x22, 0x11, 0x11};
    const QList<int> yuv444{0x11, 0x11, 0x11};
    // Baseline frames in one scan are decoded at an eighth.
    QTest::newRow("huge baseline JPEG for a box") << JpegHeader(0xC0, 12000, 12000, yuv420, 3) << QSize(90, 90) << QByteArray("jpeg")
                                                  << QSize(12000, 12000) << 9.0;
    // An eighth of 32000 is 4000, and 4000 * 4000 * 4 bytes are 64 MB. The row above works out the
    // same way: 1500 * 1500 * 4 is 9 MB.
    QTest::newRow("baseline 4:4:4 JPEG for an avatar") << JpegHeader(0xC0, 32000, 32000, yuv444, 3) << QSize(40, 40)
                                                       << QByteArray("jpeg") << QSize(32000, 32000) << 64.0;
    // Several scans keep every coefficient of the frame: two bytes a sample.
    QTest::newRow("progressive JPEG for a box") << JpegHeader(0xC2, 28000, 28000, yuv420, 3) << QSize(120, 120) << QByteArray("jpeg")
                                                << QSize(28000, 28000) << 2401.0;
    // One sample a pixel: 8000 * 8000 * 2 bytes are 128 MB of coefficients, plus 1000 * 1000 * 4 =
    // 4 MB for the picture at an eighth. The row above has 1.5 samples: 2352 MB + 49 MB.
    QTest::newRow("progressive grey JPEG") << JpegHeader(0xC2, 8000, 8000, {0x11}, 1) << QSize(40, 40) << QByteArray("jpeg")
                                           << QSize(8000, 8000) << 132.0;
    // A baseline frame, but its first scan names one of three components, so more scans must
    // follow and the coefficients are kept: 32000 * 32000 * 3 * 2 = 6144 MB, plus 64 MB for the
    // picture.
    QTest::newRow("baseline 4:4:4 JPEG scan by scan") << JpegHeader(0xC0, 32000, 32000, yuv444, 1) << QSize(40, 40)
                                                      << QByteArray("jpeg") << QSize(32000, 32000) << 6208.0;
    QTest::newRow("a phone's progressive photo") << JpegHeader(0xC2, 4032, 3024, yuv420, 3) << QSize(120, 90) << QByteArray("jpeg")
                                                 << QSize(4032, 3024) << 37.3;
    QTest::newRow("lossless JPEG") << JpegHeader(0xC3, 100, 100, {0x11}, 1) << QSize(40, 40) << QByteArray() << QSize() << 0.0;
    // The scan comes with no frame header before it, so there is no size to work from and the file
    // counts as no picture.
    QTest::newRow("JPEG without a frame header") << QByteArray("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 12)
                                                 << QSize(40, 40) << QByteArray() << QSize() << 0.0;
    // PNGs, GIFs and bitmaps are decoded whole.
    QTest::newRow("huge PNG") << BlackPng(12000, 12000) << QSize(90, 90) << QByteArray("png") << QSize(12000, 12000) << 576.0;
    QTest::newRow("PNG of 16 bits a channel")
        << [] {
               // Four channels of two bytes make eight bytes a pixel: 100 * 50 * 8 = 40,000 bytes,
               // twice what a plain four-byte picture would hold.
               QImage deep(100, 50, QImage::Format_RGBA64);
               deep.fill(Qt::red);
               return PngOf(deep);
           }() << QSize(100, 50) << QByteArray("png") << QSize(100, 50) << 0.04;
    // GIF sizes are little-endian, so the bytes 10 27 read as 0x2710, which is 10000. The cost is
    // 10000 * 10000 * 4 = 400 MB.
    QTest::newRow("GIF") << QByteArray("GIF89a\x10\x27\x10\x27\x00\x00\x00", 13) << QSize(90, 90) << QByteArray("gif")
                         << QSize(10000, 10000) << 400.0;
    QByteArray bitmap("BM", 2);
    // Twelve zero bytes complete the 14-byte file header. The height is stored as -1024, where the
    // minus sign marks rows running from the top down; the size has to come out as 2048 x 1024,
    // without the sign.
    bitmap += QByteArray(12, '\0') + QByteArray("\x28\0\0\0\x00\x08\0\0\x00\xFC\xFF\xFF", 12) + QByteArray(16, '\0');
    QTest::newRow("top-down bitmap") << bitmap << QSize(90, 90) << QByteArray("bmp") << QSize(2048, 1024) << 8.4;
    // An icon's PNG counts at its own size, whatever the directory says.
    QTest::newRow("icon of a huge PNG") << Icon(WithPngSize(BlackPng(64, 64), 20000, 20000), 0) << QSize(90, 90)
                                        << QByteArray("ico") << QSize(20000, 20000) << 1600.0;
    QByteArray dib(40, '\0');
    dib[0] = 40;
    dib[4] = 32;
    // A bitmap inside an icon states twice its height, for the colours and the mask below them: 64
    // here means 32 rows. The cost is 32 * 32 * 4 = 4096 bytes.
    dib[8] = 64;
    QTest::newRow("icon of a bitmap") << Icon(dib, 32) << QSize(32, 32) << QByteArray("ico") << QSize(32, 32) << 0.004;
    // The low bytes are cleared and the second ones set, so the width becomes 0x2000 = 8192 and
    // the doubled height 0x4000 = 16384.
    dib[4] = 0;
    dib[5] = 0x20;
    dib[8] = 0;
    dib[9] = 0x40;
    QTest::newRow("icon of a bitmap beyond 256") << Icon(dib, 0) << QSize(32, 32) << QByteArray() << QSize() << 0.0;
}

void tst_RecordPicture::headerGivesFormatSizeAndCost()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, shown);
    QFETCH(QByteArray, format);
    QFETCH(QSize, stored);
    QFETCH(double, costMb);

    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const PictureProbe probe = PictureProbe::Of(&buffer);
    QCOMPARE(probe.IsPicture(), !format.isEmpty());
    QCOMPARE(probe.Format(), format);
    // A file that is no picture has no size or cost to compare, so those columns are placeholders
    // in its rows.
    if (!probe.IsPicture())
        return;
    QCOMPARE(probe.Stored(), stored);
    const double cost = double(probe.Cost(shown)) / 1e6;
    // Within three percent, as the table is rounded: the bitmap's 8,388,608 bytes stand there as
    // 8.4.
    QVERIFY2(cost > costMb * 0.97 && cost < costMb * 1.03, qPrintable(QString::number(cost)));
}

void tst_RecordPicture::hostilePicturesAreNotDecoded_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("icon of a huge PNG") << m_lyingIcon;
    QTest::newRow("huge progressive JPEG") << m_progressive;
}

void tst_RecordPicture::hostilePicturesAreNotDecoded()
{
    QFETCH(QString, path);
    QObject receiver;
    bool bArrived = false;
    // The callback only notes that it ran. It is judged after the pool has finished and the events
    // are delivered, so a decode started in spite of bLater being false would show.
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(path, RecordPicture::Exactly(QSize(40, 40)), &receiver, [&bArrived](const QImage&) { bArrived = true; });
    QVERIFY(soon.image.isNull());
    QVERIFY(!soon.bLater);
    QVERIFY(RecordPicture::Read(path, RecordPicture::Within(QSize(120, 90))).isNull());
    QVERIFY(ReadOnWorker(path, RecordPicture::Within(QSize(120, 90))).isNull());
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::processEvents();
    QVERIFY(!bArrived);

    // The same icon around a PNG it can afford is decoded, off the GUI
    // thread, at the PNG's size.
    QImage picture(1000, 1000, QImage::Format_RGB32);
    // 1000 * 1000 * 4 bytes are 4 MB, against 1600 MB for the PNG inside the hostile icon.
    picture.fill(QColor(40, 120, 200));
    const QString icon = Write(QStringLiteral("fits.ico"), Icon(PngOf(picture), 0));
    QImage arrived;
    const RecordPicture::Soon later =
        RecordPicture::ReadSoon(icon, RecordPicture::Within(QSize(120, 90)), &receiver, [&arrived](const QImage& image) { arrived = image; });
    QVERIFY(later.bLater);
    // The final size is known from the header before decoding, so a caller can reserve the place:
    // 1000 x 1000 within 120 x 90 gives 90 x 90.
    QCOMPARE(later.shown, QSize(90, 90));
    QTRY_COMPARE(arrived.size(), QSize(90, 90));
    QCOMPARE(arrived.pixelColor(45, 45), QColor(40, 120, 200));
}

void tst_RecordPicture::aCostlyPictureWaitsForTheBudgetOnItsWorker()
{
    BubbleFixture files;
    const QString large = files.Picture(2000, 1000);
    const QString small = files.Picture(100, 100);
    // One budget for the whole process, so what is taken here holds back the workers of
    // RecordPicture too and has to be given back.
    DecodeBudget& budget = DecodeBudget::Shared();
    // Every worker's share taken: the GUI thread still reads a thumbnail,
    // and a costlier picture waits on its worker, not on the GUI thread.
    QVERIFY(budget.Take(budget.WorkerBytes()));
    QCOMPARE(RecordPicture::Read(small, RecordPicture::Within(QSize(120, 90))).size(), QSize(90, 90));
    QObject receiver;
    QImage arrived;
    const RecordPicture::Soon soon =
        RecordPicture::ReadSoon(large, RecordPicture::Within(QSize(120, 90)), &receiver, [&arrived](const QImage& image) { arrived = image; });
    QVERIFY(soon.bLater);
    // Runs the event loop while waiting, so a picture decoded too early would be delivered and
    // caught by the next check.
    QTest::qWait(200);
    QVERIFY(arrived.isNull());
    // Returning the same amount is what lets the waiting worker go on; the picture then arrives at
    // 120 x 60.
    budget.Give(budget.WorkerBytes());
    QTRY_COMPARE(arrived.size(), QSize(120, 60));

    // A picture that costs more than the whole budget never waits.
    QVERIFY(!budget.Take(RecordPicture::DecodeBudgetBytes));
}

void tst_RecordPicture::rowAvatarsCostlierThanAThumbnailArrive()
{
    BubbleFixture files;
    const QString large = files.Picture(2000, 1000);
    const QColor blue(40, 120, 200);
    // Off the GUI thread, each row's avatar comes once it is decoded.
    auto headColour = [](QWidget* window) {
        QWidget* row = RecordList(window)->cellWidget(0, 0);
        const QLabel* label = row ? row->findChild<QLabel*>(QStringLiteral("LabelHeadPortrait")) : nullptr;
        const QImage shown = label ? ShownImage(label) : QImage();
        return shown.isNull() ? QColor() : shown.pixelColor(15, 15);
    };

    ContactBook book;
    book.Add(QStringLiteral("Large"), QStringLiteral("Photo")).headImage = large;
    CContactWindow contacts(&book.set, false);
    contacts.show();
    QTRY_COMPARE(headColour(&contacts), blue);

    using namespace chatfakes;
    ChatApplication chat(APP_TYPE_WHATSAPP);
    // The 1000 x 2000 portrait is black and costs 8,000,000 bytes, so it is too dear for the GUI
    // thread and reaches the row from a worker.
    chat.AddConversation(QStringLiteral("Ann")).headImage = m_dir.filePath(QStringLiteral("portrait.png"));
    MessageRecorder page;
    CThirdAppWinFrame window(&chat, 0, false, nullptr);
    window.SetParentHandle(page.GetHandle());
    KVTSendMessage(window.GetWindowHandle(), MSG_SHOW_WINDOW, 0, 0);
    window.show();
    QTRY_COMPARE(headColour(&window), QColor(Qt::black));
}

QTEST_MAIN(tst_RecordPicture)
#include "tst_RecordPicture.moc"
