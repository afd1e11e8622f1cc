// Saves one picture of each layout of the result page: the restore pages
// for a few codes, and the backup, export, extraction and restore-home
// layouts the wizard never shows. salvo-result-gallery DIR [PREFIX]
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <functional>

#include "DesktopFont.h"
#include "ExportRestoreCommonView.h"
#include "contract/ICallBackRestore.h"

namespace {

// One picture to take: the name ends up in the file name, and set puts a fresh page into the
// layout. The name is a bare pointer, so it must point to text that outlives the list, as a
// literal does.
struct Shot
{
    const char* name;
    // Takes a lambda or a plain member function such as &V::SetExportSuccessPage; std::function
    // calls the latter on the page it is given.
    std::function<void(ExportRestoreCommonView&)> set;
};

// The list is built on the first call and kept. Names must differ, since two equal ones would
// write to the same file.
const QList<Shot>& Shots()
{
    using V = ExportRestoreCommonView;
    // The helpers return lambdas that hold their arguments by value, because main calls them long
    // after the helper's own parameters are gone.
    auto home = [](RestoreType type) { return [type](V& v) { v.SetRestoreHomePage(type); }; };
    auto withProgress = [](void (V::*set)()) {
        return [set](V& v) {
            (v.*set)();
            // Set after the layout, so the bar is drawn part way whatever value the layout setter
            // began with.
            v.SetProgressValue(42);
        };
    };
    auto failure = [](RestoreType type, int code) { return [type, code](V& v) { v.SetRestoreFailPage(type, code); }; };
    static const QList<Shot> shots{
        {"restore-progress-second-stage",
         [](V& v) {
             // The slot is called directly, so no restore has to run. The fall from 99 to 40 is
             // what makes this the second stage: progress starts again below where it had got to.
             v.SetRestoreProgressPage(RESTORE_PARTIAL_BACKUP);
             for (int value : {60, 99, 40})
                 v.slotRestoreCallBack(RestoreEvent::Progress, value);
         }},
        {"restore-success-whatsapp", [](V& v) { v.SetRestoreSuccessPage(RESTORE_WHATSAPP); }},
        {"restore-failure-find-my", failure(RESTORE_FULL_BACKUP, -37)},
        {"restore-failure-locked", failure(RESTORE_PARTIAL_BACKUP, -35)},
        {"restore-failure-wechat-missing", failure(RESTORE_WECHAT, 2011)},
        {"restore-failure-unknown-event", failure(RESTORE_MESSAGES, 73)},
        {"full-backup-home", &V::SetFullBackupHomePage},
        {"wechat-backup-home", &V::SetWeChatBackupHomePage},
        {"whatsapp-backup-home", &V::SetWhatsAppBackupHomePage},
        {"messages-backup-home", &V::SetMessagesBackupHomePage},
        {"full-backup-progress", withProgress(&V::SetFullBackupProgressPage)},
        {"wechat-backup-progress", withProgress(&V::SetWeChatBackupProgressPage)},
        {"whatsapp-backup-progress", withProgress(&V::SetWhatsAppBackupProgressPage)},
        {"messages-backup-progress", withProgress(&V::SetMessagesBackupProgressPage)},
        {"full-backup-success", &V::SetFullBackupSuccessPage},
        {"wechat-backup-success", &V::SetWeChatBackupSuccessPage},
        {"whatsapp-backup-success", &V::SetWhatsAppBackupSuccessPage},
        {"messages-backup-success", &V::SetMessagesBackupSuccessPage},
        {"full-backup-failure", &V::SetFullBackupFailPage},
        {"wechat-backup-failure", &V::SetWeChatBackupFailPage},
        {"whatsapp-backup-failure", &V::SetWhatsAppBackupFailPage},
        {"messages-backup-failure", &V::SetMessagesBackupFailPage},
        {"export-success", &V::SetExportSuccessPage},
        {"extracting", withProgress(&V::SetExtractingPage)},
        {"extract-success", &V::SetExtractSuccessPage},
        {"backup-cancelling", &V::SetBackupCancelingPage},
        {"restore-home-full", home(RESTORE_FULL_BACKUP)},
        {"restore-home-partial", home(RESTORE_PARTIAL_BACKUP)},
        {"restore-home-wechat", home(RESTORE_WECHAT)},
        {"restore-home-whatsapp", home(RESTORE_WHATSAPP)},
        {"restore-home-messages", home(RESTORE_MESSAGES)},
        {"restore-home-icloud", home(RESTORE_ICLOUD_LOCAL)},
    };
    return shots;
}

} // namespace

// Exits with 2 when DIR is missing, 1 when the folder cannot be made or a picture cannot be saved,
// and 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The tour runs it offscreen; its pictures show the display's font.
    UseDesktopFontOffscreen();
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // The first argument is the program itself, so a call with DIR alone has a size of 2.
    if (args.size() < 2) {
        err << "usage: salvo-result-gallery DIR [PREFIX]\n";
        return 2;
    }
    const QDir dir(args.at(1));
    // Without a PREFIX, value(2) gives an empty string and the files carry the bare layout names.
    const QString prefix = args.value(2);
    // mkpath makes missing parents too and succeeds on a folder that is already there, so a second
    // run can use the same DIR.
    if (!QDir().mkpath(dir.path())) {
        err << "cannot make " << dir.path() << "\n";
        return 1;
    }

    int failures = 0;
    for (const Shot& shot : Shots()) {
        // A page per layout, as the product builds one per page.
        ExportRestoreCommonView page(true, VIEW_NONE, nullptr);
        page.resize(950, 632);
        // The same sample device goes on every page before its layout is set. The numbers agree:
        // 41.20 used and 22.80 free make 64.00, and 41.20 of 64.00 is about 64 percent.
        page.SetDeviceConnectText(QStringLiteral("Anna's iPhone has been connected."));
        page.SetDeviceUsedText(QStringLiteral("41.20GB"));
        page.SetDeviceAvailableText(QStringLiteral("22.80GB"));
        page.SetDeviceUsedPercent(64);
        shot.set(page);
        page.show();
        // Lets the events that show() posted run, so the layout has settled before the page is
        // grabbed.
        QApplication::processEvents();
        // With DIR "out" and PREFIX "new-", the layout "extracting" is saved as
        // out/new-extracting.png. The extension also tells save() which format to write.
        const QString file = dir.filePath(prefix + QLatin1String(shot.name) + QStringLiteral(".png"));
        const QPixmap picture = page.grab();
        if (picture.isNull() || !picture.save(file)) {
            err << "cannot save " << file << "\n";
            // One failed picture does not stop the others; it only turns the exit code into 1.
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
