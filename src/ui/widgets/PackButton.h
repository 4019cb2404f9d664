#pragma once

#include <QPushButton>

// The flat buttons of the bottom row, the notes tab and the help fields: a light face that darkens
// while pressed, black text, a hand pointer and a glyph before the caption, and a dotted frame
// while the button has the focus. Painted here rather than by the style, so the face colours are
// exactly the ones the window is designed with. Enter and the keypad's Enter press the focused
// button, as Space does and as a Windows user expects; a held Enter presses it once.
class PackButton : public QPushButton {
    Q_OBJECT
public:
    explicit PackButton(QWidget *parent = nullptr);

    static QColor faceColour(); // 247, 247, 239
    static QColor pressedColour(); // 224, 224, 215
    static QColor disabledColour(); // 245, 244, 234

    // The space that the caption has: the face less its border, padding and the glyph.
    QRect captionRect() const;

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor currentFace() const;
};
