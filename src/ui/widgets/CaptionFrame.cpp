#include "ui/widgets/CaptionFrame.h"

#include <QStyleOptionGroupBox>

CaptionFrame::CaptionFrame(QWidget *parent)
    : QGroupBox(parent)
{
}

QColor CaptionFrame::captionColour()
{
    return QColor(0, 0, 128);
}

void CaptionFrame::initStyleOption(QStyleOptionGroupBox *option) const
{
    QGroupBox::initStyleOption(option);
    // Styles differ in what they draw the caption with: the option's text colour or its palette.
    option->textColor = captionColour();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        option->palette.setColor(group, QPalette::WindowText, captionColour());
}
