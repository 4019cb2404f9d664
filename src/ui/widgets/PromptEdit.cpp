/*
 * Plain text box with a length limit counted as the prompt stores it, every line break as two
 * characters. Typed characters beyond the room are refused with a beep and full(); input-method
 * commits and pastes are cut to fit, and insertionCut reports how many characters were lost. The
 * selection counts as room, since what is inserted replaces it. The constructor turns on layout
 * caching for each block a change touches.
 */
#include "ui/widgets/PromptEdit.h"

#include "ui/widgets/TextBoxBreaks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Length of widget text in the prompt's own form, where a line break is CR LF.
int crlfLength(const QString &text)
{
    // One per character, plus one more per line break of any kind: "ab\ncd" gives 5 + 1 = 6.
    int length = text.size();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            ++length;
    }
    return length;
}

} // namespace

PromptEdit::PromptEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // A line keeps its shaped glyphs after it is laid out, so placing the caret and painting do
    // not shape a long paragraph again on every keystroke. The prompt is short enough for that.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        // Walks from the block where the change starts to the block where it ends; a pure deletion
        // still visits the first block.
        QTextBlock block = document()->findBlock(position);
        const QTextBlock last = document()->findBlock(position + added);
        for (; block.isValid(); block = block.next()) {
            block.layout()->setCacheEnabled(true);
            if (block == last)
                break;
        }
    });
}

int PromptEdit::promptLength() const
{
    return crlfLength(toPlainText());
}

int PromptEdit::roomLeft() const
{
    // The selection is added back because what is typed replaces it: limit 100, text 98, three
    // selected gives 5.
    return m_maxLength - promptLength() + crlfLength(textCursor().selectedText());
}

QString PromptEdit::fitted(QString text) const
{
    // Breaks are converted to the widget's form first, so each '\n' can be charged two.
    text = TextBoxBreaks::toWidget(text);
    int room = roomLeft();
    int keep = 0;
    for (; keep < text.size(); ++keep) {
        // Only a prefix is kept: with room 3, "a\nb" keeps "a\n", and a break that no longer fits
        // stops the cut even if later characters would.
        const int cost = text.at(keep) == QLatin1Char('\n') ? 2 : 1;
        if (cost > room)
            break;
        room -= cost;
    }
    text.truncate(keep);
    return text;
}

void PromptEdit::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly()) {
        QString typed;
        // Return and Enter insert a line break, so they are charged as one.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            typed = QStringLiteral("\n");
        else if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !event->text().isEmpty()
            && event->text().at(0).isPrint())
            typed = event->text();
        // Refused before the base class sees the key, so the text stays unchanged.
        if (!typed.isEmpty() && crlfLength(typed) > roomLeft()) {
            event->accept();
            QApplication::beep();
            emit full();
            return;
        }
        if (!typed.isEmpty()) {
            QPlainTextEdit::keyPressEvent(event);
            // full() also follows a keystroke that fills the box exactly, so the caller learns the
            // limit is reached.
            if (promptLength() >= m_maxLength)
                emit full();
            return;
        }
    }
    // All other keys, such as deleting, moving and shortcuts, go straight to the base class.
    QPlainTextEdit::keyPressEvent(event);
}

void PromptEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty() && crlfLength(commit) > roomLeft()) {
        // The new event keeps the preedit and its attributes; only the commit string is replaced.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        const QString kept = fitted(commit);
        cut.setCommitString(kept, event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        // Loss is counted in the CR LF form: commit "abcd" with room 2 keeps "ab" and reports 2.
        emit insertionCut(crlfLength(commit) - crlfLength(kept));
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void PromptEdit::insertFromMimeData(const QMimeData *source)
{
    // Read-only boxes and data without text take nothing.
    if (isReadOnly() || !source->hasText())
        return;
    const QString pasted = TextBoxBreaks::toWidget(source->text());
    const QString text = fitted(pasted);
    if (!text.isEmpty()) {
        QTextCursor cursor = textCursor();
        // Inserted through the cursor, replacing the selection in one step.
        cursor.insertText(text);
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    // Both texts are in widget form and fitted only truncates, so a shorter result means part was
    // cut.
    if (text.size() < pasted.size())
        emit insertionCut(crlfLength(pasted) - crlfLength(text));
}
