#pragma once

#include <QColor>

class QWidget;

// The colours of Parlanto's windows, each named once, and the background of a text box.
namespace Palette {

QColor navy(); // 0, 0, 128: frame captions, the blue labels, the title bar of the button-set preview
QColor warningRed(); // 192, 0, 0
QColor hintRed(); // 128, 0, 0
QColor red(); // 255, 0, 0: a link under the mouse, the foot of the info window's version strip
QColor noteYellow(); // 255, 255, 192
QColor lightGrey(); // 224, 224, 224
QColor white();

// The background of a text box, the same in every state, so a disabled box shows the colour too.
void setBackground(QWidget *widget, const QColor &colour);
QColor background(const QWidget *widget);

} // namespace Palette
