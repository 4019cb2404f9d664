#pragma once

#include <QObject>

class QKeyEvent;

// The key filter of the position and help-context boxes: typed digits, the minus sign and
// Backspace reach the box; every other typed character is dropped. The editing shortcuts (copy,
// cut, paste, select all, undo, redo: Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Z and their kind) work
// as in any text box. Keys that type nothing (Delete, the arrows, Home, End, Shift+Insert) and the
// Tab key pass. Text that is inserted in other ways (pasted, dropped, composed by an input method)
// passes DigitValidator, so what is pasted keeps only its digits and minus signs; text set by the
// program is not filtered.
class DigitFilter : public QObject {
    Q_OBJECT
public:
    explicit DigitFilter(QObject *parent = nullptr);

    static bool passes(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    static bool isEditingShortcut(const QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
