// The chat viewer's message pane and its conversation search at the sizes
// of a real phone: 20, 1,000, 100,000 and 500,000 messages in one
// conversation.
//
// Goals, printed after the table:
//   bubble_step_1000_per_first  a page down at page 1,000 (message 10,000) of
//                               a 100k-message conversation over one at
//                               page 1 (at most 1.5)
//   rss_after_100k_messages_mb  memory growth after paging down through all
//                               100,000 messages (at most 100)
//   conversation_end_100k_per_first_page
//                               the pane's scroll bar moved to the end of
//                               100,000 messages until its bubbles are drawn,
//                               over opening the conversation until its first
//                               messages are drawn (at most 3)
//   conversation_middle_100k_per_first_page
//                               the same for a move to the middle (at most 3)
//   rss_after_conversation_ends_100k_mb
//                               memory growth over those moves, again and
//                               again (at most 50)
//   search_per_contains         the search thread over a bare
//                               QString::contains loop over the same texts
//                               (at most 1.5)
//   search_gui_max_gap_ms       the longest the GUI thread is held while
//                               keystrokes restart a running search over
//                               500,000 messages, or while the reports of
//                               finished searches are applied to a list of
//                               100,000 conversations scrolled to its middle
//                               (at most 50)
//   search_applied_gui_1m_ms    the same for the reports applied to a list of
//                               1,000,000 conversations (at most 50)
// SALVO_BENCH_BUDGET_S caps the seconds spent paging for one measurement
// (default 300); a memory figure cut short by it is extrapolated and says so.

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "RecordStubs.h"
#include "CApplicationSearchThread.h"
#include "CThirdAppWinFrame.h"
#include "contract/IDataConversation.h"
#include "contract/ModuleMessage.h"
#include "contract/SE_ApplicationType.h"
#include "contract/SE_MessageType.h"
#include "VLStyleScrollArea.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

class Conversation final : public StubRecord<IDataConversation>
{
};

class ChatApplication final : public StubApplication<Conversation>
{
public:
    explicit ChatApplication(int nType) : StubApplication(nType) {}
};

const char* const kSentences[] = {
    "ok",
    "See you at eight",
    "Did you see the match last night? Unbelievable ending",
    "I've booked the table for Friday, the place by the river with the long terrace",
    "Running late, start without me",
    "Photos from the weekend are in the shared album, the ones from the lake are the best by far",
    "Thanks!",
    "Can you pick up bread and milk on your way home, and maybe some apples too",
};
const int kSentenceCount = int(sizeof(kSentences) / sizeof(kSentences[0]));

// One WeChat conversation of n messages: texts of mixed length from both
// sides, with a system tip now and then.
std::unique_ptr<ChatApplication> MakeChat(int nMessages)
{
    auto app = std::make_unique<ChatApplication>(APP_TYPE_WECHAT);
    app->records.push_back(std::make_unique<Conversation>());
    Conversation& conversation = *app->records.back();
    conversation.name = QStringLiteral("Long chat");
    conversation.headImage = QStringLiteral("/nonexistent/head.png");
    conversation.messages.reserve(size_t(nMessages));
    for (int i = 0; i < nMessages; ++i) {
        const bool tip = i % 10 == 7;
        StubMessage& message = conversation.AddMessage(
            QStringLiteral("%1 (%2)").arg(QLatin1String(kSentences[i % kSentenceCount])).arg(i),
            tip ? MESSAGE_TYPE_SYSTEM_TIP : MESSAGE_TYPE_TEXT);
        message.self = i % 3 == 0;
        message.time = QStringLiteral("2025-11-02 21:%1:%2").arg(i / 60 % 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
    }
    return app;
}

// The chat viewer at the size the module gives it, over app, shown and settled.
std::unique_ptr<CThirdAppWinFrame> ShownViewer(ChatApplication* app)
{
    auto window = std::make_unique<CThirdAppWinFrame>(app, 0, false, nullptr);
    window->resize(710, 595);
    window->show();
    Settle();
    return window;
}

QScrollBar* PaneBar(CThirdAppWinFrame& window)
{
    return window.findChild<VLStyleScrollArea*>(QStringLiteral("TableMessageDetail"))->verticalScrollBar();
}

double BudgetSeconds()
{
    const QByteArray value = qgetenv("SALVO_BENCH_BUDGET_S");
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    return ok && seconds > 0 ? seconds : 300;
}

// The chat viewer showing one long conversation, scrolled as a user who
// pages down the message pane again and again: every step brings about a
// screen of messages that were not drawn.
class Pane
{
public:
    explicit Pane(int nMessages)
        : m_app(MakeChat(nMessages)), m_window(ShownViewer(m_app.get())), m_bar(PaneBar(*m_window))
    {
    }

    // One step; false when the pane could not move any further.
    bool Step()
    {
        if (m_bar->value() >= m_bar->maximum())
            return false;
        m_bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        Settle();
        ++m_steps;
        return true;
    }

    // A drag of the bar to the message.
    void JumpTo(qint64 nMessage)
    {
        m_bar->setValue(int(double(m_bar->maximum()) * double(nMessage) / double(Messages())));
        Settle();
    }

    // How far down the pane is, in messages.
    double Passed() const
    {
        return m_bar->maximum() > 0 ? double(Messages()) * m_bar->value() / m_bar->maximum() : double(Messages());
    }

    int Steps() const { return m_steps; }
    qint64 Messages() const { return qint64(m_app->records.front()->messages.size()); }

private:
    std::unique_ptr<ChatApplication> m_app;
    std::unique_ptr<CThirdAppWinFrame> m_window;
    QScrollBar* m_bar;
    int m_steps = 0;
};

std::map<std::string, double>& Results()
{
    static std::map<std::string, double> results;
    return results;
}

std::string Key(const char* what, long long a, long long b = -1)
{
    std::string key = std::string(what) + "/" + std::to_string(a);
    if (b >= 0)
        key += "/" + std::to_string(b);
    return key;
}

// range(0) messages; the timed steps start at page range(1) (of ten
// messages), where the pane is dragged to first.
void BM_PageStep(benchmark::State& state)
{
    const int messages = int(state.range(0));
    const int firstStep = int(state.range(1));
    Pane pane(messages);
    if (firstStep > 1)
        pane.JumpTo(qint64(firstStep - 1) * 10);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        pane.Step();
        total += step.nsecsElapsed() / 1e6;
    }
    const double perStep = total / double(state.iterations());
    state.counters["step_ms"] = perStep;
    Results()[Key("step", messages, firstStep)] = perStep;
}

// Pages through a whole conversation and reports how much more memory the
// process holds afterwards.
void BM_PagingMemory(benchmark::State& state)
{
    const int messages = int(state.range(0));
    for (auto _ : state) {
        Pane pane(messages);
        // What the pane holds once open is no growth; memory freed by
        // earlier runs is given back first so it does not hide any.
        ::malloc_trim(0);
        const double before = ProcStatusMb("VmRSS:");
        QElapsedTimer budget;
        budget.start();
        bool cut = false;
        while (pane.Step()) {
            if (budget.elapsed() > BudgetSeconds() * 1000) {
                cut = true;
                break;
            }
        }
        const double grown = ProcStatusMb("VmRSS:") - before;
        const double paged = std::max(1.0, pane.Passed());
        const double at = cut ? grown * double(messages) / paged : grown;
        state.counters["paged_messages"] = paged;
        state.counters["grown_mb"] = grown;
        Results()[Key("rss", messages)] = at;
        Results()[Key("rss_cut", messages)] = cut ? paged : 0;
    }
}

// Opening a conversation of range(0) messages until its first messages are
// drawn, then the pane's scroll bar moved to the end and to the middle until
// their bubbles are drawn, in turn so all three see the same load; and how
// much more memory the process holds after all those moves.
void BM_ConversationEnds(benchmark::State& state)
{
    const int messages = int(state.range(0));
    std::unique_ptr<ChatApplication> app = MakeChat(messages);
    std::unique_ptr<CThirdAppWinFrame> window = ShownViewer(app.get());
    QScrollBar* bar = PaneBar(*window);
    ::malloc_trim(0);
    const double before = ProcStatusMb("VmRSS:");
    std::vector<double> first;
    std::vector<double> end;
    std::vector<double> middle;
    for (auto _ : state) {
        // Clicking the shown conversation opens it anew at its top.
        first.push_back(Ms([&] {
            window->Slot_TableWidgetClick(0, 0);
            Settle();
        }));
        end.push_back(Ms([&] {
            bar->setValue(bar->maximum());
            Settle();
        }));
        middle.push_back(Ms([&] {
            bar->setValue(bar->maximum() / 2);
            Settle();
        }));
    }
    ::malloc_trim(0);
    const double grown = ProcStatusMb("VmRSS:") - before;
    state.counters["first_ms"] = Median(first);
    state.counters["end_ms"] = Median(end);
    state.counters["middle_ms"] = Median(middle);
    state.counters["grown_mb"] = grown;
    Results()[Key("open", messages)] = Median(first);
    Results()[Key("end", messages)] = Median(end);
    Results()[Key("middle", messages)] = Median(middle);
    Results()[Key("ends_rss", messages)] = grown;
}

// The search thread and a bare contains loop over the same texts, in turn
// in every iteration so both see the same cache and load.
void BM_SearchAgainstContains(benchmark::State& state)
{
    const int messages = int(state.range(0));
    std::unique_ptr<ChatApplication> app = MakeChat(messages);
    const QString needle = QStringLiteral("zqxj");
    std::unique_ptr<SearchMatchFlag[]> flags(new SearchMatchFlag[1]);
    std::vector<QString> texts;
    for (const auto& message : app->records.front()->messages)
        texts.push_back(message->content);

    double search = 0;
    double contains = 0;
    qint64 serial = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CApplicationSearchThread thread;
        thread.SetSearchParams(app.get(), needle, flags.get(), 1, ++serial, nullptr);
        thread.start();
        thread.wait();
        search += timer.nsecsElapsed() / 1e6;

        timer.restart();
        int hits = 0;
        for (const QString& text : texts)
            hits += text.contains(needle, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(hits);
        contains += timer.nsecsElapsed() / 1e6;
    }
    state.counters["search_ms"] = search / double(state.iterations());
    state.counters["contains_ms"] = contains / double(state.iterations());
    state.counters["search_per_contains"] = search / contains;
    Results()[Key("search_per_contains", messages)] = search / contains;
}

// Keystrokes 5 ms apart into the search box of a viewer whose one
// conversation holds range(0) messages, none matching: each keystroke comes
// while the search of the one before still walks the messages.
void BM_SearchKeystrokes(benchmark::State& state)
{
    const int messages = int(state.range(0));
    std::unique_ptr<ChatApplication> app = MakeChat(messages);
    std::unique_ptr<CThirdAppWinFrame> window = ShownViewer(app.get());
    QLineEdit* search = window->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
    const QString typed = QStringLiteral("zqxjwvkzqxjwvkzqxj");

    double longest = 0;
    for (auto _ : state) {
        search->clear();
        for (int i = 1; i <= typed.size(); ++i) {
            QElapsedTimer held;
            held.start();
            search->setText(typed.left(i));
            longest = std::max(longest, held.nsecsElapsed() / 1e6);
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 5) {
                held.restart();
                QCoreApplication::processEvents();
                longest = std::max(longest, held.nsecsElapsed() / 1e6);
                QThread::usleep(200);
            }
        }
    }
    state.counters["gui_max_gap_ms"] = longest;
    Results()[Key("gui_gap", messages)] = longest;
}

// n conversations of one message each, for a long list.
std::unique_ptr<ChatApplication> MakeConversationList(int n)
{
    auto app = std::make_unique<ChatApplication>(APP_TYPE_WHATSAPP);
    app->records.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        app->records.push_back(std::make_unique<Conversation>());
        app->records.back()->name = QStringLiteral("Chat %1").arg(i);
        app->records.back()->AddMessage(QString::fromLatin1(kSentences[i % kSentenceCount]));
    }
    return app;
}

// Searches that finish, one after another, over a long list: the longest
// the GUI thread is held from the keystroke until its report is applied
// and drawn.
void BM_SearchReports(benchmark::State& state)
{
    const int conversations = int(state.range(0));
    std::unique_ptr<ChatApplication> app = MakeConversationList(conversations);
    std::unique_ptr<CThirdAppWinFrame> window = ShownViewer(app.get());
    QTableWidget* list = window->findChild<QTableWidget*>(QStringLiteral("TableMessageList"));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    Settle();
    QLineEdit* search = window->findChild<QLineEdit*>(QStringLiteral("LineEditSearch"));
    const QStringList texts{QStringLiteral("chat 7"), QStringLiteral("chat 77"), QString(),
                            QStringLiteral("chat 12345"), QStringLiteral("ok"), QString()};

    // Set on the search thread as its report leaves.
    std::atomic<bool> reported{false};
    QObject::connect(window.get(), &CThirdAppWinFrame::Signal_MessageCallBack,
                     [&reported](qulonglong nMessage, qulonglong, qulonglong) {
                         if (nMessage == MSG_SEARCH_DONE)
                             reported = true;
                     });
    double longest = 0;
    for (auto _ : state) {
        for (const QString& text : texts) {
            reported = false;
            QElapsedTimer held;
            held.start();
            search->setText(text);
            longest = std::max(longest, held.nsecsElapsed() / 1e6);
            QElapsedTimer wait;
            wait.start();
            // Until the report came, and a little after it for it to be
            // applied and drawn.
            int after = 0;
            while (after < 20 && wait.elapsed() < 30000) {
                held.restart();
                QCoreApplication::processEvents();
                longest = std::max(longest, held.nsecsElapsed() / 1e6);
                if (reported)
                    ++after;
                QThread::usleep(200);
            }
        }
    }
    state.counters["gui_max_gap_ms"] = longest;
    Results()[Key("report_gap", conversations)] = longest;
}

void PrintGoals()
{
    std::map<std::string, double>& r = Results();
    const std::string first = Key("step", 100000, 1);
    const std::string later = Key("step", 100000, 1000);
    if (r.count(first) && r.count(later) && r[first] > 0)
        std::printf("bubble_step_1000_per_first=%.2f\n", r[later] / r[first]);
    if (r.count(Key("rss", 100000))) {
        std::printf("rss_after_100k_messages_mb=%.1f", r[Key("rss", 100000)]);
        if (r[Key("rss_cut", 100000)] > 0)
            std::printf(" (extrapolated from %.0f messages)", r[Key("rss_cut", 100000)]);
        std::printf("\n");
    }
    if (r.count(Key("open", 100000)) && r[Key("open", 100000)] > 0) {
        const double open = r[Key("open", 100000)];
        PrintGoalLines({{"conversation_end_100k_per_first_page", r[Key("end", 100000)] / open},
                        {"conversation_middle_100k_per_first_page", r[Key("middle", 100000)] / open},
                        {"rss_after_conversation_ends_100k_mb", r[Key("ends_rss", 100000)]}});
    }
    if (r.count(Key("search_per_contains", 500000)))
        std::printf("search_per_contains=%.2f\n", r[Key("search_per_contains", 500000)]);
    if (r.count(Key("gui_gap", 500000)) || r.count(Key("report_gap", 100000))) {
        const double keys = r.count(Key("gui_gap", 500000)) ? r[Key("gui_gap", 500000)] : 0;
        const double reports = r.count(Key("report_gap", 100000)) ? r[Key("report_gap", 100000)] : 0;
        std::printf("search_gui_max_gap_ms=%.1f (keystrokes %.1f, reports applied %.1f)\n", std::max(keys, reports),
                    keys, reports);
    }
    if (r.count(Key("report_gap", 1000000)))
        std::printf("search_applied_gui_1m_ms=%.1f\n", r[Key("report_gap", 1000000)]);
}

} // namespace

// First, so the heap has not yet grown for other measurements.
BENCHMARK(BM_PagingMemory)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConversationEnds)->Arg(1000)->Arg(100000)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageStep)
    ->Args({20, 1})
    ->Args({1000, 1})
    ->Args({1000, 50})
    ->Args({100000, 1})
    ->Args({100000, 1000})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SearchAgainstContains)
    ->Arg(20)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(500000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SearchKeystrokes)->Arg(1000)->Arg(500000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchReports)->Arg(1000)->Arg(100000)->Arg(1000000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, PrintGoals);
}
