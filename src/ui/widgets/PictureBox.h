#pragma once

#include <QLabel>

// A label that reports a click, like a picture box: the icons beside the symbol options, the logo
// and the info window's links. A click is a press and a release of the left button over it; the
// pointer is a hand. One that is reachable by keyboard is clicked by Space and Enter as well.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Takes the focus by Tab and by a click, shows it, and reports a click for Space and Enter.
    void setKeyboardReachable(bool reachable);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
