#include "ui/widgets/CaptionFrame.h"

#include "ui/widgets/Palette.h"

#include <QStyleOptionGroupBox>

CaptionFrame::CaptionFrame(QWidget *parent)
    : QGroupBox(parent)
{
}

void CaptionFrame::initStyleOption(QStyleOptionGroupBox *option) const
{
    QGroupBox::initStyleOption(option);
    // Styles differ in what they draw the caption with: the option's text colour or its palette.
    option->textColor = Palette::navy();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        option->palette.setColor(group, QPalette::WindowText, Palette::navy());
}
