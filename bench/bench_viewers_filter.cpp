// A filter keystroke and opening in the record viewers, over the simulated
// core's records, each against a baseline measured in the same run.
// Goal lines (name_viewer=value) follow Google Benchmark's table:
//   filter_key_per_bare_table   a keystroke that hides most of 100,000 rows,
//     until the list is drawn, over a bare QTableWidget of the same rows
//     setting the same hidden flags in one pass and making a QLabel cell
//     for each row then in view, <= 3
//   filter_key_1m_per_contains  the same keystroke at 1,000,000 records, until
//     drawn, over a bare case-sensitive contains over the same texts folded
//     once outside the timer, <= 1.5
//   filter_first_key_at_open_1m_per_fold  the first keystroke typed as soon
//     as the list is open, while its texts are still being folded, until
//     drawn, over folding those texts alone, <= 1.5
//   filter_key_gui_1m_ms, filter_clear_gui_1m_ms  the longest the GUI thread
//     is held by a keystroke or by clearing the filter at 1,000,000 records
//     (each stretch between two event-loop passes), <= 50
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

// The texts each viewer searches, read as a bare loop would read them:
// each goes to visit; false for a record the viewer never shows.
template <typename Visit>
bool ForEachText(Kind k, IDataRecord* r, const std::vector<QString>& shownBodies, int row, Visit visit)
{
    switch (k) {
    case Kind::Notes: {
        auto* n = static_cast<IDataNote*>(r);
        if (n->IsHidden())
            return false;
        visit(n->GetTitle());
        visit(shownBodies[size_t(row)]);
        return true;
    }
    case Kind::Calendar: {
        auto* e = static_cast<IDataCalendarEvent*>(r);
        if (e->IsHidden())
            return false;
        visit(e->GetTitle());
        visit(e->GetLocation());
        visit(e->GetNote());
        return true;
    }
    case Kind::Contacts: {
        auto* c = static_cast<IDataContact*>(r);
        if (c->IsHidden())
            return false;
        for (const QString& text : {c->GetSearchText1(), c->GetSearchText2(), c->GetName(), c->GetNamePart1(),
                                    c->GetNamePart2()})
            visit(text);
        for (const SContactEntry* e : c->GetEntries()) {
            if (e)
                visit(e->m_strValue);
        }
        return true;
    }
    case Kind::Calls: {
        auto* c = static_cast<IDataCallRecord*>(r);
        for (const QString& text : {c->GetName(), c->GetPhoneNumber(), c->GetDate(), c->GetTime()})
            visit(text);
        return true;
    }
    default: {
        auto* c = static_cast<IDataCallRecord*>(r);
        for (const QString& text :
             {c->GetPageTitle(), c->GetUrl(), c->GetTitle(), c->GetLocation(), c->GetDate(), c->GetEndTime()})
            visit(text);
        return true;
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
    for (int i = 0; i < n; ++i) {
        bool found = false;
        const bool shows = ForEachText(k, app.GetRecord(i), bodies, i, [&](const QString& text) {
            found = found || text.contains(f, Qt::CaseInsensitive);
        });
        flags[size_t(i)] = shows && found;
    }
    return flags;
}

// Every record's texts case-folded, as the bare scan reads them.
struct FoldedTexts
{
    std::vector<QString> texts;
    std::vector<int> start;
    std::vector<char> shows;
};

FoldedTexts FoldTexts(Kind k, SimulatedApplication& app, const std::vector<QString>& bodies)
{
    const int n = int(app.GetRecordCount());
    FoldedTexts folded;
    folded.start.reserve(size_t(n) + 1);
    folded.shows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        folded.start.push_back(int(folded.texts.size()));
        folded.shows.push_back(ForEachText(k, app.GetRecord(i), bodies, i,
                                           [&](const QString& text) { folded.texts.push_back(text.toCaseFolded()); }));
    }
    folded.start.push_back(int(folded.texts.size()));
    return folded;
}

// The bare scan: a case-sensitive contains over the folded texts, the rows
// that match out.
std::vector<int> BareScan(const FoldedTexts& folded, const QString& f)
{
    const QString needle = f.toCaseFolded();
    std::vector<int> rows;
    for (size_t row = 0; row + 1 < folded.start.size(); ++row) {
        if (!folded.shows[row])
            continue;
        for (int t = folded.start[row]; t < folded.start[row + 1]; ++t) {
            if (folded.texts[size_t(t)].contains(needle)) {
                rows.push_back(int(row));
                break;
            }
        }
    }
    return rows;
}

// A change of the search text until its rows are bound and drawn: the
// longest single stretch the GUI thread was held, and the whole.
struct Keystroke
{
    double totalMs = 0;
    double maxGapMs = 0;
};

Keystroke Type(QWidget* viewer, const QString& text, int nShown)
{
    auto* search = viewer->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
    QTableWidget* list = ListOf(viewer);
    Keystroke k;
    QElapsedTimer timer;
    timer.start();
    search->setText(text);
    k.maxGapMs = timer.nsecsElapsed() / 1e6;
    // The rows arrive from the filter's thread; the event loop runs meanwhile.
    const auto bound = [&] { return list->rowCount() == nShown && (nShown == 0 || list->cellWidget(qMax(list->rowAt(0), 0), 0)); };
    for (int pass = 0; pass < 3 || (!bound() && timer.elapsed() < 60000); ++pass) {
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        k.maxGapMs = std::max(k.maxGapMs, step.nsecsElapsed() / 1e6);
    }
    list->viewport()->repaint();
    k.totalMs = timer.nsecsElapsed() / 1e6;
    if (!bound())
        std::fprintf(stderr, "rows for \"%s\" not bound\n", qPrintable(text));
    return k;
}

int Count(const std::vector<char>& flags)
{
    return int(std::count(flags.begin(), flags.end(), 1));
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
            const int nAll = Count(BareContains(k, *app, QString(), bodies));
            for (int round = 0; round < Rounds(); ++round) {
                viewer.push_back(Type(w.get(), filter, Count(flags)).totalMs);
                Type(w.get(), QString(), nAll);
            }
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
        std::vector<double> folds;
        int nShown = 0;
        int nAll = 0;
        {
            const std::vector<QString> bodies = ShownBodies(k, *app);
            nShown = Count(BareContains(k, *app, filter, bodies));
            nAll = Count(BareContains(k, *app, QString(), bodies));
            FoldedTexts folded;
            for (int round = 0; round < 3; ++round)
                folds.push_back(Ms([&] { folded = FoldTexts(k, *app, bodies); }));
            for (int round = 0; round < 5; ++round)
                bare.push_back(Ms([&] { benchmark::DoNotOptimize(BareScan(folded, filter)); }));
        }
        std::vector<double> total;
        double keyGap = 0;
        double clearGap = 0;
        double atOnce = 0;
        {
            auto w = OpenViewer(k, app.get());
            const Keystroke key = Type(w.get(), filter, nShown);
            atOnce = key.totalMs;
            keyGap = key.maxGapMs;
        }
        Settle();
        app->ResetForScan();
        {
            auto w = OpenViewer(k, app.get());
            // A look at the list before typing: the fold is done.
            QElapsedTimer look;
            look.start();
            while (look.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            for (int round = 0; round < 5; ++round) {
                const Keystroke key = Type(w.get(), filter, nShown);
                total.push_back(key.totalMs);
                keyGap = std::max(keyGap, key.maxGapMs);
                clearGap = std::max(clearGap, Type(w.get(), QString(), nAll).maxGapMs);
            }
        }
        Settle();
        state.counters["viewer_ms"] = Median(total);
        state.counters["first_key_at_open_ms"] = atOnce;
        state.counters["bare_scan_ms"] = Median(bare);
        state.counters["fold_ms"] = Median(folds);
        state.counters["rss_mb"] = ProcStatusMb("VmRSS:");
        Goal("filter_key_1m_per_contains", k, Median(total) / Median(bare));
        Goal("filter_first_key_at_open_1m_per_fold", k, atOnce / Median(folds));
        Goal("filter_key_gui_1m_ms", k, keyGap);
        Goal("filter_clear_gui_1m_ms", k, clearGap);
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
