/*
 * Gives the program's fixed colours by value, and sets or reads the Base role that a text box
 * fills its background with.
 */
#include "ui/widgets/Palette.h"

#include <QWidget>

namespace Palette {

QColor navy()
{
    return QColor(0, 0, 128);
}
QColor warningRed()
{
    return QColor(192, 0, 0);
}
QColor hintRed()
{
    return QColor(128, 0, 0);
}
QColor red()
{
    return QColor(255, 0, 0);
}
QColor noteYellow()
{
    return QColor(255, 255, 192);
}
QColor lightGrey()
{
    return QColor(224, 224, 224);
}
QColor white()
{
    return QColor(255, 255, 255);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Base is set in all three colour groups, so the colour holds when the widget is inactive or
    // disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    widget->setPalette(palette);
}

QColor background(const QWidget *widget)
{
    // Reads Base of the current group, which setBackground makes the same in every group.
    return widget->palette().color(QPalette::Base);
}

} // namespace Palette
