// Ticking a whole category on the scan page, against a bare loop that ticks
// the same records, messages and attachments through the core's interfaces
// in the same run. The Message category of a page that has just ended its
// scan is measured at 20, 1,000, 100,000 and 500,000 conversations of 16
// messages, with its chat viewer closed and open.
// Goal: category_tick_per_loop (page time over loop time, viewer closed, the
// worst size) at most 2; the viewer_open lines show the same with the viewer.

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "contract/IDataApplication.h"
#include "contract/IDataAttachment.h"
#include "contract/IDataConversation.h"
#include "contract/IDataMessage.h"
#include "contract/IDataScanResult.h"
#include "contract/ModuleMessage.h"
#include "RestoreType.h"
#include "contract/SE_ApplicationType.h"
#include "ScanResultView.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kMessagesPerConversation = 16;

const QString& Empty()
{
    static const QString empty;
    return empty;
}

// Lean records: a tick flag and nothing a viewer needs beyond valid strings,
// so the fixture stays small at half a million conversations.
class LeanMessage final : public IDataMessage
{
public:
    void SetChecked(bool bChecked) override { checked = bChecked; }
    void Reserved1() override {}
    quint64 GetAttachmentCount() override { return 0; }
    IDataAttachment* GetAttachment(qint64) override { return nullptr; }
    bool IsSelfSend() override { return false; }
    void Reserved5() override {}
    void Reserved6() override {}
    int GetTypeCode() override { return 1; }
    void Reserved8() override {}
    const QString& GetContent() override { return Empty(); }
    const QString& GetTime() override { return Empty(); }
    const QString& GetSenderName() override { return Empty(); }
    const bool& IsGroupMessage() override { return group; }
    const QString& GetMediaPath() override { return Empty(); }
    const QString& GetThumbnailPath() override { return Empty(); }
    int GetMediaKind() override { return 0; }
    void Reserved16() override {}
    void Reserved17() override {}
    const QString& GetEmojiPath() override { return Empty(); }

    bool checked = true;
    bool group = false;
};

class LeanConversation final : public IDataConversation
{
public:
    LeanConversation() : messages(kMessagesPerConversation) {}

    quint64 GetMessageCount() override { return messages.size(); }
    IDataMessage* GetMessage(qint64 nIndex) override
    {
        return nIndex >= 0 && size_t(nIndex) < messages.size() ? &messages[size_t(nIndex)] : nullptr;
    }
    void Reserved2() override {}
    void Reserved3() override {}
    bool IsChecked() override { return checked; }
    void SetChecked(bool bChecked) override { checked = bChecked; }
    void Reserved6() override {}
    const QString& GetName() override { return Empty(); }
    void SetName(QString) override {}
    void Reserved9() override {}
    void Reserved10() override {}
    const QString& GetHeadImagePath() override { return Empty(); }
    void Reserved13() override {}
    void Reserved14() override {}
    const bool& IsHidden() override { return hidden; }
    void Reserved20() override {}
    void Reserved21() override {}
    void Reserved24() override {}
    void Reserved25() override {}
    void Reserved29() override {}
    void SetItemWidget(void* pWidget) override { itemWidget = pWidget; }
    void* GetItemWidget() override { return itemWidget; }

    std::vector<LeanMessage> messages;
    bool checked = true;
    bool hidden = false;
    void* itemWidget = nullptr;

protected:
    const QString& Field11() override { return Empty(); }
    const QString& Field15() override { return Empty(); }
    const QString& Field16() override { return Empty(); }
    const QString& Field17() override { return Empty(); }
    const QString& Field18() override { return Empty(); }
    const QString& Field22() override { return Empty(); }
    const QString& Field23() override { return Empty(); }
    const QString& Field26() override { return Empty(); }
    const std::vector<SContactEntry*>& Field27() override { return entries; }
    const QString& Field28() override { return Empty(); }
    const QString& Field30() override { return Empty(); }
    const QString& Field31() override { return Empty(); }
    const QString& Field32() override { return Empty(); }
    const QString& Field33() override { return Empty(); }
    const QString& Field34() override { return Empty(); }
    const QString& Field35() override { return Empty(); }

private:
    std::vector<SContactEntry*> entries;
};

class LeanApplication final : public IDataApplication
{
public:
    LeanApplication(int nType, size_t nRecords) : type(nType), records(nRecords) {}

    quint64 GetRecordCount() override { return records.size(); }
    IDataRecord* GetRecord(qint64 nIndex) override
    {
        return nIndex >= 0 && size_t(nIndex) < records.size() ? &records[size_t(nIndex)] : nullptr;
    }
    int GetType() override { return type; }
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    std::vector<SViberCallRecord>* GetViberCalls() override { return nullptr; }

    int type;
    std::vector<LeanConversation> records;
};

class LeanScanResult final : public IDataScanResult
{
public:
    explicit LeanScanResult(size_t nRecords) : app(APP_TYPE_MESSAGE, nRecords), contacts(APP_TYPE_CONTACT, 1) {}

    quint64 GetApplicationCount() override { return 2; }
    IDataApplication* GetApplication(quint64 nIndex) override
    {
        return nIndex == 0 ? static_cast<IDataApplication*>(&app) : &contacts;
    }
    quint64 GetMediaCount() override { return 0; }
    IDataMedia* GetMedia(quint64) override { return nullptr; }
    void Reserved4() override {}
    void Reserved5() override {}
    void Clear() override {}

    LeanApplication app;
    // Previewed first when the Message viewer is to stay closed.
    LeanApplication contacts;
};

// What a category tick has to do at the least: every record, its messages
// and their attachments, through the same interfaces. The calls stay
// virtual, as they are for the core's objects: the compiler sees the lean
// classes here and would otherwise call them directly.
__attribute__((noinline, optimize("no-devirtualize", "no-devirtualize-speculatively")))
void BareTick(IDataApplication* pApp, bool check)
{
    benchmark::DoNotOptimize(pApp);
    const quint64 nRecords = pApp->GetRecordCount();
    for (quint64 i = 0; i < nRecords; ++i) {
        IDataRecord* pRecord = pApp->GetRecord(qint64(i));
        const quint64 nMessages = pRecord->GetMessageCount();
        for (quint64 j = 0; j < nMessages; ++j) {
            IDataMessage* pMessage = pRecord->GetMessage(qint64(j));
            pMessage->SetChecked(check);
            const quint64 nAttachments = pMessage->GetAttachmentCount();
            for (quint64 a = 0; a < nAttachments; ++a)
                pMessage->GetAttachment(qint64(a))->SetChecked(check);
        }
        pRecord->SetChecked(check);
    }
}

// Ratios by viewer (0 closed, 1 open) and size.
std::map<std::pair<int, int>, double>& Ratios()
{
    static std::map<std::pair<int, int>, double> ratios;
    return ratios;
}

// Range 0: conversations; range 1: 1 when the Message viewer is open (the
// end of the scan previews the Message row), 0 when the Contact row, built
// first, is previewed instead.
void BM_CategoryTickAgainstLoop(benchmark::State& state)
{
    const size_t nRecords = size_t(state.range(0));
    const bool bViewerOpen = state.range(1) != 0;
    LeanScanResult result(nRecords);

    SScanRequest request;
    if (!bViewerOpen)
        request.categories.append({ QString(), SCAN_CATEGORY_CONTACT });
    request.categories.append({ QString(), SCAN_CATEGORY_MESSAGE });
    ScanResultView page(RESTORE_MESSAGES, ScanResultView::SOURCE_ITUNES_BACKUP, request);
    page.MessageCallBack(MSG_SCAN_RESULT_UPDATE, reinterpret_cast<quintptr>(&result), 0);
    page.SetScanEnded(true);
    page.SetButtonsEnabled(true);
    page.ShowFinalScanResult(&result);
    page.OnScanFinished();
    page.UpdateSelectAllState();

    bool check = false;
    double pageTime = 0;
    double loopTime = 0;
    for (auto _ : state) {
        pageTime += Ms([&] { page.SlotCheckBoxChangeMessage(check); });
        loopTime += Ms([&] { BareTick(&result.app, check); });
        check = !check;
    }
    state.counters["page_ms"] = benchmark::Counter(pageTime / state.iterations());
    state.counters["loop_ms"] = benchmark::Counter(loopTime / state.iterations());
    const double ratio = loopTime > 0 ? pageTime / loopTime : 0;
    state.counters["category_tick_per_loop"] = ratio;
    Ratios()[{ int(bViewerOpen), int(nRecords) }] = ratio;
}

} // namespace

BENCHMARK(BM_CategoryTickAgainstLoop)
    ->ArgsProduct({ { 20, 1000, 100000, 500000 }, { 0, 1 } })
    ->ArgNames({ "records", "viewer" })
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        // The goal is the page's own tick, at its worst size. With the chat
        // viewer open the viewer does the pass and also redraws its visible
        // rows, a cost of the rows that the page does not control.
        double worst = 0;
        for (const auto& entry : Ratios()) {
            std::printf("category_tick_per_loop_%s_%d=%.2f\n", entry.first.first ? "viewer_open" : "viewer_closed",
                        entry.first.second, entry.second);
            if (!entry.first.first)
                worst = std::max(worst, entry.second);
        }
        std::printf("category_tick_per_loop=%.2f\n", worst);
    });
}
