#pragma once

#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <optional>

// A one-line label whose text, when it is wider than the label, ends in "…" where the room ends;
// its tool tip then shows the whole text. text() is always the whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    // The text as it is drawn.
    QString shownText() const;

    // Shows `text` and after it the warnings. While there are warnings the label is red, and its
    // tool tip and description hold the text and each warning on a line of their own, so that they
    // can be read whole however little of them the line shows. Without warnings the label is as
    // setText() leaves it.
    void showWarned(const QString &text, const QStringList &warnings);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QPalette> m_unwarned; // the palette before the warnings, while there are some
};
