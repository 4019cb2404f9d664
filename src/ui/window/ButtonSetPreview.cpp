/*
 * Builds the pictures of the miniature message box. row() turns a Choice into the captions as they
 * stand on screen and the index of the default. picture() paints the frame, title bar, close box,
 * prompt and buttons with the look widget's style and palette. All drawing uses one small font,
 * whose metrics also size the buttons. Each picture is cached per choice and redrawn when the
 * pixel ratio of the look widget changes.
 */
#include "ui/window/ButtonSetPreview.h"

#include "ui/dialogs/VbMessageBox.h"
#include "ui/widgets/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

namespace {

// One small font for the whole miniature: every further size or weight costs the window's start
// another font to load.
QFont miniatureFont(const QWidget &look)
{
    QFont font = look.font();
    font.setPointSizeF(6.75);
    return font;
}

} // namespace

ButtonSetPreview::Row ButtonSetPreview::row(const Choice &choice)
{
    Row row;
    row.captions = VbMessageBox::buttonCaptions(choice.set);
    if (choice.help)
        row.captions << tr("Hilfe");
    // The Help button counts as the last one; a default that names no button leaves the first.
    const int count = int(row.captions.size());
    // With three captions plus Help, count is 4: a defaultButton of 3 picks Hilfe, while 5 or -1
    // fall back to 0.
    row.defaultIndex = choice.defaultButton >= 0 && choice.defaultButton < count ? choice.defaultButton : 0;
    if (choice.rightToLeft) {
        std::reverse(row.captions.begin(), row.captions.end());
        // Reversing moves the default as well: with 4 buttons and index 1, it becomes 2.
        row.defaultIndex = count - 1 - row.defaultIndex;
    }
    return row;
}

QPixmap ButtonSetPreview::picture(const Choice &choice, const QWidget &look)
{
    if (choice.set < 0 || choice.set >= setCount)
        return {};
    const qreal ratio = look.devicePixelRatioF();
    // Packs the choice into one number, with only the low two bits of defaultButton taking part.
    // For example, set 2, default 1, help and right-to-left give ((2*4+1)*2+1)*2+1 = 39.
    const int key = ((choice.set * 4 + (choice.defaultButton & 3)) * 2 + int(choice.help)) * 2
        + int(choice.rightToLeft);
    QPixmap &cached = m_pictures[key];
    // A cached picture is reused only at the same ratio; at another ratio it is drawn again and
    // replaces the old entry.
    if (!cached.isNull() && qFuzzyCompare(cached.devicePixelRatio(), ratio))
        return cached;

    const Row buttonRow = row(choice);
    const QStringList &buttons = buttonRow.captions;
    const QFont font = miniatureFont(look);
    const QFontMetrics metrics(font);
    constexpr int buttonHeight = 15;
    constexpr int buttonGap = 4;
    int buttonWidth = 40;
    for (const QString &caption : buttons)
        buttonWidth = qMax(buttonWidth, metrics.horizontalAdvance(caption) + 10);
    const int rowWidth = int(buttons.size()) * buttonWidth + (int(buttons.size()) - 1) * buttonGap;

    const QSize size = pictureSize();
    // The box is 16 wider than the row and at least 110, but no wider than the picture less 2.
    // Three buttons of 40 give a row of 3*40+2*4 = 128, so the box is 144 wide and centred.
    const int boxWidth = qMin(size.width() - 2, qMax(rowWidth + 16, 110));
    const QRect box((size.width() - boxWidth) / 2, 0, boxWidth, size.height() - 1);

    // Drawn in device pixels and marked with the ratio, so it stays sharp at its logical size.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);

    // Frame and face of the little window.
    const QPalette &palette = look.palette();
    painter.setPen(palette.color(QPalette::Mid));
    painter.setBrush(palette.color(QPalette::Window));
    painter.drawRect(box);

    // Title bar with a close box.
    const QRect titleBar(box.left() + 1, box.top() + 1, box.width() - 1, 12);
    QLinearGradient gradient(titleBar.topLeft(), titleBar.topRight());
    gradient.setColorAt(0, Palette::navy());
    gradient.setColorAt(1, QColor(16, 132, 208));
    painter.fillRect(titleBar, gradient);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const bool mirrored = choice.rightToLeft;
    const Qt::Alignment leading = mirrored ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(mirrored ? titleBar.adjusted(14, 0, -4, 0) : titleBar.adjusted(4, 0, -14, 0),
        leading | Qt::AlignVCenter, tr("Titel"));
    // When mirrored, the close box moves to the left end, and the title text keeps 14 pixels clear
    // on that side.
    const QRect closeBox(mirrored ? titleBar.left() + 2 : titleBar.right() - 10, titleBar.top() + 2, 8, 7);
    painter.fillRect(closeBox, palette.color(QPalette::Button));
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawLine(closeBox.topLeft() + QPoint(2, 1), closeBox.bottomRight() - QPoint(2, 1));
    painter.drawLine(closeBox.bottomLeft() + QPoint(2, -1), closeBox.topRight() + QPoint(-2, 1));

    // A short prompt.
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRect(box.left() + 8, titleBar.bottom() + 1, box.width() - 16, 12),
        leading | Qt::AlignVCenter, tr("Hallo Welt"));

    // The buttons, drawn by the style as real push buttons.
    int x = box.left() + (box.width() - rowWidth) / 2;
    const int y = box.bottom() - buttonHeight - 3;
    for (int i = 0; i < buttons.size(); ++i) {
        QStyleOptionButton option;
        option.initFrom(&look);
        option.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (i == buttonRow.defaultIndex)
            option.features |= QStyleOptionButton::DefaultButton;
        option.rect = QRect(x, y, buttonWidth, buttonHeight);
        option.text = buttons.at(i);
        option.fontMetrics = metrics;
        // The style draws only the bevel; the caption follows in the painter's miniature font.
        look.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &look);
        painter.setPen(palette.color(QPalette::ButtonText));
        painter.drawText(option.rect, Qt::AlignCenter, option.text);
        x += buttonWidth + buttonGap;
    }
    painter.end();
    cached = pixmap;
    return cached;
}
