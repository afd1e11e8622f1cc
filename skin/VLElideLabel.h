#ifndef VLELIDELABEL_H
#define VLELIDELABEL_H

#include <QLabel>

#include "SalvoExport.h"

// A label of one line for a text from outside (a device, backup or
// conversation name): the text, made safe by OneLineText::Safe, is cut on
// the right with "…" to the label's width, again whenever the width or the
// font changes, and then the whole line is the label's tool tip. A label
// that is not shown holds the whole line. Texts of our
// own around it (" has been connected.") stay whole; only the outside part
// gives way. The layout may give the label any width down to nothing; it
// asks for the width of the whole line.
class VLElideLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VLElideLabel(QWidget* parent = nullptr);

    // Shows text alone.
    void SetOneLine(const QString& text);
    // Shows before, text and after on one line, text elided. With a rich
    // format such as "<font color=red>%1</font>" the line is rich text:
    // text goes into the format and every part is escaped.
    void SetOneLine(const QString& before, const QString& text, const QString& after,
                    const QString& richFormat = QString());

    // The line as it would show with room for all of it, as plain text.
    QString WholeLine() const { return m_before + m_text + m_after; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether what shows is still this class's line (not a plain setText).
    bool ShowsOwnLine() const;
    int TextRoom() const;
    void Show();

    QString m_before;
    QString m_text;
    QString m_after;
    QString m_richFormat;
    QString m_shown;
    // The label's text as this class set it last.
    QString m_label;
};

#endif // VLELIDELABEL_H
