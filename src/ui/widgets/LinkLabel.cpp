/*
 * Underlines the font once and turns the window text red from mouse enter to mouse leave.
 */
#include "ui/widgets/LinkLabel.h"

#include "ui/widgets/Palette.h"

LinkLabel::LinkLabel(QWidget *parent)
    : PictureBox(parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::showHover(bool hover)
{
    if (hover) {
        QPalette red = palette();
        red.setColor(QPalette::WindowText, Palette::red());
        setPalette(red);
    } else {
        // A default QPalette sets no role of its own, so the label takes the inherited colours
        // again.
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
