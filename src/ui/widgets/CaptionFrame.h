#pragma once

#include <QGroupBox>
#include <QPalette>

// A frame whose caption is drawn in the program's dark blue, while the controls inside keep the
// default text colours: only the caption's style option is recoloured, not the frame's palette,
// which its children would inherit.
class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionFrame(QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionGroupBox *option) const override;

private:
    // A group box fills its style option for every event it gets, not only to paint, so the
    // recoloured palette is kept for as long as the frame's own palette stays the same.
    mutable QPalette m_captionPalette;
    mutable qint64 m_paletteKey = 0;
};
