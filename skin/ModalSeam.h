#ifndef MODALSEAM_H
#define MODALSEAM_H

#include <QString>
#include <QStringList>

class QDialog;

// Every modal box and dialog of the module runs through here, so a test can
// answer in advance instead of a person. GUI thread only.
class ModalSeam
{
public:
    // Runs the dialog modally and returns its result. With an answer queued
    // the dialog is not shown but finished with the answer (done), which is
    // returned; a VLMessageBox takes the answer as its GetResult() instead
    // and, like a box closed by its buttons, returns 0.
    static int exec(QDialog* dialog);

    static void queueAnswer(int result);
    static void clearAnswers();
    static int pendingAnswers();

    // Texts of every message box that went through the seam, oldest first.
    static QStringList shownTexts();
    static QString lastShown();
    static void clearShown();
    static void noteShown(const QString& text);

private:
    ModalSeam() = delete;
};

#endif // MODALSEAM_H
