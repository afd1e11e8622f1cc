// The memory a bubble's picture costs: a 12000 x 12000 JPEG thumbnail (grey,
// so read whole it takes 144 MB rather than a colour photo's 576 MB) read for
// its 120 x 90 box, against the same file read whole as the viewers did
// before. Each read runs in a child process whose peak resident size, less
// that of a child reading a tiny JPEG (the reader's own code), is its cost.
// Prints thumbnail_shown_per_whole=<ratio>: the boxed read's cost over the
// whole read's; 0.1 or less is the goal.

#include "RecordPicture.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int kSide = 12000;
double g_shownPerWhole = -1;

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

void ReadShown()
{
    const QImage image = RecordPicture::Read(SharedThumbnail().Path(), RecordPicture::Within(QSize(120, 90)));
    if (image.size() != QSize(90, 90))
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
    g_shownPerWhole = shown / whole;
}

void BM_ThumbnailReadShown(benchmark::State& state)
{
    SharedThumbnail();
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordPicture::Read(SharedThumbnail().Path(), RecordPicture::Within(QSize(120, 90))));
}

} // namespace

BENCHMARK(BM_ThumbnailMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ThumbnailReadShown)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_shownPerWhole >= 0)
        std::printf("thumbnail_shown_per_whole=%.3f\n", g_shownPerWhole);
    return 0;
}
