// A wheel step in each record viewer's list at 100,000 records, against a
// bare QTableWidget of the same size, row height and columns that makes a
// QLabel cell widget for each row coming into view (and a text item in
// each further column, as the call table shows) and drops those that leave.
// Goal lines (name_viewer=value) follow Google Benchmark's table:
//   wheel_step_per_bare_table       one notch (angleDelta 120 to the list's
//                                   viewport, then processed until drawn),
//                                   median, over the same in the bare table; <= 3
//   flick_20_settle_per_bare_table  20 notches sent at once until the list
//                                   has drawn the last rows, median, over the
//                                   same in the bare table; <= 3

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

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
#include "contract/SE_ApplicationType.h"

namespace {

const int kRecords = 100000;
const int kNotches = 41;
const int kFlicks = 7;

std::unique_ptr<StubRecordData> MakeViewerRecord(Viewer v, int i)
{
    std::unique_ptr<StubRecordData> r = MakeRecord(v, i, QStringLiteral(" body with a longer line"));
    if (v == Viewer::Chat)
        r->AddMessage(QStringLiteral("Photos from the weekend are in the shared album %1").arg(i));
    return r;
}

AnyApp& AppOf(Viewer v)
{
    static std::map<int, std::unique_ptr<AnyApp>> apps;
    auto& app = apps[int(v)];
    if (!app) {
        app = std::make_unique<AnyApp>(TypeOf(v));
        app->records.reserve(size_t(kRecords));
        for (int i = 0; i < kRecords; ++i)
            app->records.push_back(MakeViewerRecord(v, i));
    }
    return *app;
}

std::unique_ptr<QWidget> OpenViewer(Viewer v, AnyApp& app)
{
    std::unique_ptr<QWidget> w = NewViewer(TypeOf(v), &app);
    w->resize(710, 595);
    w->show();
    return w;
}

QWheelEvent* Notch(QWidget* viewport)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    return new QWheelEvent(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
}

// One notch, sent and processed until drawn.
double StepMs(QWidget* viewport)
{
    std::unique_ptr<QWheelEvent> event(Notch(viewport));
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(viewport, event.get());
    Settle();
    return timer.nsecsElapsed() / 1e6;
}

// Twenty notches posted at once, until the list has drawn after the last.
double FlickMs(QWidget* viewport)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::postEvent(viewport, Notch(viewport));
    Settle();
    return timer.nsecsElapsed() / 1e6;
}

// The baseline: a bare table of the list's size and row height whose rows
// in view get a label cell widget as they come into view.
class BareTable
{
public:
    explicit BareTable(const QTableWidget* like)
    {
        m_table.setColumnCount(like->columnCount());
        m_table.horizontalHeader()->setVisible(like->horizontalHeader()->isVisible());
        m_table.verticalHeader()->hide();
        m_table.verticalHeader()->setDefaultSectionSize(like->verticalHeader()->defaultSectionSize());
        for (int column = 0; column < like->columnCount(); ++column)
            m_table.setColumnWidth(column, like->columnWidth(column));
        m_table.setRowCount(kRecords);
        m_table.resize(like->size());
        QObject::connect(m_table.verticalScrollBar(), &QScrollBar::valueChanged, [this] { Fill(); });
        m_table.show();
        Fill();
        Settle();
    }
    QTableWidget& Table() { return m_table; }

private:
    void Fill()
    {
        const int top = qMax(m_table.rowAt(0), 0);
        int bottom = m_table.rowAt(m_table.viewport()->height() - 1);
        if (bottom < 0)
            bottom = qMin(top + m_table.viewport()->height() / m_table.verticalHeader()->defaultSectionSize(),
                          kRecords - 1);
        for (auto it = m_shown.begin(); it != m_shown.end();) {
            if (*it < top || *it > bottom) {
                m_table.removeCellWidget(*it, 0);
                for (int column = 1; column < m_table.columnCount(); ++column)
                    delete m_table.takeItem(*it, column);
                it = m_shown.erase(it);
            } else {
                ++it;
            }
        }
        for (int row = top; row <= bottom; ++row) {
            if (m_table.cellWidget(row, 0))
                continue;
            m_table.setCellWidget(row, 0, new QLabel(QStringLiteral("Record %1").arg(row)));
            for (int column = 1; column < m_table.columnCount(); ++column)
                m_table.setItem(row, column, new QTableWidgetItem(QStringLiteral("555-%1").arg(row)));
            m_shown.push_back(row);
        }
    }

    QTableWidget m_table;
    std::vector<int> m_shown;
};

BenchGoals g_goals;

void BM_Wheel(benchmark::State& state)
{
    const Viewer v = Viewer(state.range(0));
    AnyApp& app = AppOf(v);
    for (auto _ : state) {
        std::unique_ptr<QWidget> viewer = OpenViewer(v, app);
        Settle();
        auto* list = viewer->findChild<QTableWidget*>(QStringLiteral("TableMessageList"));
        BareTable bare(list);
        QScrollBar* bars[] = {list->verticalScrollBar(), bare.Table().verticalScrollBar()};
        QWidget* viewports[] = {list->viewport(), bare.Table().viewport()};
        std::vector<double> steps[2];
        std::vector<double> flicks[2];
        for (int side = 0; side < 2; ++side) {
            bars[side]->setValue(bars[side]->maximum() / 2);
            Settle();
            // A few notches first, so the rows around the view exist.
            for (int i = 0; i < 3; ++i)
                StepMs(viewports[side]);
        }
        // Turn about, so that both see the same load.
        for (int i = 0; i < kNotches; ++i) {
            for (int side = 0; side < 2; ++side)
                steps[side].push_back(StepMs(viewports[side]));
        }
        for (int i = 0; i < kFlicks; ++i) {
            for (int side = 0; side < 2; ++side)
                flicks[side].push_back(FlickMs(viewports[side]));
        }
        state.counters["step_ms"] = Median(steps[0]);
        state.counters["bare_step_ms"] = Median(steps[1]);
        state.counters["flick_ms"] = Median(flicks[0]);
        state.counters["bare_flick_ms"] = Median(flicks[1]);
        g_goals[std::string("wheel_step_per_bare_table_") + NameOf(v)] = Median(steps[0]) / Median(steps[1]);
        g_goals[std::string("flick_20_settle_per_bare_table_") + NameOf(v)] = Median(flicks[0]) / Median(flicks[1]);
        viewer.reset();
        Settle();
    }
}

} // namespace

BENCHMARK(BM_Wheel)
    ->DenseRange(int(Viewer::Chat), int(Viewer::Table))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { PrintGoalLines(g_goals); });
}
