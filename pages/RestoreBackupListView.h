#ifndef RESTOREBACKUPLISTVIEW_H
#define RESTOREBACKUPLISTVIEW_H

#include <QHash>
#include <QIcon>
#include <QVector>
#include <QWidget>

#include <optional>

#include "CDeviceTypeTable.h"

#include "RestoreType.h"
#include "SBackupListItem.h"

#include <memory>

namespace Ui { class RestoreBackupListView; }

class ICoreDataEntry;
class QMovie;
class VLStyleComboBox;

// The wizard's table of backups: the local backups (with a source filter and a
// loading state) or, in the other mode, the backups of an iCloud account.
class RestoreBackupListView : public QWidget
{
    Q_OBJECT

public:
    RestoreBackupListView(int mode, QWidget* parent = nullptr);
    ~RestoreBackupListView() override;

    virtual void ClearBackupTable();

    void InitLocalBackupPage();
    void InitICloudBackupPage();
    void ResetLocalBackupPage();
    void ClearICloudBackupRows();
    void SetAccountText(const QString& text);
    void AddLocalBackupRow(ICoreDataEntry* pEntry);
    void AddICloudBackupRow(ICoreDataEntry* pEntry);
    void ShowLocalListLoaded();
    void ShowICloudListLoaded();

    int GetCurrentRow() const;

signals:
    void signalBack();
    void signalNext(RestoreType type);
    void signalBackupListNext(int nId);
    void signalDownloadICloud(int nId);
    void signalJumpICloudLogin();
    void signalBackkupEncrypted();

private slots:
    void slotNextButton();
    void slotBackButton();
    void slotComboBoxClick(int nIndex);
    void slotCellDoubleClicked(int row, int column);
    void slotJumpICloudLogin(QString url);
    void slotQuitLogin();

private:
    void InitStyle();
    void SelectDefaultRow(int nRow);
    bool IsBackupEncrypted(int nId) const;
    QString GetModelName(const QString& productType);
    static QString SizeText(quint64 nBytes);

    SBackupListItem MakeItem(ICoreDataEntry* pEntry) const;
    void PrepareRow(int nRow);
    void FillLocalRow(int nRow, const SBackupListItem& item, bool bToolTip);
    void FillDetailCells(int nRow, int nFirstColumn, const SBackupListItem& item);
    void SetUpColumns(const QStringList& labels);
    void SetHeaderFont();
    void RemoveAllRows();
    void ChooseRow(int nRow);
    void ChooseBackup(int nRow);
    QIcon TypeIcon(const QString& path);
    void HoldUpdatesUntilIdle();

    std::unique_ptr<Ui::RestoreBackupListView> ui;
    VLStyleComboBox* m_pComboBox = nullptr;
    QVector<SBackupListItem> m_iTunesBackupList;
    QVector<SBackupListItem> m_iCloudBackupList;
    int m_nRowCount = 0;
    QMovie* m_pMovie = nullptr;
    int m_nMode = 0;
    bool m_bLoaded = false;
    QString m_strImagePath;
    CDeviceTypeTable m_deviceTypes;
    // The device table as the list being filled found it: looked at once
    // per list, not once per row.
    std::optional<CDeviceTypeTable::Snapshot> m_modelNames;
    // The few type icons, each decoded once.
    QHash<QString, QIcon> m_typeIcons;
};

#endif // RESTOREBACKUPLISTVIEW_H
