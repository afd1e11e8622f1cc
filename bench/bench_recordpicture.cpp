// The memory a bubble's picture costs: a 12000 x 12000 JPEG thumbnail (grey,
// so read whole it takes 144 MB rather than a colour photo's 576 MB) read for
// its 120 x 90 box, against the same file read whole as the viewers did
// before. Each read runs in a child process whose peak resident size, less
// that of a child reading a tiny JPEG (the reader's own code), is its cost.
// Prints thumbnail_shown_per_whole=<ratio>: the boxed read's cost over the
// whole read's; 0.1 or less is the goal.
//
// Then the chat, notes and contacts viewers are opened, each in a process of
// its own, on records whose head images and pictures are hostile files (an
// icon whose directory says 256 x 256 around a PNG of 20000 x 20000, and a
// progressive JPEG of 28000 x 28000 in a few kilobytes), until every picture
// has settled. Prints hostile_picture_gui_ms, the longest stretch on the GUI
// thread (under 500 is the goal), and hostile_picture_rss_mb, the growth of
// the peak resident size (under 600), each the worst of the three viewers.

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "HostilePictures.h"
#include "RecordPicture.h"
#include "ViewerRecords.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int kSide = 12000;
BenchGoals g_goals;

class Thumbnail
{
public:
    Thumbnail()
    {
        const QByteArray base = qgetenv("SALVO_BENCH_DIR");
        m_path = QDir(base.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(base))
                     .filePath(QStringLiteral("salvo-bench-thumbnail-%1.jpg").arg(::getpid()));
        QImage image(kSide, kSide, QImage::Format_Grayscale8);
        for (int y = 0; y < kSide; ++y)
            std::fill_n(image.scanLine(y), kSide, uchar(y * 255 / kSide));
        if (!image.save(m_path, "JPEG", 60)) {
            std::perror("saving the thumbnail");
            std::exit(1);
        }
    }
    ~Thumbnail() { QFile::remove(m_path); }
    const QString& Path() const { return m_path; }

private:
    QString m_path;
};

const Thumbnail& SharedThumbnail()
{
    static Thumbnail thumbnail;
    return thumbnail;
}

// Peak resident kilobytes of a child that runs job.
long ChildPeakKb(void (*job)())
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        job();
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

void ReadTiny()
{
    QImage tiny(16, 16, QImage::Format_Grayscale8);
    tiny.fill(0);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    tiny.save(&buffer, "JPEG");
    if (QImage::fromData(data, "JPEG").isNull())
        std::_Exit(1);
}

// Read off the GUI thread, as the viewers read a picture of its cost.
QImage ReadShownOnWorker()
{
    QImage image;
    std::thread worker([&image] { image = RecordPicture::Read(SharedThumbnail().Path(), RecordPicture::Within(QSize(120, 90))); });
    worker.join();
    return image;
}

void ReadShown()
{
    if (ReadShownOnWorker().size() != QSize(90, 90))
        std::_Exit(1);
}

void ReadWhole()
{
    const QImage image(SharedThumbnail().Path());
    if (image.size() != QSize(kSide, kSide))
        std::_Exit(1);
}

void BM_ThumbnailMemory(benchmark::State& state)
{
    SharedThumbnail();
    double shown = 0;
    double whole = 0;
    for (auto _ : state) {
        const long idle = ChildPeakKb(ReadTiny);
        shown += double(ChildPeakKb(ReadShown) - idle) / 1024.0;
        whole += double(ChildPeakKb(ReadWhole) - idle) / 1024.0;
    }
    state.counters["shown_mb"] = shown / double(state.iterations());
    state.counters["whole_mb"] = whole / double(state.iterations());
    state.counters["shown_per_whole"] = shown / whole;
    g_goals["thumbnail_shown_per_whole"] = shown / whole;
}

void BM_ThumbnailReadShown(benchmark::State& state)
{
    SharedThumbnail();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadShownOnWorker());
}

const char* const kHostileChild = "--hostile-viewer";

// In the child: opens the viewer on hostile pictures and prints
// "gui_ms rss_mb".
int OpenViewerOnHostilePictures(int argc, char** argv, Viewer viewer)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    auto write = [&dir](const QString& name, const QByteArray& data) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return file.fileName();
    };
    const QStringList hostile{write(QStringLiteral("head.ico"), Icon(WithPngSize(BlackPng(64, 64), 20000, 20000), 0)),
                              write(QStringLiteral("photo.jpg"), ProgressiveJpeg(28000, 28000))};

    const int nRecords = 40;
    const int nPictures = 40;
    AnyApp records(TypeOf(viewer));
    for (int i = 0; i < nRecords; ++i) {
        std::unique_ptr<StubRecordData> record = MakeRecord(viewer, i, QString());
        record->headImage = hostile.at(i % 2);
        if (viewer == Viewer::Chat) {
            for (int n = 0; n < (i == 0 ? nPictures : 1); ++n) {
                StubMessage& message = record->AddMessage(QString(), 0);
                message.mediaKind = 0;
                message.thumbnailPath = hostile.at(n % 2);
            }
        } else if (viewer == Viewer::Notes) {
            StubMessage& carrier = record->AddMessage(QString());
            for (int n = 0; n < (i == 0 ? nPictures : 1); ++n)
                carrier.AddAttachment(0).localPath = hostile.at(n % 2);
        }
        records.records.push_back(std::move(record));
    }
    Settle();
    const double peakBefore = ProcStatusMb("VmHWM:");

    // The longest the GUI thread is held: opening, then each round of
    // events until the workers are done and nothing more arrives.
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QWidget> window = NewViewer(TypeOf(viewer), &records);
    window->resize(710, 595);
    window->show();
    QCoreApplication::processEvents();
    double longest = double(clock.nsecsElapsed()) / 1e6;
    bool bSettled = false;
    while (!bSettled) {
        bSettled = QThreadPool::globalInstance()->activeThreadCount() == 0;
        clock.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("%.3f %.3f\n", longest, ProcStatusMb("VmHWM:") - peakBefore);
    return 0;
}

void BM_HostilePictures(benchmark::State& state, Viewer viewer)
{
    double guiMs = 0;
    double rssMb = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHostileChild), QString::fromLatin1(NameOf(viewer))});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the viewer's process failed");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        guiMs = std::max(guiMs, figures.value(0).toDouble());
        rssMb = std::max(rssMb, figures.value(1).toDouble());
    }
    state.counters["gui_ms"] = guiMs;
    state.counters["rss_mb"] = rssMb;
    g_goals["hostile_picture_gui_ms"] = std::max(g_goals["hostile_picture_gui_ms"], guiMs);
    g_goals["hostile_picture_rss_mb"] = std::max(g_goals["hostile_picture_rss_mb"], rssMb);
}

} // namespace

BENCHMARK(BM_ThumbnailMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ThumbnailReadShown)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePictures, chat, Viewer::Chat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HostilePictures, notes, Viewer::Notes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HostilePictures, contacts, Viewer::Contacts)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kHostileChild) == 0) {
        for (Viewer viewer : kViewers) {
            if (std::strcmp(argv[2], NameOf(viewer)) == 0)
                return OpenViewerOnHostilePictures(argc, argv, viewer);
        }
        return 1;
    }
    return RunWidgetBenchmarks(argc, argv, [] { PrintGoalLines(g_goals); });
}
