#include "ModalSeam.h"

#include <QDialog>
#include <QLabel>
#include <QList>

#include "VLMessageBox.h"

namespace {

QList<int>& Answers()
{
    static QList<int> answers;
    return answers;
}

QStringList& Shown()
{
    static QStringList shown;
    return shown;
}

} // namespace

int ModalSeam::exec(QDialog* dialog)
{
    if (!dialog)
        return 0;
    VLMessageBox* box = qobject_cast<VLMessageBox*>(dialog);
    if (box) {
        // The text as the box shows it, read from its label.
        const QLabel* label = box->findChild<QLabel*>(QStringLiteral("label"));
        noteShown(label ? label->text() : QString());
    }
    if (!Answers().isEmpty()) {
        const int answer = Answers().takeFirst();
        if (box) {
            // A box answers through GetResult(); its dialog result stays 0,
            // as when a person presses one of its buttons.
            box->m_result = answer;
            box->done(0);
            return 0;
        }
        dialog->done(answer);
        return answer;
    }
    // Qualified call: a dialog that overrides exec() to come here must not
    // be re-entered.
    return dialog->QDialog::exec();
}

void ModalSeam::queueAnswer(int result) { Answers().append(result); }
void ModalSeam::clearAnswers() { Answers().clear(); }
int ModalSeam::pendingAnswers() { return Answers().size(); }

QStringList ModalSeam::shownTexts() { return Shown(); }
QString ModalSeam::lastShown() { return Shown().isEmpty() ? QString() : Shown().last(); }
void ModalSeam::clearShown() { Shown().clear(); }
void ModalSeam::noteShown(const QString& text) { Shown().append(text); }
