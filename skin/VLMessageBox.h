#ifndef VLMESSAGEBOX_H
#define VLMESSAGEBOX_H

#include "CSkin.h"
#include "VLStyleDialog.h"

#include <memory>

namespace Ui { class VLMessageBox; }

// The module's notice and question box. Buttons by flags; the answer is the
// flag of the pressed button, 0 when closed any other way.
class VLMessageBox : public VLStyleDialog
{
    Q_OBJECT
public:
    enum Button {
        Button_Yes = 1,
        Button_No = 2,
        Button_Ok = 4,
        Button_Cancel = 8
    };

    VLMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent = nullptr);
    ~VLMessageBox() override;

    int GetResult();
    void SetButtonTexts(QString yes, QString no, QString ok, QString cancel);
    void SetButtonText(const int& flag, const QString& text);
    void SetMessageText(const QString& text);
    void SetOkImageButton();

    // Runs through ModalSeam so tests can answer in advance; a queued answer
    // becomes the result. Returns 0, as a box closed by its buttons does.
    int exec() override;

private slots:
    void slotClose_yes();
    void slotClose_no();
    void slotClose_ok();
    void slotClose_cancel();

private:
    friend class ModalSeam;

    void CloseWith(int flag);

    CSkin m_skin;
    QString m_title;
    QString m_text;
    int m_buttons = 0;
    int m_result = 0;
    std::unique_ptr<Ui::VLMessageBox> ui;
};

#endif // VLMESSAGEBOX_H
