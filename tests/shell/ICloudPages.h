#ifndef ICLOUDPAGES_H
#define ICLOUDPAGES_H

// The iCloud road's pages as a user drives them, under the widget that shows
// them (a flow's own frame or the window), and the account's backups on a
// core that records what the module asks of them.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <deque>
#include <memory>

#include "FakeCore.h"
#include "FlowFakes.h"
#include "ScanResultView.h"
#include "contract/ICallBackBackup.h"
#include "contract/ICallBackConnectICloud.h"
#include "contract/ICallBackScan.h"

inline const QString kStart = QStringLiteral("extractor Start()");
inline const QString kStop = QStringLiteral("extractor Stop");
inline const QString kScan = QStringLiteral("scanner Start");

// The core's events, sent from a core thread as the real core sends them.
inline void downloadEvent(FakeBackupEntry* backup, int eType, quint64 nValue = 0)
{
    FakeCore::runOnWorker([backup, eType, nValue] { backup->extractor.callBack->CallBackBackup(eType, nValue, 0); });
}

inline void scanEvent(FakeBackupEntry* backup, int eType, quint64 nValue = 0)
{
    FakeCore::runOnWorker([backup, eType, nValue] { backup->scanner.callBack->CallBackScan(eType, nValue); });
}

inline QStringList cellTexts(QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

class ICloudPages
{
public:
    // logs holds one log per backup added here; it outlives the core.
    ICloudPages(QWidget& root, FakeCore& core, std::deque<QStringList>& logs)
        : m_root(root), m_core(core), m_logs(logs)
    {
    }
    virtual ~ICloudPages() = default;

    // The messages the host was told, oldest first.
    virtual QList<quint64> sent() const = 0;
    quint64 lastSent() const { return sent().isEmpty() ? 0 : sent().last(); }

    template <class T>
    T* visible(const QString& name = QString()) const
    {
        for (T* widget : m_root.findChildren<T*>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }
    QLineEdit* appleIdField() const { return m_root.findChild<QLineEdit*>(QStringLiteral("lineEdit_Username")); }
    QLineEdit* passwordField() const { return m_root.findChild<QLineEdit*>(QStringLiteral("lineEdit_Password")); }
    QWidget* signInButton() const { return m_root.findChild<QWidget*>(QStringLiteral("pushButton_login")); }
    QString waitText() const { return m_root.findChild<QLabel*>(QStringLiteral("label_wait"))->text(); }
    QTableWidget* accountList() const { return visible<QTableWidget>(QStringLiteral("tableWidget_BackupList")); }
    ScanResultView* scanPage() const { return m_root.findChild<ScanResultView*>(); }
    QString percent() const { return visible<QLabel>(QStringLiteral("label_ProgressValue"))->text(); }

    bool clickVisible(const QString& name)
    {
        QAbstractButton* button = visible<QAbstractButton>(name);
        if (button == nullptr || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
    void signIn(const QString& appleId, const QString& password)
    {
        appleIdField()->clear();
        passwordField()->clear();
        QTest::keyClicks(appleIdField(), appleId);
        QTest::keyClicks(passwordField(), password);
        QTest::mouseClick(signInButton(), Qt::LeftButton);
    }
    // Signs in and lists the account's backups.
    void listBackups()
    {
        signIn(QStringLiteral("anna@example.com"), QStringLiteral("secret"));
        send(ICloudEvent::SignedIn);
        send(ICloudEvent::ListComplete);
        QApplication::processEvents();
    }
    // Chooses row on the account list and goes on to the download of every offered type.
    bool download(int row)
    {
        accountList()->setCurrentCell(row, 0);
        if (!clickVisible(QStringLiteral("pushButton_next")))
            return false;
        if (visible<QWidget>(QStringLiteral("BackAndNext")) == nullptr)
            return false;
        return clickVisible(QStringLiteral("pushButton_next"));
    }

    // A backup of the account, with a log of its own of what the module asks of it.
    FakeBackupEntry* addBackup(const QString& name)
    {
        m_logs.emplace_back();
        FakeBackupEntry* backup = m_core.adoptEntry(std::make_unique<FakeBackupEntry>(m_logs.back()));
        backup->kind = EntryKind::ICloudBackup;
        backup->name = name;
        return backup;
    }
    // Sends a sign-in or list event from a core thread.
    void send(int eType)
    {
        ICallBackConnectICloud* callBack = m_core.signInCallBack();
        FakeCore::runOnWorker([callBack, eType] { callBack->CallBackConnectICloud(eType, 0); });
    }

private:
    QWidget& m_root;
    FakeCore& m_core;
    std::deque<QStringList>& m_logs;
};

#endif // ICLOUDPAGES_H
