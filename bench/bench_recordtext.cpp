// The record texts that outside input can make long: a note body of
// unclosed '<' and a message text of a megabyte.
//
// Goals, printed after the table:
//   note_markup_400k_per_scan   the note conversion of a 400 KB body of
//                               "<div>", "<1" to the end and a last '>', so
//                               that every '<' is read on its own, over a
//                               bare QString::indexOf scan of it for '<'
//                               (at most 10)
//   long_text_bubble_1m_per_1k  building a text bubble (the real
//                               VLMessageControl, until laid out at its
//                               width) of a 1 MB text over one of a 1 KB
//                               text; the worse of a Message bubble (its own
//                               line breaks) and a WeChat one (the label
//                               wraps) (at most 50)
//
// Shown, not a goal: note_markup_400k_no_gt_per_scan, the same for a body
// of "<div>" and then "<a" with no '>' after it, which the converter takes
// as text at once.

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "RecordStubs.h"
#include "RecordText.h"
#include "VLMessageControl.h"
#include "contract/SE_ApplicationType.h"

#include <benchmark/benchmark.h>

#include <QLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>
#include <string>

namespace {

std::map<std::string, double>& Results()
{
    static std::map<std::string, double> results;
    return results;
}

std::string Key(const char* what, int size, int kind = 0)
{
    return std::string(what) + ':' + std::to_string(size) + ':' + std::to_string(kind);
}

// range(1) 0: "<div>" and "<1" with a '>' at the very end, so every '<' is
// read as one that opens no tag. 1: "<div>" and then "<a" to the end, with
// no '>' left to end a tag.
QString UnclosedBody(int nSize, int nKind = 0)
{
    QString body = QStringLiteral("<div>");
    body += (nKind == 0 ? QStringLiteral("<1") : QStringLiteral("<a")).repeated((nSize - body.size() - 1) / 2);
    if (nKind == 0)
        body += QLatin1Char('>');
    return body;
}

// Sentences with their blanks, as people write, cut to nSize characters.
QString LongText(int nSize)
{
    const QString sentence = QStringLiteral("Are we still on for lunch tomorrow? I booked the table by the river. ");
    QString text = sentence.repeated(nSize / sentence.size() + 1);
    text.truncate(nSize);
    return text;
}

// The median time of work over the state's iterations, each timed by hand.
double MedianMs(benchmark::State& state, const std::function<void()>& work)
{
    std::vector<double> times;
    for (auto _ : state) {
        const double ms = Ms(work);
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    return Median(times);
}

void BM_NoteMarkup(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int kind = int(state.range(1));
    const QString body = UnclosedBody(size, kind);
    const double ms = MedianMs(state, [&] { benchmark::DoNotOptimize(RecordText::NoteBodyText(body)); });
    Results()[Key("markup", size, kind)] = ms;
}

// The bare work: every '<' of the body found once.
void BM_IndexOfScan(benchmark::State& state)
{
    const int size = int(state.range(0));
    const QString body = UnclosedBody(size);
    const double ms = MedianMs(state, [&] {
        int found = 0;
        for (int at = body.indexOf(QLatin1Char('<')); at >= 0; at = body.indexOf(QLatin1Char('<'), at + 1))
            ++found;
        benchmark::DoNotOptimize(found);
    });
    Results()[Key("scan", size)] = ms;
}

// A text bubble as the chat builders make it, laid out at the message
// column's width. range(1): 0 a Message bubble, 1 a WeChat one.
void BM_TextBubble(benchmark::State& state)
{
    const int size = int(state.range(0));
    const bool wechat = state.range(1) == 1;
    StubMessage message;
    message.content = LongText(size);
    const double ms = MedianMs(state, [&] {
        VLMessageControl bubble(wechat ? APP_TYPE_WECHAT : APP_TYPE_MESSAGE, &message, nullptr);
        bubble.setMinimumWidth(320);
        bubble.setMaximumWidth(320);
        bubble.SetDate(message.time);
        bubble.SetText(message.content);
        if (!wechat)
            bubble.SetMessageText();
        bubble.resize(320, bubble.heightForWidth(320));
        bubble.layout()->activate();
    });
    Results()[Key("bubble", size, wechat ? 1 : 0)] = ms;
}

void PrintGoals()
{
    std::map<std::string, double>& r = Results();
    const std::string markup = Key("markup", 400000);
    const std::string scan = Key("scan", 400000);
    if (r.count(markup) && r.count(scan) && r[scan] > 0)
        std::printf("note_markup_400k_per_scan=%.2f\n", r[markup] / r[scan]);
    const std::string noGt = Key("markup", 400000, 1);
    if (r.count(noGt) && r.count(scan) && r[scan] > 0)
        std::printf("note_markup_400k_no_gt_per_scan=%.2f\n", r[noGt] / r[scan]);
    double worst = 0;
    for (int kind : {0, 1}) {
        const std::string small = Key("bubble", 1 << 10, kind);
        const std::string large = Key("bubble", 1 << 20, kind);
        if (r.count(small) && r.count(large) && r[small] > 0)
            worst = std::max(worst, r[large] / r[small]);
    }
    if (worst > 0)
        std::printf("long_text_bubble_1m_per_1k=%.2f\n", worst);
}

} // namespace

BENCHMARK(BM_NoteMarkup)
    ->Args({20000, 0})
    ->Args({100000, 0})
    ->Args({400000, 0})
    ->Args({400000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_IndexOfScan)->Arg(20000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_TextBubble)
    ->Args({1 << 10, 0})
    ->Args({1 << 14, 0})
    ->Args({1 << 20, 0})
    ->Args({1 << 10, 1})
    ->Args({1 << 14, 1})
    ->Args({1 << 20, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, PrintGoals);
}
