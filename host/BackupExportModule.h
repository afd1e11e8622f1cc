#ifndef BACKUPEXPORTMODULE_H
#define BACKUPEXPORTMODULE_H

#include <QStringList>
#include <QWidget>

#include "contract/VelmoraWindow.h"

class QListWidget;

// The host's sibling backup module, as far as the demo needs it: it lists
// the backup requests it receives.
class BackupExportModule : public QWidget, public VelmoraWindow
{
    Q_OBJECT

public:
    explicit BackupExportModule(QWidget* parent = nullptr);
    ~BackupExportModule() override;

    // May be called on any thread.
    void MessageCallBack(quint64 nMessage, quint64 wParam, quint64 lParam) override;

    QStringList Received() const;

signals:
    void messageReceived(qulonglong nMessage);
    void logLine(const QString& line);

private:
    void Show(qulonglong nMessage);

    QListWidget* m_pRequests;
};

#endif // BACKUPEXPORTMODULE_H
