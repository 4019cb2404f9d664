#pragma once

#include <QLabel>

// A label that reports a click, like a picture box: the icons beside the symbol options, the logo
// and the info window's links. A click is a press and a release of the left button over it; the
// pointer is a hand.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
