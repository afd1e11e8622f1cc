#ifndef LOGINICOULD_H
#define LOGINICOULD_H

#include "SICloudAccount.h"

#include <QWidget>

#include <memory>

class QMovie;

namespace Ui { class LoginICould; }

// The iCloud sign-in page: collects and checks the Apple ID and password,
// shows the waiting state and the outcome. The sign-in itself is the
// controller's, on signal_Login.
class LoginICould : public QWidget
{
    Q_OBJECT

public:
    explicit LoginICould(QWidget* parent = nullptr);
    ~LoginICould() override;

    void Init();
    void InitConnect();

    // Apple ID trimmed, password exactly as typed.
    void GetAccount(SICloudAccount* account);
    // The Apple ID alone, for showing it elsewhere without touching the password.
    QString GetAppleId() const;
    void ResetInput();
    void ClearInput();
    void StopWaitAnimation();
    void StopWait();
    bool IsValidAppleId(const QString& appleId) const;
    bool IsPasswordEntered(const QString& password) const;

signals:
    void signal_ToHome();
    void signal_Login();

public slots:
    void slot_SendBack();
    void slot_LoginFinish();
    void slot_LoginFaild();
    void slot_LoginPasswordError();
    void slotLoginNetworkError();

private slots:
    void slot_isInput();
    void slot_showWait();
    void slot_peekPassword();
    void slot_hideWait();
    void VlTranslateUI();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void EndWaitWithText(const QString& text);
    void HidePassword();
    void ClearPasswordField();

    std::unique_ptr<Ui::LoginICould> ui;
    QMovie* m_pLoggingMovie = nullptr;
    bool m_bPasswordShown = false;
};

#endif // LOGINICOULD_H
