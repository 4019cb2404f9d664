#pragma once

#include <QString>

class QPlainTextEdit;

// Changes that the program makes to a text box as the user's own edits would: each is one step of
// the box's undo history, so Ctrl+Z takes it back, and everything else in the box stays as it was.
namespace UndoableEdit {

// Adds text (with LF line breaks) at the end of the box and shows it from its first line that
// holds anything; the caret stands at the end.
void append(QPlainTextEdit *box, const QString &text);

// Empties the box.
void clear(QPlainTextEdit *box);

} // namespace UndoableEdit
