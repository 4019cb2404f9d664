#include "ui/widgets/NotesEdit.h"

#include "ui/widgets/TextBoxBreaks.h"
#include "ui/widgets/UndoableEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Marks a block that goes on with the line of the block before it.
constexpr int continuesLine = QTextFormat::UserProperty;

bool continues(const QTextBlock &block)
{
    return block.isValid() && block.previous().isValid() && block.blockFormat().boolProperty(continuesLine);
}

bool isBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u <= u'\r' ? u == u'\n' || u == u'\r'
                      : u == QChar::LineSeparator || u == QChar::ParagraphSeparator;
}

// The text as the box takes it, and the numbers of the blocks that continue a line.
struct BoxText {
    QString text;
    std::vector<int> continuing;
    bool gathered = false; // a block holds more than one line
};

BoxText boxText(QStringView notes, bool gather)
{
    BoxText box;
    box.text.reserve(notes.size() + notes.size() / NotesEdit::blockLength + 1);
    int block = 0;
    qsizetype inBlock = 0;
    const auto newBlock = [&] {
        box.text += QLatin1Char('\n');
        ++block;
        inBlock = 0;
    };
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < notes.size() && !isBreak(notes[end]))
            ++end;
        QStringView line = notes.sliced(start, end - start);
        if (start > 0) {
            if (gather && inBlock > 0 && inBlock + 1 + line.size() <= NotesEdit::blockLength) {
                box.text += QChar::LineSeparator;
                box.gathered = true;
                ++inBlock;
            } else {
                newBlock();
            }
        }
        while (line.size() > NotesEdit::blockLength) {
            qsizetype cut = NotesEdit::blockLength;
            if (line[cut - 1].isHighSurrogate())
                --cut; // a character of two units stays in one piece
            box.text += line.first(cut);
            line = line.sliced(cut);
            newBlock();
            box.continuing.push_back(block);
        }
        box.text += line;
        inBlock += line.size();
        if (end >= notes.size())
            break;
        start = end
            + (notes[end] == QLatin1Char('\r') && end + 1 < notes.size()
                        && notes[end + 1] == QLatin1Char('\n')
                    ? 2
                    : 1);
    }
    return box;
}

// The text with every line break as CR LF, as the box gives it back.
QString withCrLf(const QString &notes)
{
    // CR LF only when every LF follows a CR and there are as many CRs: then no CR stands alone.
    // Qt's search for one character is much quicker than a loop over megabytes.
    const QStringView text(notes);
    qsizetype feeds = 0;
    bool crLfOnly = true;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0 && crLfOnly; at = text.indexOf(u'\n', at + 1)) {
        crLfOnly = at > 0 && text[at - 1] == u'\r';
        ++feeds;
    }
    qsizetype returns = 0;
    for (qsizetype at = text.indexOf(u'\r'); at >= 0 && crLfOnly; at = text.indexOf(u'\r', at + 1))
        ++returns;
    if (crLfOnly && returns == feeds && !text.contains(QChar::LineSeparator)
        && !text.contains(QChar::ParagraphSeparator))
        return notes;
    QString lines = TextBoxBreaks::toWidget(notes);
    lines.replace(QChar::LineSeparator, QLatin1Char('\n'))
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

NotesEdit::NotesEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, &NotesEdit::noteChange);
}

void NotesEdit::setNotes(const QString &text)
{
    m_notes = withCrLf(text);
    m_packed = text.size() >= largeText;
    m_waiting = text;
    m_filled = false;
    if (!m_packed || isVisible())
        fill();
    else
        setPlainText(QString());
    m_edited = false;
}

void NotesEdit::fill()
{
    if (m_filled)
        return;
    m_filled = true;
    m_filling = true;
    const BoxText box = boxText(m_waiting, m_packed);
    m_waiting.clear();
    setPlainText(box.text);
    QTextDocument *const doc = document();
    if (!box.continuing.empty()) {
        doc->setUndoRedoEnabled(false);
        QTextBlockFormat format;
        format.setProperty(continuesLine, true);
        for (const int number : box.continuing)
            QTextCursor(doc->findBlockByNumber(number)).mergeBlockFormat(format);
        doc->setUndoRedoEnabled(true);
    }
    if (box.gathered)
        countLines(doc->begin(), doc->lastBlock());
    m_filling = false;
    m_edited = false;
}

// A block that is not laid out yet counts as one line of the box; a gathered block holds more.
// Without the right count the scroll bar would grow while the user scrolls.
void NotesEdit::countLines(QTextBlock from, const QTextBlock &to)
{
    if (!m_packed)
        return;
    bool changed = false;
    for (; from.isValid(); from = from.next()) {
        if (from.isVisible() && from.layout()->lineCount() == 0) {
            const int lines = 1 + int(from.text().count(QChar::LineSeparator));
            if (from.lineCount() != lines) {
                from.setLineCount(lines);
                changed = true;
            }
        }
        if (from == to)
            break;
    }
    if (changed) {
        QAbstractTextDocumentLayout *layout = document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }
}

void NotesEdit::noteChange(int position, int removed, int added)
{
    if (m_filling)
        return;
    m_edited = true;
    ++m_changes;
    Q_UNUSED(removed);
    const QTextDocument *doc = document();
    countLines(doc->findBlock(position), doc->findBlock(position + added));
}

// Runs an edit of the user's or the program's that replaces `replaced` characters from `start` on
// and may insert line breaks. A new block takes the format of the block it was split from, but a
// line break typed or pasted ends the line: every block that begins in the inserted text is new.
template <typename Edit> void NotesEdit::withNewLines(int start, int replaced, Edit edit)
{
    QTextDocument *const doc = document();
    const int kept = doc->characterCount() - replaced;
    const quint64 changes = m_changes;
    edit();
    if (m_changes == changes)
        return;
    const int inserted = doc->characterCount() - kept;
    QTextCursor cursor(doc);
    bool joined = false;
    for (QTextBlock block = doc->findBlock(start).next();
         block.isValid() && block.position() <= start + inserted; block = block.next()) {
        if (!continues(block))
            continue;
        if (!joined) {
            cursor.joinPreviousEditBlock(); // one step of the undo history with the edit
            joined = true;
        }
        QTextBlockFormat format = block.blockFormat();
        format.clearProperty(continuesLine);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    if (joined)
        cursor.endEditBlock();
}

template <typename Edit> void NotesEdit::atCursor(Edit edit)
{
    const QTextCursor cursor = textCursor();
    withNewLines(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), edit);
}

void NotesEdit::appendNotes(const QString &text)
{
    fill();
    const QString lines = TextBoxBreaks::toWidget(text);
    withNewLines(document()->characterCount() - 1, 0, [&] { UndoableEdit::append(this, lines); });
}

void NotesEdit::showEvent(QShowEvent *event)
{
    fill();
    QPlainTextEdit::showEvent(event);
}

void NotesEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Backspace and Delete at a cut take the character beyond it, as on one line.
    QTextCursor cursor = textCursor();
    if (!isReadOnly() && !cursor.hasSelection() && event->modifiers() == Qt::NoModifier) {
        const QTextCursor before = cursor;
        if (event->key() == Qt::Key_Backspace) {
            while (cursor.atBlockStart() && continues(cursor.block()))
                cursor.movePosition(QTextCursor::PreviousCharacter);
        } else if (event->key() == Qt::Key_Delete) {
            while (cursor.atBlockEnd() && continues(cursor.block().next()))
                cursor.movePosition(QTextCursor::NextCharacter);
        }
        if (cursor != before)
            setTextCursor(cursor);
    }
    atCursor([&] { QPlainTextEdit::keyPressEvent(event); });
}

void NotesEdit::inputMethodEvent(QInputMethodEvent *event)
{
    atCursor([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void NotesEdit::insertFromMimeData(const QMimeData *source)
{
    atCursor([&] { QPlainTextEdit::insertFromMimeData(source); });
}

QMimeData *NotesEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QTextDocument *doc = document();
    bool cut = false;
    for (QTextBlock block = doc->findBlock(cursor.selectionStart()).next();
         block.isValid() && block.position() <= cursor.selectionEnd() && !cut; block = block.next())
        cut = continues(block);
    if (!cut)
        return QPlainTextEdit::createMimeDataFromSelection();
    auto *data = new QMimeData;
    data->setText(joined(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

// The characters from..to of the box with LF line breaks; the cuts of long lines left out.
QString NotesEdit::joined(int from, int to) const
{
    QString text;
    text.reserve(to - from);
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = std::max(from, block.position());
        const int end = std::min(to, block.position() + block.length() - 1);
        text += QStringView(block.text()).sliced(start - block.position(), end - start);
        if (end < to && !continues(block.next()))
            text += QLatin1Char('\n');
    }
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString NotesEdit::notes() const
{
    if (!m_edited)
        return m_notes;
    return joined(0, document()->characterCount() - 1).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}
