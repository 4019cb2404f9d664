#include "ui/about/VersionStrip.h"

#include "ui/widgets/Palette.h"

#include <QLinearGradient>
#include <QPainter>

VersionStrip::VersionStrip(QWidget *parent)
    : QWidget(parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void VersionStrip::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void VersionStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Palette::lightGrey());
    gradient.setColorAt(1, Palette::red());
    painter.fillRect(rect(), gradient);

    // Turned a quarter to the left, the strip's height becomes the line's width and the text
    // starts at the bottom, where the red gives the white letters their contrast.
    painter.translate(0, height());
    painter.rotate(-90);
    const QRect line(0, 0, height(), width());
    painter.setPen(Qt::white);
    painter.drawText(line.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
