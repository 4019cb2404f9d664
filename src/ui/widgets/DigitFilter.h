#pragma once

#include <QObject>

class QKeyEvent;

// The key filter of the position and help-context boxes: typed digits, a minus sign at the start
// and Backspace reach the box; every other typed character is dropped, so that the box holds an
// optional leading minus and digits. The editing shortcuts (copy,
// cut, paste, select all, undo, redo: Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+Z and their kind) work
// as in any text box. Keys that type nothing (Delete, the arrows, Home, End, Shift+Insert) and the
// Tab key pass. Text that is inserted in other ways (pasted, dropped, composed by an input method)
// passes DigitValidator, so what is pasted keeps only its digits and a leading minus; text set by
// the program is not filtered.
class DigitFilter : public QObject {
    Q_OBJECT
public:
    explicit DigitFilter(QObject *parent = nullptr);

    static bool passes(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    // What of `inserted` may go in between `before` and `after`: its digits, and a minus sign
    // only where it leads the whole text.
    static QString kept(QStringView before, QStringView inserted, QStringView after);
    static bool isEditingShortcut(const QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
