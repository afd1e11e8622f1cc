// The record viewers' lists at 20, 1,000, 100,000 and 500,000 records:
// opening, scroll steps, a jump to the end, select all / none and memory
// after a long scroll, each against a baseline measured in the same run.
// Goal lines (name_viewer=value) follow Google Benchmark's table:
//   open_500k_per_20                 open at 500k over open at 20, <= 2
//     (the records are made fresh before the timer starts)
//     (table_rows_500k_ms: a bare table's 500k rows of the same columns;
//     open_500k_less_table_rows_per_20: the ratio without them)
//   scroll_step_after_10k_per_first  a scroll step after 10k rows over the first, <= 2
//   blank_rows_after_jump            rows on screen without a widget after a jump to the end, 0
//   select_all_500k_per_loop         select all / none after 10k rows over a bare loop, <= 2
//   select_all_100k_ms               the same at 100k in ms, < 50 (not chats)
//   rss_after_100k_rows_mb           memory growth after scrolling through 100k rows, <= 100
//     (the heap trimmed before each reading; rss_after_100k_rows_and_filter_mb:
//     the same after filter keystrokes too)
// Scrolling stops after kScrollBudgetSeconds; rows_scrolled_<viewer> then
// tells how far it came.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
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
#include "RecordStubs.h"
#include "ViewerRecords.h"
#include "contract/IDataCalendarEvent.h"
#include "contract/IDataCallRecord.h"
#include "contract/IDataContact.h"
#include "contract/IDataConversation.h"
#include "contract/IDataNote.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"
#include "contract/VelmoraWindow.h"

namespace {

const double kScrollBudgetSeconds = 150;

std::unique_ptr<StubRecordData> MakeViewerRecord(Viewer v, int i)
{
    std::unique_ptr<StubRecordData> r = MakeRecord(v, i, QStringLiteral(" body"));
    if (v == Viewer::Chat) {
        r->AddMessage(QStringLiteral("hello %1").arg(i)).AddAttachment(5);
        r->AddMessage(QStringLiteral("again %1").arg(i));
    }
    return r;
}

// One record set per viewer and size, made once and kept for the run.
AnyApp& AppOf(Viewer v, int n)
{
    static std::map<std::pair<int, int>, std::unique_ptr<AnyApp>> apps;
    auto& app = apps[{int(v), n}];
    if (!app) {
        app = std::make_unique<AnyApp>(TypeOf(v));
        app->records.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            app->records.push_back(MakeViewerRecord(v, i));
    }
    return *app;
}

// A viewer that went leaves its pointers in the records: they go before a
// new viewer opens, outside what is timed.
AnyApp& FreshApp(Viewer v, int n)
{
    AnyApp& app = AppOf(v, n);
    for (auto& r : app.records)
        r->itemWidget = nullptr;
    return app;
}

struct Open
{
    // The records must be fresh (FreshApp) before.
    Open(Viewer v, int n) : app(AppOf(v, n))
    {
        widget = NewViewer(TypeOf(v), &app);
        handle = dynamic_cast<VelmoraWindow*>(widget.get())->GetHandle();
        widget->resize(760, 600);
        widget->show();
        Settle();
    }
    ~Open()
    {
        widget.reset();
        Settle();
    }
    QTableWidget* List() const { return widget->findChild<QTableWidget*>(QStringLiteral("TableMessageList")); }
    QScrollBar* Bar() const { return List()->verticalScrollBar(); }
    void ScrollTo(int value)
    {
        Bar()->setValue(value);
        Settle();
    }
    void SelectAll(bool b) { KVTSendMessage(handle, b ? MSG_SELECT_ALL : MSG_SELECT_NONE, 0, LPARAM_SELECT_COMMAND); }

    AnyApp& app;
    std::unique_ptr<QWidget> widget;
    void* handle = nullptr;
};

// What the process holds once the heap gave back what it could: freed
// memory kept by the allocator is no growth.
double TrimmedRssMb()
{
    malloc_trim(0);
    return ProcStatusMb("VmRSS:");
}

// A keystroke's work done: the chat list's search runs on threads and
// reports back.
void SettleSearch(Viewer v)
{
    QElapsedTimer timer;
    timer.start();
    do
        Settle();
    while (v == Viewer::Chat && timer.elapsed() < 2000);
}

// Scrolls nStep rows at a time until nRows rows went by (or the budget ran
// out); returns the rows scrolled.
int ScrollThrough(Open& open, int nRows, int nStep = 20)
{
    QElapsedTimer timer;
    timer.start();
    const int page = nStep;
    int value = open.Bar()->value();
    while (value < nRows && value < open.Bar()->maximum() && timer.elapsed() < kScrollBudgetSeconds * 1000) {
        value += page;
        open.ScrollTo(value);
    }
    return open.Bar()->value();
}

BenchGoals g_goals;
void Goal(const std::string& name, Viewer v, double value)
{
    g_goals[name + "_" + NameOf(v)] = value;
}

// Every size in turn in each round, so that all see the same load.
void BM_Open(benchmark::State& state)
{
    const Viewer v = Viewer(state.range(0));
    const int sizes[] = {20, 1000, 100000, 500000};
    std::map<int, std::vector<double>> times;
    for (int n : sizes)
        AppOf(v, n);
    for (auto _ : state) {
        for (int round = 0; round < 7; ++round) {
            for (int n : sizes) {
                FreshApp(v, n);
                QElapsedTimer timer;
                timer.start();
                {
                    Open open(v, n);
                    times[n].push_back(timer.nsecsElapsed() / 1e6);
                }
            }
        }
    }
    for (int n : sizes)
        state.counters["open_ms_" + std::to_string(n)] = Median(times[n]);
    Goal("open_500k_per_20", v, Median(times[500000]) / Median(times[20]));

    // What a bare table of the same columns takes for the rows alone.
    std::vector<double> bare;
    for (int round = 0; round < 7; ++round) {
        QTableWidget table;
        table.setColumnCount(v == Viewer::Table ? 5 : 1);
        table.verticalHeader()->hide();
        bare.push_back(Ms([&] {
            table.setRowCount(500000);
            table.show();
            Settle();
        }));
    }
    Goal("table_rows_500k_ms", v, Median(bare));
    // The same without the table's own rows: what the viewer adds.
    Goal("open_500k_less_table_rows_per_20", v, (Median(times[500000]) - Median(bare)) / Median(times[20]));
}

void BM_ScrollStep(benchmark::State& state)
{
    const Viewer v = Viewer(state.range(0));
    for (auto _ : state) {
        FreshApp(v, 100000);
        Open open(v, 100000);
        std::vector<double> first;
        first.push_back(Ms([&] { open.ScrollTo(1); }));
        const int scrolled = ScrollThrough(open, 10000);
        std::vector<double> later;
        for (int i = 0; i < 5; ++i) {
            const int value = open.Bar()->value() + 1;
            later.push_back(Ms([&] { open.ScrollTo(value); }));
        }
        // The first step again, on a fresh list, for a fairer baseline.
        {
            FreshApp(v, 100000);
            Open fresh(v, 100000);
            for (int i = 1; i <= 4; ++i)
                first.push_back(Ms([&] { fresh.ScrollTo(i); }));
        }
        state.counters["first_ms"] = Median(first);
        state.counters["after_10k_ms"] = Median(later);
        state.counters["rows_scrolled"] = scrolled;
        Goal("scroll_step_after_10k_per_first", v, Median(later) / Median(first));

        // A jump to the end: the rows on screen must have their widgets.
        open.ScrollTo(open.Bar()->maximum());
        QTableWidget* list = open.List();
        int blank = 0;
        const int top = list->rowAt(0);
        int bottom = list->rowAt(list->viewport()->height() - 1);
        if (bottom < 0)
            bottom = list->rowCount() - 1;
        for (int row = std::max(top, 0); top >= 0 && row <= bottom; ++row)
            blank += !list->isRowHidden(row) && !list->cellWidget(row, 0);
        Goal("blank_rows_after_jump", v, blank);
    }
}

// Ticks every record (and, for chats, every message and attachment) as the
// select command must, with nothing else around it.
double BareLoopMs(Viewer v, AnyApp& app, bool b)
{
    return Ms([&] {
        const quint64 n = app.GetRecordCount();
        for (quint64 i = 0; i < n; ++i) {
            IDataRecord* r = app.GetRecord(qint64(i));
            r->SetChecked(b);
            if (v != Viewer::Chat)
                continue;
            const quint64 m = r->GetMessageCount();
            for (quint64 k = 0; k < m; ++k) {
                IDataMessage* message = r->GetMessage(qint64(k));
                message->SetChecked(b);
                const quint64 a = message->GetAttachmentCount();
                for (quint64 j = 0; j < a; ++j)
                    message->GetAttachment(qint64(j))->SetChecked(b);
            }
        }
    });
}

void BM_SelectAll(benchmark::State& state)
{
    const Viewer v = Viewer(state.range(0));
    const int n = int(state.range(1));
    for (auto _ : state) {
        FreshApp(v, n);
        Open open(v, n);
        ScrollThrough(open, 10000);
        std::vector<double> viewer;
        std::vector<double> bare;
        for (int i = 0; i < 6; ++i) {
            const bool b = i % 2 == 0 ? false : true;
            viewer.push_back(Ms([&] { open.SelectAll(b); }));
            bare.push_back(BareLoopMs(v, open.app, b));
        }
        state.counters["select_ms"] = Median(viewer);
        state.counters["loop_ms"] = Median(bare);
        if (n == 500000)
            Goal("select_all_500k_per_loop", v, Median(viewer) / Median(bare));
        else if (v != Viewer::Chat)
            Goal("select_all_100k_ms", v, Median(viewer));
    }
}

void BM_Memory(benchmark::State& state)
{
    const Viewer v = Viewer(state.range(0));
    for (auto _ : state) {
        int scrolled = 0;
        double before = 0;
        double after = 0;
        double afterFilter = 0;
        {
            FreshApp(v, 100000);
            Open open(v, 100000);
            before = TrimmedRssMb();
            scrolled = ScrollThrough(open, 100000, 100);
            after = TrimmedRssMb();
            // Keystrokes of a search, each hiding most rows, then none.
            auto* search = open.widget->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
            for (const QString& filter : {QStringLiteral("Record 1"), QStringLiteral("Record 12"),
                                          QStringLiteral("Record 123"), QString()}) {
                search->setText(filter);
                SettleSearch(v);
            }
            afterFilter = TrimmedRssMb();
        }
        state.counters["rows_scrolled"] = scrolled;
        state.counters["rss_growth_mb"] = after - before;
        state.counters["rss_growth_filter_mb"] = afterFilter - before;
        Goal("rss_after_100k_rows_mb", v, after - before);
        Goal("rss_after_100k_rows_and_filter_mb", v, afterFilter - before);
        if (scrolled < 100000 - 20)
            Goal("rows_scrolled", v, scrolled);
    }
}

void Register()
{
    for (Viewer v : kViewers) {
        const std::string name = NameOf(v);
        benchmark::RegisterBenchmark(("open/" + name).c_str(), BM_Open)
            ->Arg(int(v))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("scroll_step/" + name).c_str(), BM_ScrollStep)
            ->Arg(int(v))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        for (int n : {100000, 500000})
            benchmark::RegisterBenchmark(("select_all/" + name).c_str(), BM_SelectAll)
                ->Args({int(v), n})
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("memory/" + name).c_str(), BM_Memory)
            ->Arg(int(v))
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
        },
        Register);
}
