// Filling the backup list page with 20, 1,000 and 10,000 backups as the
// controller does (rows added one by one, then the list completed), against
// a plain QTableWidget filled with the same icons and texts in the same run;
// like the page, the table loads each icon file once and shares it.
// Prints backup_list_10k_per_table=<ratio>: the page's time over the
// table's at 10,000 backups; 2 or less is the goal.

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "CSkin.h"
#include "FakeCore.h"
#include "RestoreBackupListView.h"
#include "SE_BackupListMode.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Builds a fixed set of fake backups, times two ways of showing them, and prints how the times
// compare. Entries makes and caches the backups for a size; FillPage and FillTable each build,
// fill, draw and destroy their widget inside one timed call. BM_BackupListAgainstTable sums the
// two times and leaves their ratio in g_ratios, which main prints by size. The three arrays here
// hold six values each because they are indexed with % 6.
const char* const kProductTypes[] = {"iPhone10,3", "iPhone14,5", "iPad13,1", "iPhone18,1", "iPod9,1", "iPhone8,4"};
const int kBackupTypes[] = {0, 1, 2, 3, 4, 7};
const char* const kIcons[] = {"/Application/iconiTunesBackup.png",  "/Application/iconVelmoraBackup.png",
                              "/Application/iconWeChatBackup.png",  "/Application/iconWhatsAppBackup.png",
                              "/Application/iconMessageBackup.png", "/Application/iconiCloudBackupDownload.png"};

const std::vector<std::unique_ptr<FakeEntry>>& Entries(int count)
{
    // The cache owns the entries until the program ends, so the raw pointers given to a page
    // outlive it. Adding another size to a std::map doesn't move existing values, so returned
    // references stay valid.
    static std::map<int, std::vector<std::unique_ptr<FakeEntry>>> cache;
    auto& entries = cache[count];
    if (entries.empty()) {
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_unique<FakeEntry>();
            entry->backupType = kBackupTypes[i % 6];
            entry->path = QStringLiteral("/backups/%1").arg(i);
            entry->serial = QStringLiteral("SERIAL%1").arg(i);
            entry->name = QStringLiteral("Device %1").arg(i);
            entry->version = QStringLiteral("17.%1").arg(i % 7);
            // The day runs from 01 to 28 and wraps: i = 27 gives 28, i = 28 gives 01 again.
            entry->date = QStringLiteral("2024-03-%1T10:20:30Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            entry->productType = QString::fromLatin1(kProductTypes[i % 6]);
            // The cast comes first so that the product is 64-bit; in int it would overflow from i
            // = 265, and i = 9999 gives about 81 GB.
            entry->size = quint64(i) * 7919 * 1024;
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

void FillPage(int count)
{
    RestoreBackupListView page(int(SE_BackupListMode::Local));
    page.InitLocalBackupPage();
    page.resize(861, 502);
    page.show();
    page.ResetLocalBackupPage();
    for (const auto& entry : Entries(count))
        page.AddLocalBackupRow(entry.get());
    page.ShowLocalListLoaded();
    // Handles the pending layout and paint events inside the timed call, so drawing counts as well
    // as adding rows. FillTable ends the same way.
    QCoreApplication::processEvents();
}

// The same cells a plain table would hold: icon and type, name, version with
// model, date, size, id.
void FillTable(int count)
{
    QTableWidget table;
    // Same size as the page, so both have a like area to draw.
    table.resize(861, 502);
    table.setColumnCount(6);
    table.setIconSize(QSize(59, 24));
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.show();
    const QString folder = g_skin.GetImagePath();
    const QFont font = g_skin.GetFontStyle(CSkin::Font_Body12);
    const auto& entries = Entries(count);
    // Keyed by row % 6, so a fill loads at most six files; later rows copy a QIcon that shares its
    // pixmap.
    std::map<int, QIcon> icons;
    for (int row = 0; row < count; ++row) {
        const FakeEntry& entry = *entries[row];
        table.insertRow(row);
        table.setRowHeight(row, 40);
        const QStringList texts{QStringLiteral("iTunes"), entry.name, entry.version + QStringLiteral("(iPhone X)"),
                                QString(entry.date).replace(QLatin1Char('T'), QLatin1Char(' ')).remove(QLatin1Char('Z')),
                                QStringLiteral("%1MB").arg(double(entry.size) / 1048576.0, 0, 'f', 2),
                                QString::number(row)};
        for (int column = 0; column < texts.size(); ++column) {
            auto* cell = new QTableWidgetItem(texts.at(column));
            cell->setFont(font);
            if (column == 0) {
                auto icon = icons.find(row % 6);
                if (icon == icons.end())
                    icon = icons.emplace(row % 6, QIcon(QPixmap(folder + QString::fromLatin1(kIcons[row % 6])))).first;
                cell->setIcon(icon->second);
            }
            // The table takes ownership of the cell and deletes it with itself.
            table.setItem(row, column, cell);
        }
        if (row == 0)
            table.setCurrentCell(0, 0);
    }
    QCoreApplication::processEvents();
}

std::map<int, double> g_ratios;

// Both in turn in every iteration, so they see the same machine load.
void BM_BackupListAgainstTable(benchmark::State& state)
{
    const int count = int(state.range(0));
    Entries(count);
    double page = 0;
    double table = 0;
    for (auto _ : state) {
        page += Ms([count] { FillPage(count); });
        table += Ms([count] { FillTable(count); });
    }
    state.counters["page_ms"] = benchmark::Counter(page / state.iterations());
    state.counters["table_ms"] = benchmark::Counter(table / state.iterations());
    state.counters["page_per_table"] = page / table;
    g_ratios[count] = page / table;
}

} // namespace

BENCHMARK(BM_BackupListAgainstTable)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK(BM_BackupListAgainstTable)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BackupListAgainstTable)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        // The map is ordered, so sizes print ascending. Any count other than 10000 or 1000 is
        // labelled "20", so a new Arg needs its own label here.
        for (const auto& [count, ratio] : g_ratios)
            std::printf("backup_list_%s_per_table=%.2f\n",
                        count == 10000 ? "10k" : count == 1000 ? "1k" : "20", ratio);
    });
}
