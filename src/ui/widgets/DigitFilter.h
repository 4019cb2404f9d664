#pragma once

#include <QObject>

// The key filter of the position and help-context boxes: typed digits, the minus sign and
// Backspace reach the box; every other typed character is dropped, the control characters of
// Ctrl+C, Ctrl+V and Ctrl+X included, so nothing can be pasted with the keyboard; an input
// method's characters are filtered alike. Keys that type
// nothing (Delete, the arrows, Home, End) and the Tab key pass. Text set by the program is not
// filtered.
class DigitFilter : public QObject {
    Q_OBJECT
public:
    explicit DigitFilter(QObject *parent = nullptr);

    static bool passes(int key, Qt::KeyboardModifiers modifiers, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
