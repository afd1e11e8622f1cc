// The readers of the module's own files against hostile ones: the settings
// file with one element of many attributes, and a version profile at its
// size cap read for one value and for the version class's 38.
//
// Goals, printed after the table:
//   xml_attributes_40k_per_4k  reading a settings file whose one element
//                              holds 40,000 attributes over one of 4,000;
//                              both are refused before they are parsed, so
//                              the time follows the bytes (at most 10)
//   profile_values_38_per_1    a profile object of a 1 MB file, mostly line
//                              feeds, reading the 38 values of the version
//                              text over reading one (at most 2)

#include "BenchMain.h"
#include "CIniProfile.h"
#include "CSettingConfig.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

BenchGoals& Seconds()
{
    static BenchGoals seconds;
    return seconds;
}

std::string Key(const char* what, int n)
{
    return std::string(what) + "/" + std::to_string(n);
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Each iteration times its own work; the mean over the run is kept.
template <typename Work>
void Measure(benchmark::State& state, const std::string& key, Work work)
{
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    Seconds()[key] = total / double(state.iterations());
}

void BM_SettingsAttributes(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString home = Folder().path() + QStringLiteral("/home%1").arg(count);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settingType";
    for (int i = 0; i < count; ++i)
        xml += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    xml += "><ExportType><type>.CSV</type></ExportType></settingType>\n";
    CSettingConfig config(home);
    Write(config.FilePath(), xml);
    Measure(state, Key("settings", count), [&config] { benchmark::DoNotOptimize(config.Load()); });
    state.counters["bytes"] = xml.size();
}

void BM_ProfileValues(benchmark::State& state)
{
    const int values = int(state.range(0));
    const QString path = Folder().path() + QStringLiteral("/Version.ini");
    QByteArray text;
    for (const char* section : { "VERSION", "STATE" }) {
        text += QByteArray("[") + section + "]\r\n";
        for (int i = 0; i < 19; ++i)
            text += "VELMORA_MENU_" + QByteArray::number(i) + "=http://example.com/" + QByteArray::number(i) + "\r\n";
    }
    text += QByteArray(int(XV::CIniProfile::kMaxFileSize) - text.size(), '\n');
    Write(path, text);

    Measure(state, Key("profile", values), [&path, values] {
        const XV::CIniProfile ini(path);
        for (int i = 0; i < values; ++i)
            benchmark::DoNotOptimize(ini.ReadString(QLatin1String(i % 2 ? "STATE" : "VERSION"),
                                                    QStringLiteral("VELMORA_MENU_%1").arg(i / 2), QString(), 256));
    });
}

void PrintGoals()
{
    BenchGoals& s = Seconds();
    BenchGoals goals;
    const auto ratio = [&s, &goals](const char* name, const std::string& over, const std::string& under) {
        if (s.count(over) && s.count(under) && s[under] > 0)
            goals[name] = s[over] / s[under];
    };
    ratio("xml_attributes_40k_per_4k", Key("settings", 40000), Key("settings", 4000));
    ratio("profile_values_38_per_1", Key("profile", 38), Key("profile", 1));
    PrintGoalLines(goals);
}

} // namespace

BENCHMARK(BM_SettingsAttributes)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ProfileValues)->Arg(1)->Arg(38)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, PrintGoals);
}
