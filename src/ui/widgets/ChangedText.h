#pragma once

#include <QString>

class QPlainTextEdit;

// Puts a new text (with LF line breaks) into a read-only box by replacing only the part that
// differs from what the box holds, so the lines around it keep their layout: a long code text that
// changes in one place costs what that place costs. The box then looks as after setPlainText: the
// caret at the start, no selection, the first line and column in view. The same text again
// changes nothing, and the user's selection stays.
namespace ChangedText {

void show(QPlainTextEdit *box, const QString &text);

} // namespace ChangedText
