// A filter keystroke and opening in the record viewers, over the simulated
// core's records, each against a baseline measured in the same run.
// Goal lines (name_viewer=value) follow Google Benchmark's table:
//   filter_key_per_bare_table   a keystroke that hides most of 100,000 rows,
//     until the list is drawn, over a bare QTableWidget of the same rows
//     setting the same hidden flags in one pass and making a QLabel cell
//     for each row then in view, <= 3
//   filter_key_1m_per_contains  the same keystroke at 1,000,000 records over a
//     bare case-insensitive contains over the same texts, <= 3
//     (filter_first_key_1m_per_contains: the first keystroke of a list after
//     two seconds' look at it; _at_open_: typed as soon as the list is open,
//     while its texts are still being folded)
//   filter_gui_max_gap_ms       the longest the GUI thread is held by a
//     keystroke at 1,000,000 records (informative while matching runs on it)
//   open_1m_per_20              opening at 1,000,000 records over opening at 20, <= 5
// Step timings are medians. rss_peak_mb tells the process's peak memory.
// SALVO_BENCH_FILTER_N overrides the large size (e.g. for a quick run),
// SALVO_BENCH_FILTER_ROUNDS the keystrokes timed at 100,000 (default 5).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "RecordText.h"
#include "SimulatedApplication.h"
#include "contract/IDataCalendarEvent.h"
#include "contract/IDataCallRecord.h"
#include "contract/IDataContact.h"
#include "contract/IDataNote.h"
#include "contract/SContactEntry.h"
#include "contract/SE_ApplicationType.h"

namespace {

enum class Kind { Chat, Notes, Calendar, Contacts, Calls, Bookmarks, History, Reminders };
const Kind kKinds[] = {Kind::Chat,  Kind::Notes,     Kind::Calendar, Kind::Contacts,
                       Kind::Calls, Kind::Bookmarks, Kind::History,  Kind::Reminders};

struct KindInfo
{
    const char* name;
    int type;
    // Matches a small share of the generated records.
    const char* filter;
    int rowHeight;
};

KindInfo Info(Kind k)
{
    switch (k) {
    case Kind::Chat: return {"chat", APP_TYPE_WHATSAPP, "", 61};
    case Kind::Notes: return {"notes", APP_TYPE_NOTE, "garden", 61};
    case Kind::Calendar: return {"calendar", APP_TYPE_CALENDAR, "dentist", 61};
    case Kind::Contacts: return {"contacts", APP_TYPE_CONTACT, "amira", 61};
    case Kind::Calls: return {"calls", APP_TYPE_CALL_HISTORY, "amira", 40};
    case Kind::Bookmarks: return {"bookmarks", APP_TYPE_BOOKMARK, "bikes", 40};
    case Kind::History: return {"history", APP_TYPE_SAFARI_HISTORY, "bikes", 40};
    case Kind::Reminders: return {"reminders", APP_TYPE_REMINDER, "haircut", 40};
    }
    return {};
}

int LargeSize()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("SALVO_BENCH_FILTER_N", &ok);
    return ok && n > 0 ? n : 1000000;
}

// Keystrokes timed per viewer (SALVO_BENCH_FILTER_ROUNDS, e.g. more for a profile).
int Rounds()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("SALVO_BENCH_FILTER_ROUNDS", &ok);
    return ok && n > 0 ? n : 5;
}

// Records are made on first reading; a bench reads the first nWarm before
// it times (a search reads them all, opening only those near the view: a
// million conversations with their messages would not fit in memory).
std::unique_ptr<SimulatedApplication> MakeApp(Kind k, int n, int nWarm)
{
    auto app = std::make_unique<SimulatedApplication>(Info(k).type, quint64(n), 0, 7);
    for (int i = 0; i < std::min(n, nWarm); ++i)
        app->GetRecord(i);
    return app;
}

std::unique_ptr<QWidget> OpenViewer(Kind k, SimulatedApplication* app)
{
    std::unique_ptr<QWidget> w = NewViewer(Info(k).type, app);
    w->resize(710, 595);
    w->show();
    Settle();
    return w;
}

QTableWidget* ListOf(QWidget* w)
{
    return w->findChild<QTableWidget*>(QStringLiteral("TableMessageList"));
}

// The texts each viewer searches, read as a bare loop would read them.
bool BareMatch(Kind k, IDataRecord* r, const QString& f, const std::vector<QString>& shownBodies, int row)
{
    const auto in = [&f](const QString& s) { return s.contains(f, Qt::CaseInsensitive); };
    switch (k) {
    case Kind::Notes: {
        auto* n = static_cast<IDataNote*>(r);
        return !n->IsHidden() && (in(n->GetTitle()) || in(shownBodies[size_t(row)]));
    }
    case Kind::Calendar: {
        auto* e = static_cast<IDataCalendarEvent*>(r);
        return !e->IsHidden() && (in(e->GetTitle()) || in(e->GetLocation()) || in(e->GetNote()));
    }
    case Kind::Contacts: {
        auto* c = static_cast<IDataContact*>(r);
        if (c->IsHidden())
            return false;
        if (in(c->GetSearchText1()) || in(c->GetSearchText2()) || in(c->GetName()) || in(c->GetNamePart1())
            || in(c->GetNamePart2()))
            return true;
        for (const SContactEntry* e : c->GetEntries()) {
            if (e && in(e->m_strValue))
                return true;
        }
        return false;
    }
    case Kind::Calls: {
        auto* c = static_cast<IDataCallRecord*>(r);
        return in(c->GetName()) || in(c->GetPhoneNumber()) || in(c->GetDate()) || in(c->GetTime());
    }
    default: {
        auto* c = static_cast<IDataCallRecord*>(r);
        return in(c->GetPageTitle()) || in(c->GetUrl()) || in(c->GetTitle()) || in(c->GetLocation())
            || in(c->GetDate()) || in(c->GetEndTime());
    }
    }
}

std::vector<QString> ShownBodies(Kind k, SimulatedApplication& app)
{
    std::vector<QString> bodies;
    if (k != Kind::Notes)
        return bodies;
    const int n = int(app.GetRecordCount());
    bodies.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        bodies.push_back(RecordText::NoteBodyText(static_cast<IDataNote*>(app.GetRecord(i))->GetContent()));
    return bodies;
}

// The bare loop: every record's texts against the filter, flags out.
std::vector<char> BareContains(Kind k, SimulatedApplication& app, const QString& f,
                               const std::vector<QString>& bodies)
{
    const int n = int(app.GetRecordCount());
    std::vector<char> flags(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        flags[size_t(i)] = BareMatch(k, app.GetRecord(i), f, bodies, i);
    return flags;
}

// A keystroke that hides most rows, from the full list, until drawn: the
// longest single stretch the GUI thread was held, and the whole.
struct Keystroke
{
    double totalMs = 0;
    double maxGapMs = 0;
};

Keystroke TypeFilter(QWidget* viewer, const QString& filter)
{
    auto* search = viewer->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
    search->setText(QString());
    Settle();
    Keystroke k;
    QElapsedTimer timer;
    timer.start();
    search->setText(filter);
    k.maxGapMs = timer.nsecsElapsed() / 1e6;
    // Whatever the keystroke left for the event loop, until the list is drawn.
    for (int pass = 0; pass < 3; ++pass) {
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        k.maxGapMs = std::max(k.maxGapMs, step.nsecsElapsed() / 1e6);
    }
    ListOf(viewer)->viewport()->repaint();
    k.totalMs = timer.nsecsElapsed() / 1e6;
    return k;
}

// The bare table: the same rows, the same flags set in one pass, a label
// for each row then in view, drawn.
double BareTableKeystroke(const std::vector<char>& flags, int rowHeight)
{
    QTableWidget table;
    table.setColumnCount(1);
    table.verticalHeader()->hide();
    table.horizontalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(rowHeight);
    table.setRowCount(int(flags.size()));
    table.resize(710, 595);
    table.show();
    Settle();
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        table.verticalHeader()->setUpdatesEnabled(false);
        for (int row = 0; row < table.rowCount(); ++row)
            table.setRowHidden(row, false);
        table.verticalHeader()->setUpdatesEnabled(true);
        table.removeCellWidget(0, 0);
        Settle();
        times.push_back(Ms([&] {
            table.verticalHeader()->setUpdatesEnabled(false);
            for (size_t row = 0; row < flags.size(); ++row)
                table.setRowHidden(int(row), !flags[row]);
            table.verticalHeader()->setUpdatesEnabled(true);
            int top = table.rowAt(0);
            const int perView = table.viewport()->height() / rowHeight + 1;
            for (int row = std::max(top, 0), shown = 0; top >= 0 && row < table.rowCount() && shown < perView; ++row) {
                if (table.isRowHidden(row))
                    continue;
                table.setCellWidget(row, 0, new QLabel(QStringLiteral("Row %1").arg(row)));
                ++shown;
            }
            Settle();
            table.viewport()->repaint();
        }));
    }
    return Median(times);
}

BenchGoals g_goals;
void Goal(const std::string& name, Kind k, double value)
{
    g_goals[name + "_" + Info(k).name] = value;
}

void BM_FilterKey100k(benchmark::State& state)
{
    const Kind k = Kind(state.range(0));
    const QString filter = QString::fromLatin1(Info(k).filter);
    for (auto _ : state) {
        auto app = MakeApp(k, 100000, 100000);
        const std::vector<QString> bodies = ShownBodies(k, *app);
        const std::vector<char> flags = BareContains(k, *app, filter, bodies);
        std::vector<double> viewer;
        {
            auto w = OpenViewer(k, app.get());
            for (int round = 0; round < Rounds(); ++round)
                viewer.push_back(TypeFilter(w.get(), filter).totalMs);
        }
        Settle();
        const double bare = BareTableKeystroke(flags, Info(k).rowHeight);
        state.counters["viewer_ms"] = Median(viewer);
        state.counters["bare_table_ms"] = bare;
        state.counters["shown_share"] = double(std::count(flags.begin(), flags.end(), 1)) / double(flags.size());
        Goal("filter_key_per_bare_table", k, Median(viewer) / bare);
    }
}

void BM_FilterKey1m(benchmark::State& state)
{
    const Kind k = Kind(state.range(0));
    const int n = LargeSize();
    const QString filter = QString::fromLatin1(Info(k).filter);
    for (auto _ : state) {
        auto app = MakeApp(k, n, n);
        std::vector<double> bare;
        {
            const std::vector<QString> bodies = ShownBodies(k, *app);
            for (int round = 0; round < 5; ++round)
                bare.push_back(Ms([&] { benchmark::DoNotOptimize(BareContains(k, *app, filter, bodies)); }));
        }
        std::vector<double> total;
        double first = 0;
        double gap = 0;
        double atOnce = 0;
        {
            auto w = OpenViewer(k, app.get());
            const Keystroke key = TypeFilter(w.get(), filter);
            atOnce = key.totalMs;
            gap = key.maxGapMs;
        }
        Settle();
        app->ResetForScan();
        {
            auto w = OpenViewer(k, app.get());
            // A look at the list before typing.
            QElapsedTimer look;
            look.start();
            while (look.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            for (int round = 0; round < 6; ++round) {
                const Keystroke key = TypeFilter(w.get(), filter);
                if (round == 0)
                    first = key.totalMs;
                else
                    total.push_back(key.totalMs);
                gap = std::max(gap, key.maxGapMs);
            }
        }
        Settle();
        state.counters["viewer_ms"] = Median(total);
        state.counters["first_key_ms"] = first;
        state.counters["first_key_at_open_ms"] = atOnce;
        state.counters["contains_ms"] = Median(bare);
        state.counters["rss_mb"] = ProcStatusMb("VmRSS:");
        Goal("filter_key_1m_per_contains", k, Median(total) / Median(bare));
        Goal("filter_first_key_1m_per_contains", k, first / Median(bare));
        Goal("filter_first_key_at_open_1m_per_contains", k, atOnce / Median(bare));
        Goal("filter_gui_max_gap_ms", k, gap);
    }
    malloc_trim(0);
}

void BM_Open1m(benchmark::State& state)
{
    const Kind k = Kind(state.range(0));
    const int n = LargeSize();
    for (auto _ : state) {
        auto small = MakeApp(k, 20, 20);
        auto large = MakeApp(k, n, 2000);
        std::map<int, std::vector<double>> times;
        // The first round reads the records near the view: it is not counted.
        for (int round = 0; round < 6; ++round) {
            for (SimulatedApplication* app : {small.get(), large.get()}) {
                // A new scan's records: no row widget of an earlier viewer.
                app->ResetForScan();
                QElapsedTimer timer;
                timer.start();
                auto w = OpenViewer(k, app);
                if (round > 0)
                    times[int(app->GetRecordCount())].push_back(timer.nsecsElapsed() / 1e6);
                w.reset();
                Settle();
            }
        }
        state.counters["open_ms_20"] = Median(times[20]);
        state.counters["open_ms_large"] = Median(times[n]);
        state.counters["rss_mb"] = ProcStatusMb("VmRSS:");
        Goal("open_1m_per_20", k, Median(times[n]) / Median(times[20]));
    }
    malloc_trim(0);
}

void Register()
{
    for (Kind k : kKinds) {
        const std::string name = Info(k).name;
        if (k != Kind::Chat) {
            benchmark::RegisterBenchmark(("filter_key_100k/" + name).c_str(), BM_FilterKey100k)
                ->Arg(int(k))
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
        if (k == Kind::Notes || k == Kind::Calendar || k == Kind::Contacts || k == Kind::Calls) {
            benchmark::RegisterBenchmark(("filter_key_1m/" + name).c_str(), BM_FilterKey1m)
                ->Arg(int(k))
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("open_1m/" + name).c_str(), BM_Open1m)
            ->Arg(int(k))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(
        argc, argv,
        [] {
            PrintGoalLines(g_goals);
            std::printf("rss_peak_mb=%.0f\n", ProcStatusMb("VmHWM:"));
        },
        Register);
}
