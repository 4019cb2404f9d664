/*
 * A label that acts as a link: underlined, with a pointing hand, red while the pointer is over it,
 * and raising clicked on a left press and release both on it.
 */
#include "LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::showHover(bool hover)
{
    if (hover) {
        QPalette red = palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        setPalette(red);
    } else {
        // An empty palette takes back the red, so the label draws with its parent's colours again.
        setPalette(QPalette());
    }
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    showHover(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    showHover(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Any other button clears the mark, so a left press, right press, left release sequence raises
    // no click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button: the click counts only when the button goes up over the label.
    const bool click
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
