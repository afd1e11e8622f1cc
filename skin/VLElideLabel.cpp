#include "VLElideLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include "OneLineText.h"

VLElideLabel::VLElideLabel(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(false);
}

void VLElideLabel::SetOneLine(const QString& text)
{
    SetOneLine(QString(), text, QString());
}

void VLElideLabel::SetOneLine(const QString& before, const QString& text, const QString& after,
                              const QString& richFormat)
{
    m_before = before;
    m_text = OneLineText::Safe(text);
    m_after = after;
    m_richFormat = richFormat;
    setWordWrap(false);
    setTextFormat(richFormat.isEmpty() ? Qt::PlainText : Qt::RichText);
    Show();
}

QSize VLElideLabel::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    if (!ShowsOwnLine())
        return size;
    // A line shown whole is measured already; only a cut one is measured again.
    if (m_shown != m_text)
        size.setWidth(size.width() - fontMetrics().horizontalAdvance(m_before + m_shown + m_after)
                      + fontMetrics().horizontalAdvance(WholeLine()));
    size.setWidth(size.width() + 1);
    return size;
}

QSize VLElideLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    if (ShowsOwnLine())
        size.setWidth(0);
    return size;
}

void VLElideLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (ShowsOwnLine())
        Show();
}

void VLElideLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (ShowsOwnLine())
        Show();
}

void VLElideLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && ShowsOwnLine()) {
        // The hint followed the old font's widths.
        Show();
        updateGeometry();
    }
}

bool VLElideLabel::ShowsOwnLine() const
{
    return !m_label.isNull() && text() == m_label;
}

int VLElideLabel::TextRoom() const
{
    // What QLabel draws the text into: the contents less its margin and,
    // for a framed label, the indent it keeps.
    int room = contentsRect().width() - 2 * margin();
    if (indent() > 0)
        room -= indent();
    else if (indent() < 0 && frameWidth() > 0)
        room -= fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    return room - fontMetrics().horizontalAdvance(m_before + m_after);
}

void VLElideLabel::Show()
{
    // A label not on screen has no width of its own yet; it is cut when
    // it shows.
    m_shown = isVisible() ? fontMetrics().elidedText(m_text, Qt::ElideRight, qMax(0, TextRoom())) : m_text;
    if (m_richFormat.isEmpty())
        m_label = m_before + m_shown + m_after;
    else
        m_label = m_before.toHtmlEscaped() + m_richFormat.arg(m_shown.toHtmlEscaped()) + m_after.toHtmlEscaped();
    setText(m_label);
    // Only a cut line needs its whole as a tip.
    setToolTip(m_shown.size() < m_text.size() ? OneLineText::ToolTip(WholeLine()) : QString());
}
