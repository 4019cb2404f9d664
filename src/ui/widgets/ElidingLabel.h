#pragma once

#include <QLabel>

// A one-line label whose text, when it is wider than the label, ends in "…" where the room ends;
// its tool tip then shows the whole text. text() is always the whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    // The text as it is drawn.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
