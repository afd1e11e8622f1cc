// The folder-size walk that feeds the scan-time estimate, on a tree of
// 100,000 files in 1,000 folders, against `du -sb` on the same tree.
//
// Goal, printed after the table:
//   walk_per_du  the walk's time over du's, both in turn in every
//                iteration (at most 1)

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "CFileConsole.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Measures a recursive folder-size walk alone, du alone, and both in turn, on one generated tree.
// SharedTree builds the tree on first use and removes it at normal exit; Walk and RunDu both fetch
// its root from there. Each benchmark therefore makes an untimed call first, which keeps tree
// creation out of the figures and warms the file system cache.
extern char** environ;

namespace {

const int kFolders = 1000;
const int kFilesPerFolder = 100;

BenchGoals g_goals;

// 10 groups of 100 folders of 100 files; sizes are set without writing data.
class Tree
{
public:
    Tree()
    {
        const char* base = std::getenv("SALVO_BENCH_DIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/salvo-bench-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so the pattern must be a writable
        // buffer.
        if (!::mkdtemp(&pattern[0])) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_root = pattern;
        for (int folder = 0; folder < kFolders; ++folder) {
            // Folder 250 goes to g2/f250. The group's mkdir is repeated for each of its 100
            // folders and simply fails once it exists; a folder that is really absent shows up
            // when open fails below.
            const std::string group = m_root + "/g" + std::to_string(folder / 100);
            const std::string dir = group + "/f" + std::to_string(folder);
            ::mkdir(group.c_str(), 0700);
            ::mkdir(dir.c_str(), 0700);
            for (int file = 0; file < kFilesPerFolder; ++file) {
                const std::string path = dir + "/" + std::to_string(file);
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                // Sizes run from 0 to 65535 and wrap: folder 655, file 36 gives 65536 % 65536 = 0.
                // ftruncate leaves the files sparse, which suits du -b as it counts apparent size,
                // not disk blocks.
                if (fd < 0 || ::ftruncate(fd, (folder * kFilesPerFolder + file) % 65536) != 0) {
                    std::perror(path.c_str());
                    std::exit(1);
                }
                ::close(fd);
            }
        }
    }
    ~Tree() { CONSOLE::CFileConsole().DeleteFolder(m_root.c_str()); }

    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
};

const Tree& SharedTree()
{
    static Tree tree;
    return tree;
}

quint64 Walk()
{
    return CONSOLE::CFileConsole().GetFolderSize(SharedTree().Root().c_str());
}

void RunDu()
{
    const std::string root = SharedTree().Root();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keeps du's total out of the benchmark's own output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char du[] = "du";
    char flags[] = "-sb";
    char* argv[] = {du, flags, const_cast<char*>(root.c_str()), nullptr};
    pid_t pid = 0;
    // Returns 0 on success. Waiting for the child makes the measured time cover du's whole run and
    // reaps the process.
    if (posix_spawnp(&pid, "du", &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

void BM_FolderSizeWalk(benchmark::State& state)
{
    Walk();
    for (auto _ : state)
        benchmark::DoNotOptimize(Walk());
    state.counters["files"] = kFolders * kFilesPerFolder;
}

void BM_DuSb(benchmark::State& state)
{
    RunDu();
    for (auto _ : state)
        RunDu();
}

// Both in turn in every iteration, so they see the same cache and load.
void BM_WalkAgainstDu(benchmark::State& state)
{
    Walk();
    RunDu();
    double walk = 0;
    double du = 0;
    for (auto _ : state) {
        walk += Ms([] { benchmark::DoNotOptimize(Walk()); });
        du += Ms(RunDu);
    }
    state.counters["walk_ms"] = benchmark::Counter(walk / state.iterations());
    state.counters["du_ms"] = benchmark::Counter(du / state.iterations());
    g_goals["walk_per_du"] = walk / du;
}

} // namespace

BENCHMARK(BM_FolderSizeWalk)->Unit(benchmark::kMillisecond);
// du works in a child process, whose CPU time isn't counted for this one, so only wall time shows
// its cost.
BENCHMARK(BM_DuSb)->Unit(benchmark::kMillisecond)->UseRealTime();
// The counters come from Seconds, which reads a wall clock itself, so they don't depend on the
// library's timing mode.
BENCHMARK(BM_WalkAgainstDu)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { PrintGoalLines(g_goals); });
}
