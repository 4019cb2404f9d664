/*
 * Paints a push button by hand: a rounded face whose fill follows the enabled and pressed state,
 * an optional icon and a mnemonic caption centred together, and a dotted frame while it has the
 * focus. sizeHint, captionRect and paintEvent share the same padding and glyph gap, so the size
 * asked for matches what is drawn. keyPressEvent turns an unmodified Return or keypad Enter into
 * one click per press.
 */
#include "ui/widgets/PackButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace {
// Space between the face's left and right edges and the content, used by sizeHint, captionRect and
// paintEvent alike.
constexpr int padding = 4;
// Space between icon and caption, counted only when the button has both.
constexpr int glyphGap = 5;
} // namespace

PackButton::PackButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Hover attribute makes Qt repaint on mouse enter and leave, so the darker hot border in
    // paintEvent follows the pointer.
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(16, 16));
}

QColor PackButton::faceColour()
{
    return QColor(247, 247, 239);
}
QColor PackButton::pressedColour()
{
    return QColor(224, 224, 215);
}
QColor PackButton::disabledColour()
{
    return QColor(245, 244, 234);
}

QColor PackButton::currentFace() const
{
    // Disabled wins over pressed, so a disabled button never shows the pressed face.
    if (!isEnabled())
        return disabledColour();
    return isDown() ? pressedColour() : faceColour();
}

QRect PackButton::captionRect() const
{
    QRect area = rect().adjusted(padding, 2, -padding, -2);
    // The icon takes caption space only when a caption shares the face with it.
    if (!icon().isNull() && !text().isEmpty())
        area.setLeft(area.left() + iconSize().width() + glyphGap);
    return area;
}

QSize PackButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The mnemonic ampersand is not drawn, so it is left out of the measure: "&Copy" is measured
    // as "Copy".
    int width = 2 * padding + metrics.horizontalAdvance(QString(text()).remove(QLatin1Char('&')));
    if (!icon().isNull())
        width += iconSize().width() + (text().isEmpty() ? 0 : glyphGap);
    // The taller of text and icon plus 10 pixels: a 16 pixel icon beside a font 15 pixels high
    // gives 26.
    return QSize(width, qMax(metrics.height(), iconSize().height()) + 10);
}

void PackButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked off so keypad Enter counts as unmodified; Enter with Shift or Ctrl
    // goes to QPushButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key would copy the code into the notes once for every repeat.
        if (!event->isAutoRepeat())
            click();
        // A repeat is accepted too, so it is not passed on to the parent.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Inset by half a pixel so the one-pixel antialiased border falls on whole pixels inside the
    // widget.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool hot = isEnabled() && underMouse() && !isDown();
    painter.setPen(hot ? QColor(96, 96, 88) : QColor(150, 150, 140));
    painter.setBrush(currentFace());
    painter.drawRoundedRect(face, 2.5, 2.5);

    const QString caption = text();
    // While pressed, icon and caption move one pixel down and right.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QFontMetrics metrics(font());
    const int textWidth
        = caption.isEmpty() ? 0 : metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const int glyphWidth = icon().isNull() ? 0 : iconSize().width() + (caption.isEmpty() ? 0 : glyphGap);
    // Icon and caption are centred as one group, never nearer the edge than padding: width 100,
    // text 40 and icon 16 plus gap 5 give (100 - 61) / 2 = 19.
    const int left = qMax(padding, (width() - textWidth - glyphWidth) / 2);

    if (!icon().isNull()) {
        const QRect glyph(QPoint(left, (height() - iconSize().height()) / 2) + shift, iconSize());
        icon().paint(&painter, glyph, Qt::AlignCenter, mode);
    }
    if (!caption.isEmpty()) {
        QRect textArea(left + glyphWidth, 0, width() - left - glyphWidth - padding, height());
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        // The underline of the mnemonic is hidden whenever the style says shortcuts are not to be
        // underlined.
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
            flags |= Qt::TextHideMnemonic;
        painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(140, 140, 132));
        painter.drawText(textArea.translated(shift), flags, caption);
    }
    if (hasFocus()) {
        // Drawn whatever moved the focus here, so the focused button can always be told apart.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(64, 64, 60), 0, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
