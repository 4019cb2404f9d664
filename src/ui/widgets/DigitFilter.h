#pragma once

#include <QObject>

// The key filter of the position and help-context boxes: typed digits, the minus sign and
// Backspace reach the box; every other typed character is dropped, the control characters of
// Ctrl+C, Ctrl+V and Ctrl+X included, so Ctrl+V pastes nothing. Keys that type nothing (Delete,
// the arrows, Home, End, Shift+Insert) and the Tab key pass. Text that is inserted in other ways
// (pasted, dropped, composed by an input method) passes DigitValidator; text set by the program
// is not filtered.
class DigitFilter : public QObject {
    Q_OBJECT
public:
    explicit DigitFilter(QObject *parent = nullptr);

    static bool passes(int key, Qt::KeyboardModifiers modifiers, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
