#include <QtTest>

#include "FakeScanResult.h"
#include "RestoreType.h"
#include "ScanCategoryId.h"
#include "ScanCategoryTable.h"
#include "ScanPageDriver.h"

using namespace ScanPageDriver;

// After any sequence of clicks and viewer reports, what the core would
// restore is what the boxes show: the attachment files of an application
// are all or none as its attachment row's box, or where the page has no such
// row, as the application's own box.
class tst_ScanResultView_restoredSelection : public QObject
{
    Q_OBJECT

private slots:
    void attachmentsFollowTheirBox_data();
    void attachmentsFollowTheirBox();
};

namespace {

// The applications with attachments that the request below builds.
const int kApps[] = { SCAN_CATEGORY_MESSAGE, SCAN_CATEGORY_WHATSAPP, SCAN_CATEGORY_WECHAT, SCAN_CATEGORY_LINE,
                      SCAN_CATEGORY_VIBER, SCAN_CATEGORY_KIK, SCAN_CATEGORY_SKYPE, SCAN_CATEGORY_NOTE };

struct Fixture
{
    explicit Fixture(int restoreType) : page(restoreType, 1, Request({ 1, 8, 20, 31, 28, 24, 18, 11 }))
    {
        for (int id : kApps) {
            const ScanCategoryRow* row = ScanCategoryTable::FindCategory(id);
            result.AddApplication(row->nType, row->szKey, 2, 1);
            result.AddMedia(row->nAttachmentKind, 3);
            result.AddMedia(row->nAttachmentKind, 2);
        }
        page.show();
        Update(page, &result);
        EndScan(page, &result);
    }

    // "app:files" for every application whose ticked attachment files differ
    // from what its box shows; empty when all agree.
    QString Disagreements()
    {
        QStringList wrong;
        for (int id : kApps) {
            const ScanCategoryRow* row = ScanCategoryTable::FindCategory(id);
            VLStyleCheckBoxJQ* box = page.CategoryBox(row->nAttachmentRow);
            if (!box)
                box = page.CategoryBox(id);
            bool chosen = box->GetCheckState() != Qt::Unchecked;
            if (id == SCAN_CATEGORY_WECHAT && !page.CategoryBox(row->nAttachmentRow)) {
                for (int i = 0; i < page.AccountBoxCount(); ++i)
                    chosen = chosen || page.AccountBox(i)->GetCheckState() != Qt::Unchecked;
            }
            quint64 ticked = 0;
            quint64 total = 0;
            for (const auto& media : result.media) {
                if (media->GetType() == row->nAttachmentKind) {
                    ticked += media->CheckedCount();
                    total += media->GetFileCount();
                }
            }
            if (ticked != (chosen ? total : 0))
                wrong << QStringLiteral("%1:%2/%3").arg(row->szKey).arg(ticked).arg(total);
        }
        return wrong.join(QLatin1Char(' '));
    }

    FakeScanResult result;
    ScanResultView page;
};

} // namespace

void tst_ScanResultView_restoredSelection::attachmentsFollowTheirBox_data()
{
    QTest::addColumn<int>("restoreType");
    QTest::addColumn<bool>("attachmentRows");
    QTest::newRow("chosen data types") << int(RESTORE_PARTIAL_BACKUP) << false;
    QTest::newRow("full backup") << int(RESTORE_FULL_BACKUP) << true;
}

void tst_ScanResultView_restoredSelection::attachmentsFollowTheirBox()
{
    QFETCH(int, restoreType);
    QFETCH(bool, attachmentRows);
    Fixture f(restoreType);
    QCOMPARE(f.page.CategoryBox(SCAN_CATEGORY_MESSAGE_ATTACHMENT) != nullptr, attachmentRows);
    QCOMPARE(f.Disagreements(), QString());

    // Select All off, then every application box on again.
    QTest::mouseClick(SelectAllBox(f.page), Qt::LeftButton);
    QCOMPARE(SelectAllBox(f.page)->checkState(), Qt::Unchecked);
    QCOMPARE(f.Disagreements(), QString());
    for (int id : kApps) {
        ClickBox(f.page.CategoryBox(id));
        QCOMPARE(f.Disagreements(), QString());
    }
    // The attachment rows that the page shows stay off.
    QCOMPARE(SelectAllBox(f.page)->checkState(), Qt::PartiallyChecked);

    // Application boxes off one by one, Select All on.
    for (int id : kApps) {
        ClickBox(f.page.CategoryBox(id));
        QCOMPARE(f.Disagreements(), QString());
    }
    QTest::mouseClick(SelectAllBox(f.page), Qt::LeftButton);
    QCOMPARE(SelectAllBox(f.page)->checkState(), Qt::Checked);
    QCOMPARE(f.Disagreements(), QString());

    // Viewer reports set the boxes, and the files follow them.
    const int tags[] = { APP_TYPE_MESSAGE, APP_TYPE_WHATSAPP, APP_TYPE_WECHAT, APP_TYPE_LINE, APP_TYPE_NOTE };
    for (quint64 report : { quint64(MSG_SELECT_NONE), quint64(MSG_SELECT_PARTIAL), quint64(MSG_SELECT_NONE),
                            quint64(MSG_SELECT_ALL) }) {
        for (int tag : tags) {
            Report(f.page, report, tag);
            QCOMPARE(f.Disagreements(), QString());
        }
    }
    // The attachment row's own box still decides where there is one.
    if (attachmentRows) {
        ClickBox(f.page.CategoryBox(SCAN_CATEGORY_MESSAGE_ATTACHMENT));
        QCOMPARE(f.page.CategoryBox(SCAN_CATEGORY_MESSAGE)->GetCheckState(), int(Qt::Checked));
        QCOMPARE(f.Disagreements(), QString());
    }
}

QTEST_MAIN(tst_ScanResultView_restoredSelection)
#include "tst_ScanResultView_restoredSelection.moc"
