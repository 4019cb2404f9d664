#include "ui/widgets/UndoableEdit.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace UndoableEdit {

void append(QPlainTextEdit *box, const QString &text)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();

    // The caret goes to the end; then the view turns back to the first line of the new text that
    // is not empty, as far as the end of the list allows: a long entry shows from its start.
    box->setTextCursor(cursor);
    QTextBlock first = box->document()->findBlock(start);
    if (text.startsWith(QLatin1Char('\n')))
        first = first.next();
    while (first.isValid() && first.text().isEmpty() && first.next().isValid())
        first = first.next();
    if (first.isValid())
        box->verticalScrollBar()->setValue(first.firstLineNumber());
}

void clear(QPlainTextEdit *box)
{
    QTextCursor cursor(box->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

} // namespace UndoableEdit
