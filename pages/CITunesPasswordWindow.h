#ifndef CITUNESPASSWORDWINDOW_H
#define CITUNESPASSWORDWINDOW_H

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui { class CITunesPasswordWindow; }

// Asks for the password with which the device encrypts its iTunes backups.
// The password lives only in the field: read it with GetPassword, hand it on,
// then ClearPassword (destruction and Cancel clear it too).
class CITunesPasswordWindow : public QDialog
{
    Q_OBJECT

public:
    enum Result { ResultContinue = 1, ResultCancel = 2 };

    CITunesPasswordWindow(QString message, QWidget* parent = nullptr);
    ~CITunesPasswordWindow() override;

    virtual void Init();
    virtual void SetFocusToPassword();
    virtual QString GetPassword();
    virtual void SetMessage(QString message);
    virtual int GetResult();

    void SetTitle(const QString& title);
    void ClearPassword();

    // An answer given by the modal seam (1 Continue, 2 Cancel) counts as the
    // button of that answer; a plain close keeps the result as it was.
    void done(int r) override;

public slots:
    virtual void Slot_ButtonCancel();
    virtual void Slot_ButtonContinue();
    virtual void Slot_ButtonPassword();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetDialogLook();

    std::unique_ptr<Ui::CITunesPasswordWindow> ui;
    QString m_strImagePath;
    bool m_bPasswordShown = false;
    QString m_strShowIcon;
    QString m_strHideIcon;
    int m_nResult = ResultCancel;
};

#endif // CITUNESPASSWORDWINDOW_H
