/*
 * Gathers what reading code back left out or now writes otherwise, tied to the lines of `m_code`,
 * and later says it as sentences. Every public recorder formats a notice text and hands it to
 * note, which merges entries of equal text and adds the lines that the offset range covers. lineOf
 * turns offsets into line numbers. Comments are kept apart, so that sentences() can choose between
 * the singular and plural sentence, then order all notes by their first line. Only a view of the
 * code is held, so that text must outlive the object.
 */
#include "LeftOut.h"

#include <algorithm>

namespace {

// "Zeile 3", "Zeilen 3–5", "Zeilen 2, 4–6".
QString lineList(std::vector<int> lines)
{
    // Sorting and removing duplicates merges lines recorded twice, for example by two ranges that
    // touch the same line.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QStringList ranges;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t last = i;
        // Extends the run while the next line follows directly: [2, 4, 5, 6] gives "2" and "4–6",
        // and so "Zeilen 2, 4–6".
        while (last + 1 < lines.size() && lines[last + 1] == lines[last] + 1)
            ++last;
        ranges.append(
            last == i ? QString::number(lines[i]) : QStringLiteral("%1–%2").arg(lines[i]).arg(lines[last]));
        i = last + 1;
    }
    // The singular is chosen only for exactly one distinct line; a single run such as 3–5 still
    // reads "Zeilen".
    return lines.size() == 1 ? LeftOut::tr("Zeile %1").arg(ranges.join(QString()))
                             : LeftOut::tr("Zeilen %1").arg(ranges.join(QStringLiteral(", ")));
}

} // namespace

QString LeftOut::text(Notice notice)
{
    switch (notice) {
    case Notice::AfterThen:
        return tr("Was nach Then folgt, wurde nicht übernommen.");
    case Notice::Evaluation:
        return tr("Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.");
    case Notice::InEvaluation:
        return tr("Was in der Auswertung steht, wurde nicht übernommen.");
    case Notice::Further:
        return tr("Die weiteren Anweisungen wurden nicht übernommen.");
    case Notice::SelectCase:
        return tr("Von Select Case wurde nur der Aufruf von %1 übernommen.");
    case Notice::Procedure:
        return tr("Die Prozedur %1 wurde nicht übernommen, nur die Anweisung in ihr.");
    case Notice::UntypedVariable:
        return tr("Die Variable %1 hat keinen Typ; das Formular schreibt %2.");
    case Notice::DeclaredType:
        return tr("Der Typ %1 wurde nicht übernommen; das Formular schreibt %2.");
    case Notice::LineBreak:
        return tr("%1 wird nun als %2 geschrieben.");
    case Notice::LineFeedAlone:
        return tr("%1 ist ein Zeilenvorschub allein; er wird nun als Zeilenumbruch %2 geschrieben.");
    case Notice::Comment:
        return tr("Der Kommentar wurde nicht übernommen.");
    case Notice::Comments:
        return tr("Die Kommentare wurden nicht übernommen.");
    case Notice::StandardFlag:
        return tr("%1 ist der Standard und wird nicht geschrieben.");
    }
    // A value cast past the last enumerator reaches this and gives the empty text.
    return QString();
}

LeftOut::LeftOut(QStringView code)
    : m_code(code)
{
}

// Lines end at CR LF, LF and a lone CR, as in the position of a refusal.
int LeftOut::lineOf(qsizetype offset) const
{
    // The table is built on the first call only; the first line starts at offset 0.
    if (m_lineStarts.empty()) {
        m_lineStarts.push_back(0);
        for (qsizetype i = 0; i < m_code.size(); ++i) {
            // A CR LF pair is one break, so the index moves onto the LF and the next line starts
            // after it.
            if (m_code[i] == u'\r' && i + 1 < m_code.size() && m_code[i + 1] == u'\n')
                ++i;
            if (m_code[i] == u'\r' || m_code[i] == u'\n')
                m_lineStarts.push_back(i + 1);
        }
    }
    // The count of line starts at or before the offset is the 1-based line: for "a\r\nb" the
    // starts are {0, 3}, so offset 1 gives 1 and offset 3 gives 2.
    return int(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset) - m_lineStarts.begin());
}

void LeftOut::note(const QString &text, qsizetype from, qsizetype to)
{
    // Merging goes by the finished text with its placeholders filled, so two procedures with
    // different names stay two sentences.
    auto it = std::find_if(m_notes.begin(), m_notes.end(), [&](const Note &n) { return n.text == text; });
    if (it == m_notes.end())
        it = m_notes.insert(m_notes.end(), Note{text, {}});
    const int first = lineOf(from);
    // `to` is exclusive, hence `to - 1`; the max keeps an empty range (`to` ≤ `from`) on the line
    // of `from`, so each note gets at least one line.
    const int last = lineOf(std::max(from, to - 1));
    for (int line = first; line <= last; ++line)
        it->lines.push_back(line);
}

void LeftOut::add(Part part, qsizetype from, qsizetype to)
{
    switch (part) {
    case Part::AfterThen:
        note(text(Notice::AfterThen), from, to);
        break;
    case Part::Evaluation:
        note(text(Notice::Evaluation), from, to);
        break;
    case Part::InEvaluation:
        note(text(Notice::InEvaluation), from, to);
        break;
    case Part::Further:
        note(text(Notice::Further), from, to);
        break;
    }
}

void LeftOut::selectCase(qsizetype from, qsizetype to, QStringView function)
{
    note(text(Notice::SelectCase).arg(function), from, to);
}

void LeftOut::procedure(qsizetype from, qsizetype to, const QString &name)
{
    note(text(Notice::Procedure).arg(name), from, to);
}

void LeftOut::declaredType(
    qsizetype from, qsizetype to, QStringView variable, QStringView type, QStringView written)
{
    if (type.isEmpty())
        note(text(Notice::UntypedVariable).arg(variable, written), from, to);
    else
        note(text(Notice::DeclaredType).arg(type, written), from, to);
}

void LeftOut::lineBreak(qsizetype at, const QString &written, QStringView separator, bool lineFeedAlone)
{
    note(text(lineFeedAlone ? Notice::LineFeedAlone : Notice::LineBreak).arg(written, separator), at, at);
}

void LeftOut::standardFlag(qsizetype at, QStringView name)
{
    note(text(Notice::StandardFlag).arg(name), at, at);
}

void LeftOut::comment(qsizetype at)
{
    m_commentLines.push_back(lineOf(at));
}

QStringList LeftOut::sentences() const
{
    // A copy, so that the comment note is added here without changing the object.
    std::vector<Note> notes = m_notes;
    if (!m_commentLines.empty()) {
        notes.push_back(
            {text(m_commentLines.size() == 1 ? Notice::Comment : Notice::Comments), m_commentLines});
    }
    // Every note holds at least one line, so min_element always has an element; stable_sort keeps
    // the recording order for equal first lines.
    std::stable_sort(notes.begin(), notes.end(), [](const Note &a, const Note &b) {
        return *std::min_element(a.lines.begin(), a.lines.end())
            < *std::min_element(b.lines.begin(), b.lines.end());
    });
    QStringList sentences;
    for (const Note &n : notes)
        sentences.append(tr("%1: %2").arg(lineList(n.lines), n.text));
    return sentences;
}
