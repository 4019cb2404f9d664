#pragma once

#include <QGroupBox>

// A frame whose caption is drawn in the program's dark blue, while the controls inside keep the
// default text colours: only the caption's style option is recoloured, not the frame's palette,
// which its children would inherit.
class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionFrame(QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionGroupBox *option) const override;
};
