/*
 * The group box recolours only the option it is drawn from, rebuilding the cached caption palette
 * when the option palette's cache key changes.
 */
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
    // A key of 0 means nothing is cached yet.
    if (m_paletteKey == 0 || option->palette.cacheKey() != m_paletteKey) {
        m_paletteKey = option->palette.cacheKey();
        m_captionPalette = option->palette;
        // Disabled is left as it is, so a disabled frame keeps its grey caption.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            m_captionPalette.setColor(group, QPalette::WindowText, Palette::navy());
    }
    // The cached palette replaces the option's, but the option's current group is kept.
    const QPalette::ColorGroup current = option->palette.currentColorGroup();
    option->palette = m_captionPalette;
    option->palette.setCurrentColorGroup(current);
}
