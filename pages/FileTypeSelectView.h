#ifndef FILETYPESELECTVIEW_H
#define FILETYPESELECTVIEW_H

#include "FileTypeGroup.h"
#include "FileTypeItem.h"
#include "RestoreType.h"

#include <QVector>
#include <QWidget>

#include <memory>

class FileTypeSelectSubWidget;
class QVBoxLayout;

namespace Ui { class FileTypeSelectView; }

// The wizard page on which the user ticks the data types to restore.
class FileTypeSelectView : public QWidget
{
    Q_OBJECT

public:
    // The page's role, by where Back leads in the product's export modules.
    enum Mode
    {
        MODE_PLAIN = 0,                    // the module's pages and the plain export role
        MODE_EXPORT_HOME = 1,              // back to the backup export home
        MODE_EXPORT_HOME_ICLOUD_LIST = 22, // back to the export home, then the iCloud backup list
        MODE_ICLOUD_LIST = 23              // back to the iCloud backup list
    };

    // The module's restore pages. iCloudId is not used: the id arrives with SetRestoreFileTypes.
    FileTypeSelectView(RestoreType type, int iCloudId, QWidget* parent);
    // The export roles.
    explicit FileTypeSelectView(QWidget* parent = nullptr);
    // An export role: mode is one of Mode.
    FileTypeSelectView(int mode, QWidget* parent);
    ~FileTypeSelectView() override;

    void SetRestoreType(RestoreType type);
    void SetRestoreFileTypes(bool iCloud, int iCloudId, bool hideMessageGroup);
    void SetExtractFileTypes();
    void SetExportFileTypes(int flags);
    void GetSelected(QVector<FileTypeItem>& out) const;
    void ClearGroups();
    void SetTipText(int kind);

    void InitUi();
    void InitConnect();
    void InitExportConnect();

    // The record of one offered data type: id, translated name, icon path.
    static FileTypeItem MakeItem(int fileTypeId);

    // The group panels in list order (for tests and the tour).
    const QVector<FileTypeSelectSubWidget*>& Groups() const { return m_groupWidgets; }

signals:
    void signal_ToBackUpExportHome();
    void signal_ToExportBackUpHome();
    void signal_ToiCouldBackUplist();
    void signal_ScanData();
    void signalScanBackupData(RestoreType type);
    void signalScanICloudData(int nId);
    void signalBackICloudList(bool isDownloadReturn);
    void signalBackGuideView(RestoreType type);

private slots:
    void slot_CheckStateChanged();
    bool slot_CheckSelectAllItem();
    bool slot_CheckUnSelectAllItem();
    void slot_SetSelectAllItem();
    void slot_SetUnSelectAllItem();
    void slot_SelectChanged(int id);
    void slot_SendBackHome();
    void slot_SendScanData();
    void slotBackButton();
    void slotNextButton();

private:
    void FillGroups(const QVector<FileTypeGroup>& groups);
    void SetNextEnabled(bool enabled);
    bool EveryPanel(bool (FileTypeSelectSubWidget::*test)() const) const;

    std::unique_ptr<Ui::FileTypeSelectView> ui;
    QVBoxLayout* m_outerLayout = nullptr;
    QVBoxLayout* m_groupLayout = nullptr;
    int m_mode = MODE_PLAIN;
    RestoreType m_restoreType = RESTORE_FULL_BACKUP;
    int m_iCloudId = 0;
    bool m_isICloud = false;
    QVector<FileTypeSelectSubWidget*> m_groupWidgets;
};

#endif // FILETYPESELECTVIEW_H
