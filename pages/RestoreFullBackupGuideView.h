#ifndef RESTOREFULLBACKUPGUIDEVIEW_H
#define RESTOREFULLBACKUPGUIDEVIEW_H

#include <QWidget>

#include "RestoreType.h"

#include <memory>

namespace Ui { class RestoreFullBackupGuideView; }

// The choice between restoring a whole-device backup in full or in part.
class RestoreFullBackupGuideView : public QWidget
{
    Q_OBJECT

public:
    explicit RestoreFullBackupGuideView(QWidget* parent = nullptr);
    ~RestoreFullBackupGuideView() override;

    // The device-panel setters of the pages that show a device. This page
    // shows none, so they do nothing, and the device refresh passes it by.
    void SetConnectText(const QString& text);
    void SetUsedText(const QString& text);
    void SetAvailableText(const QString& text);
    void SetUsedPercent(int percent);
    void HideCapacity();
    void ShowCapacity();

signals:
    void signalsBack();
    void signalFullRestore(RestoreType eType);
    void signalPartialRestore(RestoreType eType);

private slots:
    void slotBack();
    void slotFullRestore();
    void slotPartialRestore();

private:
    void Init();

    std::unique_ptr<Ui::RestoreFullBackupGuideView> ui;
};

#endif // RESTOREFULLBACKUPGUIDEVIEW_H
