#include "ui/widgets/ChangedText.h"

#include "ui/widgets/TextBoxBreaks.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace ChangedText {

void show(QPlainTextEdit *box, const QString &text)
{
    const QString old = TextBoxBreaks::shownText(box);
    if (old == text)
        return; // so the user's selection stays

    // The common start and end. They may end inside a character of two UTF-16 units: the box
    // holds the units as they are, so replacing the second unit alone gives the same text.
    const qsizetype shorter = std::min(old.size(), text.size());
    qsizetype front = 0;
    while (front < shorter && old[front] == text[front])
        ++front;
    qsizetype back = 0;
    while (back < shorter - front && old[old.size() - 1 - back] == text[text.size() - 1 - back])
        ++back;

    // The box is read-only: its history would only hold the program's own texts.
    QTextDocument *document = box->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    // Inside an edit block the cursor does not lay out its line again to learn its x.
    cursor.beginEditBlock();
    cursor.setPosition(int(front));
    cursor.setPosition(int(old.size() - back), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(front, text.size() - front - back));
    cursor.endEditBlock();
    // The box's own caret goes to the start. Where it stands there already, moving it would only
    // lay out the first line again, so the box is scrolled to its start instead.
    const QTextCursor caret = box->textCursor();
    if (caret.position() != 0 || caret.hasSelection())
        box->moveCursor(QTextCursor::Start);
    box->verticalScrollBar()->setValue(0);
    box->horizontalScrollBar()->setValue(0);
}

} // namespace ChangedText
