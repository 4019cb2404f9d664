/*
 * Turns a label into a clickable control: a left press followed by a left release inside the label
 * emits clicked. With a focus policy set, Space, Return and keypad Enter emit it as well, and the
 * style's focus frame is drawn over the label.
 */
#include "ui/widgets/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // A press of any other button clears the mark, so only a left press can start a click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label cancels, so dragging off it aborts the click.
    const bool click
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void PictureBox::setKeyboardReachable(bool reachable)
{
    setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The focus policy test makes the keys act only while the box is keyboard reachable.
    if (focusPolicy() != Qt::NoFocus && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        // Repeats are accepted but ignored, so a held key clicks once.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    // Drawn after the label's own painting, so the frame lies over the picture.
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
