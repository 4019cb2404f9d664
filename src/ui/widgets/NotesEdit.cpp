#include "ui/widgets/NotesEdit.h"

#include "store/HugePages.h"
#include "ui/widgets/TextBoxBreaks.h"
#include "ui/widgets/UndoableEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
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

// The lines of a block not laid out yet: one, and one for each line gathered into it.
int ownLines(const QTextBlock &block)
{
    return 1 + int(block.text().count(QChar::LineSeparator));
}

void markBlock(QTextCursor &cursor, bool mark)
{
    QTextBlockFormat format = cursor.blockFormat();
    if (mark)
        format.setProperty(continuesLine, true);
    else
        format.clearProperty(continuesLine);
    cursor.setBlockFormat(format);
}

// The text as the box takes it, a part at a time, and the numbers of the blocks in that part that
// continue a line.
struct BoxText {
    QString text;
    std::vector<int> continuing;
    bool gathered = false; // a block holds more than one line
};

qsizetype nextBreak(QStringView text, qsizetype from)
{
    // Qt's search for one character is many times quicker than a loop of our own over a line of
    // megabytes. A window at a time, and each kind of break only up to the nearest one found.
    constexpr qsizetype window = 2048;
    constexpr char16_t breaks[] = {u'\n', u'\r', QChar::LineSeparator, QChar::ParagraphSeparator};
    for (qsizetype at = from; at < text.size(); at += window) {
        const QStringView whole = text.sliced(at, std::min(window, text.size() - at));
        QStringView part = whole;
        for (const char16_t c : breaks) {
            const qsizetype found = part.indexOf(QChar(c));
            if (found >= 0)
                part = part.first(found);
        }
        if (part.size() < whole.size())
            return at + part.size();
    }
    return text.size();
}

qsizetype breakLength(QStringView text, qsizetype at)
{
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

// Where the first piece of a line longer than a block ends: a character of two units stays whole.
qsizetype pieceEnd(QStringView line)
{
    return line[NotesEdit::blockLength - 1].isHighSurrogate() ? NotesEdit::blockLength - 1
                                                              : NotesEdit::blockLength;
}

// The lines that the box shows for a text: one for each line, one more for each cut of a long line.
qsizetype boxLines(QStringView notes)
{
    qsizetype lines = 0;
    for (qsizetype start = 0;;) {
        const qsizetype end = nextBreak(notes, start);
        ++lines;
        for (QStringView line = notes.sliced(start, end - start); line.size() > NotesEdit::blockLength;
             line = line.sliced(pieceEnd(line)))
            ++lines;
        if (end >= notes.size())
            return lines;
        start = end + breakLength(notes, end);
    }
}

} // namespace

// Cuts the notes into the box's text a part at a time; each part goes on where the last one ended.
class NotesEdit::Cutter {
public:
    Cutter(const QString &notes, bool gather)
        : m_notes(notes)
        , m_gather(gather)
    {
    }

    bool done() const { return m_done; }
    qsizetype notesDone() const { return m_at; }
    // Lines of the box cut so far.
    qsizetype lines() const { return m_lines; }

    // The box text for about `characters` more characters of the notes.
    BoxText next(qsizetype characters)
    {
        BoxText box;
        const qsizetype part = std::min(characters, m_notes.size() - m_at);
        box.text.reserve(part + part / blockLength + 2 * blockLength);
        HugePages::advise(box.text.data(), box.text.capacity() * qsizetype(sizeof(QChar)));
        const QStringView notes(m_notes);
        const qsizetype stop = m_at + characters;
        const auto newBlock = [&] {
            box.text += QLatin1Char('\n');
            ++m_block;
            ++m_lines;
            m_inBlock = 0;
        };
        while (!m_done && m_at < stop) {
            if (m_lineEnd < 0) {
                m_lineEnd = nextBreak(notes, m_at);
                if (m_at > 0) {
                    if (m_gather && m_inBlock > 0 && m_inBlock + 1 + (m_lineEnd - m_at) <= blockLength) {
                        box.text += QChar::LineSeparator;
                        box.gathered = true;
                        ++m_inBlock;
                        ++m_lines;
                    } else {
                        newBlock();
                    }
                }
            }
            const QStringView rest = notes.sliced(m_at, m_lineEnd - m_at);
            if (rest.size() > blockLength) {
                const qsizetype cut = pieceEnd(rest);
                box.text += rest.first(cut);
                m_at += cut;
                newBlock();
                box.continuing.push_back(m_block);
                continue;
            }
            box.text += rest;
            m_inBlock += rest.size();
            m_at = m_lineEnd;
            if (m_at >= notes.size()) {
                m_done = true;
                break;
            }
            m_at += breakLength(notes, m_at);
            m_lineEnd = -1;
        }
        return box;
    }

private:
    const QString m_notes;
    const bool m_gather;
    qsizetype m_at = 0; // the next character of the notes to cut
    qsizetype m_lineEnd = -1; // the end of the line m_at lies in, once known
    int m_block = 0;
    qsizetype m_inBlock = 0; // characters in the last block
    qsizetype m_lines = 1;
    bool m_done = false;
};

namespace {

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
    // A scroll into the lines still to come puts them in first, before the box moves there.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        QScrollBar *const bar = verticalScrollBar();
        const int position = bar->sliderPosition();
        if (m_filled || m_restBlock < 0
            || position + pageLines() <= document()->findBlockByNumber(m_restBlock).firstLineNumber())
            return;
        fill();
        // Putting the text in sets the scroll bar anew, back to where it stood before.
        bar->setSliderPosition(action == QAbstractSlider::SliderToMaximum ? bar->maximum() : position);
    });
    m_fillTimer.setInterval(0);
    connect(&m_fillTimer, &QTimer::timeout, this, [this] { placeSlice(slice); });
}

NotesEdit::~NotesEdit() = default;

void NotesEdit::setNotes(const QString &text)
{
    m_notes = withCrLf(text);
    m_packed = text.size() >= largeText;
    m_fillTimer.stop();
    m_cutter.reset();
    m_restBlock = -1;
    m_waiting = text;
    m_filled = false;
    if (!m_packed)
        fill();
    else if (isVisible())
        startFill();
    else
        setPlainText(QString());
    m_edited = false;
}

void NotesEdit::startFill()
{
    if (m_filled || m_cutter)
        return;
    m_cutter = std::make_unique<Cutter>(m_waiting, m_packed);
    m_boxLines = m_packed ? boxLines(m_waiting) : 1;
    placeSlice(firstSlice);
    // A screen reader reads the list as a whole.
    if (QAccessible::isActive())
        fill();
    if (!m_filled)
        m_fillTimer.start();
}

void NotesEdit::fill()
{
    startFill();
    if (!m_filled)
        placeSlice(m_waiting.size());
}

// Puts the next part of the waiting text at the end of the box. Neither the undo history nor the
// user's caret take note of it.
void NotesEdit::placeSlice(qsizetype characters)
{
    QTextDocument *const doc = document();
    const bool first = m_cutter->notesDone() == 0;
    const BoxText box = m_cutter->next(characters);
    m_placing = true;
    const int end = first ? 0 : doc->characterCount() - 1;
    const int position = textCursor().position();
    const int anchor = textCursor().anchor();
    const int firstOnScreen = firstVisibleBlock().blockNumber();
    if (first)
        setPlainText(box.text);
    bool resized = first;
    {
        // Later slices go in below the screen, where the box needs neither to repaint nor to lay
        // out the blocks; the scroll bar covers them already.
        const QSignalBlocker quiet(first ? nullptr : doc->documentLayout());
        doc->setUndoRedoEnabled(false);
        // One change of the document for the layout, not one for each mark.
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        if (!first) {
            cursor.movePosition(QTextCursor::End);
            // The new blocks take the format of the block the text goes into, which continues no line.
            const bool lastContinues = continues(doc->lastBlock());
            if (lastContinues)
                markBlock(cursor, false);
            cursor.insertText(box.text);
            if (lastContinues) {
                cursor.setPosition(end);
                markBlock(cursor, true);
            }
        }
        for (const int number : box.continuing) {
            cursor.setPosition(doc->findBlockByNumber(number).position());
            markBlock(cursor, true);
        }
        cursor.endEditBlock();
        // A caret at the end would move on with the text.
        if (!first && (textCursor().position() != position || textCursor().anchor() != anchor)) {
            QTextCursor caret(doc);
            caret.setPosition(anchor);
            caret.setPosition(position, QTextCursor::KeepAnchor);
            setTextCursor(caret);
        }
        doc->setUndoRedoEnabled(true);
        if (box.gathered)
            countLines(doc->findBlock(end), doc->lastBlock());
        if (m_cutter->done()) {
            m_filled = true;
            m_fillTimer.stop();
            m_cutter.reset();
            m_waiting.clear();
            resized = true;
        }
        resized = placeRest() || resized;
    }
    if (resized) {
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }
    // The end of the text so far may be on the screen.
    if (!first && doc->findBlock(end).blockNumber() <= firstOnScreen + pageLines())
        viewport()->update();
    m_placing = false;
}

// The lines the box shows at once, and one more.
int NotesEdit::pageLines() const
{
    return viewport()->height() / std::max(1, fontMetrics().lineSpacing()) + 1;
}

// Until the whole text is in the box, a block off the screen counts the lines still to come, so
// that the scroll bar covers the whole text from the first frame on. Whether the count of all
// lines changed.
bool NotesEdit::placeRest()
{
    QTextDocument *const doc = document();
    bool changed = false;
    if (m_restBlock >= 0) {
        QTextBlock block = doc->findBlockByNumber(m_restBlock);
        // Laid out meanwhile, the block counts its own lines again.
        changed = block.layout()->lineCount() > 0;
        if (!changed)
            block.setLineCount(ownLines(block));
        m_restBlock = -1;
    }
    const qsizetype rest = m_filled ? 0 : m_boxLines - m_cutter->lines();
    // Halfway down: away from the first screen and from the last, which the box lays out.
    for (QTextBlock block = doc->findBlockByNumber(doc->blockCount() / 2);
         rest > 0 && block.isValid() && block != doc->lastBlock(); block = block.next()) {
        if (block.layout()->lineCount() == 0) {
            block.setLineCount(int(ownLines(block) + rest));
            m_restBlock = block.blockNumber();
            return changed;
        }
    }
    return true;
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
            const int lines = ownLines(from);
            if (from.lineCount() != lines) {
                from.setLineCount(lines);
                changed = true;
            }
        }
        if (from == to)
            break;
    }
    if (changed && !m_placing) {
        QAbstractTextDocumentLayout *layout = document()->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
    }
}

void NotesEdit::noteChange(int position, int removed, int added)
{
    if (m_placing)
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
    startFill();
    QPlainTextEdit::showEvent(event);
}

// Whether a key only moves the caret within the part of the text already in the box. Every other
// key, an edit above all, needs the whole text in the box first, so that it lands where the user
// sees it and takes its place in the undo history.
bool NotesEdit::movesWithin(QKeyEvent *event) const
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return event->matches(QKeySequence::Copy);
    }
    if (event->matches(QKeySequence::MoveToEndOfDocument)
        || event->matches(QKeySequence::SelectEndOfDocument))
        return false;
    // Near the end of what is in the box, a move could stop short of the text still to come.
    return textCursor().blockNumber() + 2 * pageLines() < document()->blockCount();
}

void NotesEdit::keyPressEvent(QKeyEvent *event)
{
    if (!m_filled && !movesWithin(event))
        fill();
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
    fill();
    atCursor([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void NotesEdit::contextMenuEvent(QContextMenuEvent *event)
{
    fill(); // for "Alles auswählen", "Einfügen" and the like
    QPlainTextEdit::contextMenuEvent(event);
}

void NotesEdit::insertFromMimeData(const QMimeData *source)
{
    fill();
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
