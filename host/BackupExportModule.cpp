/*
 * Lists the backup requests sent to this window's handle. MessageCallBack only emits a signal; the
 * connection made in the constructor carries it to Show on the widget's own thread, where the list
 * grows and a log line goes out.
 */
#include "BackupExportModule.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "contract/ModuleMessage.h"

BackupExportModule::BackupExportModule(QWidget* parent)
    : QWidget(parent), m_pRequests(new QListWidget(this))
{
    setObjectName(QStringLiteral("BackupExport"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Backup module (stand-in). Backup requests received from the Restore module:"), this);
    title->setWordWrap(true);
    layout->addWidget(title);
    m_pRequests->setObjectName(QStringLiteral("listWidget_Requests"));
    layout->addWidget(m_pRequests);
    connect(this, &BackupExportModule::messageReceived, this, &BackupExportModule::Show);
}

BackupExportModule::~BackupExportModule()
{
    // Done first, so that no worker thread is still inside MessageCallBack while the object comes
    // apart.
    UnregisterHandle();
}

void BackupExportModule::MessageCallBack(quint64 nMessage, quint64, quint64)
{
    emit messageReceived(nMessage);
}

QStringList BackupExportModule::Received() const
{
    QStringList lines;
    for (int i = 0; i < m_pRequests->count(); ++i)
        lines << m_pRequests->item(i)->text();
    return lines;
}

void BackupExportModule::Show(qulonglong nMessage)
{
    QString what;
    switch (nMessage) {
    case MSG_BACKUP_FULL:
        what = tr("back up the whole device");
        break;
    case MSG_BACKUP_WECHAT:
        what = tr("back up WeChat");
        break;
    case MSG_BACKUP_WHATSAPP:
        what = tr("back up WhatsApp");
        break;
    case MSG_BACKUP_MESSAGES:
        what = tr("back up Messages");
        break;
    default:
        what = tr("unknown request");
        break;
    }
    // Message 71 gives "71: back up the whole device"; a number without a case is still listed, as
    // an unknown request.
    const QString line = QStringLiteral("%1: %2").arg(nMessage).arg(what);
    m_pRequests->addItem(line);
    emit logLine(tr("BackupExport received %1").arg(line));
}
