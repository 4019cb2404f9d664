/*
 * Draws the label's text cut with a trailing ellipsis to the width of its contents and shows the
 * whole text as a tool tip only when it was cut. showWarned appends warnings, colours the text red
 * and keeps the earlier palette so that it can be restored once the warnings are gone.
 */
#include "ui/widgets/ElidingLabel.h"

#include "ui/widgets/Palette.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
}

QString ElidingLabel::shownText() const
{
    // When the text fits the contents width, this returns text() unchanged, and event() uses that
    // to tell whether anything was cut.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::showWarned(const QString &text, const QStringList &warnings)
{
    if (warnings.isEmpty()) {
        setText(text);
        setToolTip(QString());
        setAccessibleDescription(QString());
        if (m_unwarned) {
            setPalette(*m_unwarned);
            m_unwarned.reset();
        }
        return;
    }
    // For example, "Titel" with the warnings "A" and "B" shows "Titel  A B"; empty text shows the
    // warnings alone.
    setText((text.isEmpty() ? QString() : text + QLatin1String("  ")) + warnings.join(QLatin1Char(' ')));
    const QString whole = (text.isEmpty() ? warnings : QStringList{text} + warnings).join(QLatin1Char('\n'));
    setToolTip(whole);
    setAccessibleDescription(whole);
    // The palette is saved only on the first warning, so a later call cannot store the red palette
    // as the one to restore.
    if (!m_unwarned) {
        m_unwarned = palette();
        QPalette warned = palette();
        warned.setColor(foregroundRole(), Palette::warningRed());
        setPalette(warned);
    }
}

bool ElidingLabel::event(QEvent *event)
{
    // A tool tip set by showWarned is left to QLabel.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // Text is drawn here rather than by QLabel, so that text() can keep the whole text while only
    // the cut text is shown.
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
        palette(), isEnabled(), shownText(), foregroundRole());
}
