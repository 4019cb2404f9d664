#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines within its width, the indicator standing
// beside the first line. The caption stays one text; only its drawing wraps.
class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrapCheckBox(QWidget *parent = nullptr);

    // The area the caption is wrapped into, at the current width.
    QRect captionRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int captionIndent() const;
    QRect captionBounds(int width) const;
};
