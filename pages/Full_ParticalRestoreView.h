#ifndef FULL_PARTICALRESTOREVIEW_H
#define FULL_PARTICALRESTOREVIEW_H

#include <QIcon>
#include <QList>
#include <QWidget>

#include "RestoreType.h"
#include "SPartialRestoreSelection.h"

#include <memory>

namespace Ui { class Full_ParticalRestoreView; }

class QListWidgetItem;
class QMovie;

// Restore-mode page: the chosen kind of restore on the left, the device to
// restore to on the right, and the two restore buttons in the bar.
class Full_ParticalRestoreView : public QWidget
{
    Q_OBJECT

public:
    explicit Full_ParticalRestoreView(QWidget* parent = nullptr);
    Full_ParticalRestoreView(RestoreType eType, QWidget* parent);
    ~Full_ParticalRestoreView() override;

    void Init(RestoreType eType);
    void ShowNoDevice();
    void ShowDeviceConnecting();
    void ShowDeviceConnected(const QString& productType, const QString& name, const QString& storage,
                             const QString& serial);
    bool IsOnlyContactsChecked() const;

    RestoreType GetRestoreType() const { return m_restoreType; }
    const SPartialRestoreSelection& GetSelection() const { return m_selection; }

signals:
    void signalRestoreModuleBack(RestoreType eType);
    void back();
    // Both restore buttons lead on to the pre-restore checks of this type.
    void signalRestoreNext(RestoreType eType);

public slots:
    void slotBack();

private slots:
    void slotRestoreNext();

private:
    void OnItemChanged(QListWidgetItem* item);
    void UpdateSelection();
    void BuildSelection();
    void ShowLeftSideByType();
    void ShowMovie(QMovie* movie);

    std::unique_ptr<Ui::Full_ParticalRestoreView> ui;
    QList<QIcon> m_listItemIcons;
    QMovie* m_pConnectMovie = nullptr;
    QMovie* m_pLoadingMovie = nullptr;
    SPartialRestoreSelection m_selection;
    RestoreType m_restoreType = RESTORE_FULL_BACKUP;
};

#endif // FULL_PARTICALRESTOREVIEW_H
