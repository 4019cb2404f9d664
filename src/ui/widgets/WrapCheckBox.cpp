/*
 * Paints a check box whose caption wraps into the width left after the indicator and its spacing.
 * The indicator sits beside the first line. captionIndent feeds captionBounds, captionRect,
 * heightForWidth and paintEvent, so measuring, sizing and drawing all use the same area.
 */
#include "ui/widgets/WrapCheckBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace {
constexpr int wrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

WrapCheckBox::WrapCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapCheckBox::captionIndent() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect WrapCheckBox::captionBounds(int width) const
{
    // One pixel stays free on the right, and the width is at least 1 even when the box is narrower
    // than the indent. The height of 10000 leaves room for any number of wrapped lines.
    const int available = qMax(1, width - captionIndent() - 1);
    return fontMetrics().boundingRect(QRect(0, 0, available, 10000), wrapFlags, text());
}

QRect WrapCheckBox::captionRect() const
{
    return QRect(captionIndent(), 0, qMax(1, width() - captionIndent() - 1), height());
}

int WrapCheckBox::heightForWidth(int width) const
{
    // The two extra pixels make room for the caption drawn one pixel down and for the focus frame,
    // which reaches one pixel below the text.
    return qMax(captionBounds(width).height() + 2,
        style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this) + 2);
}

QSize WrapCheckBox::sizeHint() const
{
    // Half the unwrapped width, but at least 120, so the box asks for a moderate width and wraps
    // rather than stretching.
    const int width = qMax(QCheckBox::sizeHint().width() / 2, 120);
    return QSize(width, heightForWidth(width));
}

QSize WrapCheckBox::minimumSizeHint() const
{
    return QSize(captionIndent() + 40, heightForWidth(captionIndent() + 40));
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    // Clicks anywhere in the widget toggle it, including on wrapped lines below the first.
    return rect().contains(pos);
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    const int lineHeight = fontMetrics().height();
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    QStyleOptionButton indicator = option;
    // The indicator is centred on the first text line, one pixel down like the caption.
    indicator.rect = QRect(0, 1 + (lineHeight - indicatorHeight) / 2, indicatorWidth, indicatorHeight);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &indicator, &painter, this);

    const QRect caption = captionRect().adjusted(0, 1, 0, 0);
    style()->drawItemText(
        &painter, caption, wrapFlags, option.palette, isEnabled(), text(), QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the wrapped text, not the whole caption area.
        focus.rect = captionBounds(width()).translated(caption.topLeft()).adjusted(-1, 0, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
