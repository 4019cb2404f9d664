#include "NoteLines.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <utility>
#include <vector>

namespace NoteLines {

namespace {

struct Line {
    QString text;
    QString ending; // empty for the last line
};

bool isBreak(QChar c)
{
    // U+FDD0 and U+FDD1 are the text document's frame marks, which it turns into breaks as well.
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
        || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

QList<Line> splitStored(const QString &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i]))
            continue;
        const qsizetype breakLength = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
        lines.append({text.mid(start, i - start), text.mid(i, breakLength)});
        i += breakLength - 1;
        start = i + 1;
    }
    lines.append({text.mid(start), QString()});
    return lines;
}

QStringList texts(const QList<Line> &lines)
{
    QStringList result;
    for (const Line &line : lines)
        result.append(line.text);
    return result;
}

// The longest common subsequence of a and b in a[from..) and b[from..) as index pairs, for a
// middle part small enough to compare line by line; nothing (every line changed) beyond that.
constexpr qint64 tableLimit = 4'000'000;

void matchMiddle(const QStringList &a, const QStringList &b, qsizetype a0, qsizetype a1, qsizetype b0,
    qsizetype b1, QList<std::pair<qsizetype, qsizetype>> &pairs)
{
    const qsizetype n = a1 - a0;
    const qsizetype m = b1 - b0;
    if (n == 0 || m == 0 || qint64(n) * qint64(m) > tableLimit)
        return;
    // length[i][j]: common lines of a[a0+i..a1) and b[b0+j..b1).
    std::vector<quint32> length(size_t((n + 1) * (m + 1)), 0);
    const auto at = [&](qsizetype i, qsizetype j) -> quint32 & { return length[size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            at(i, j) = a[a0 + i] == b[b0 + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a[a0 + i] == b[b0 + j]) {
            pairs.append({a0 + i, b0 + j});
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

// Lines of a and b that stay the same, as increasing index pairs: the common start and end, and
// between them what a line-by-line comparison finds.
QList<std::pair<qsizetype, qsizetype>> matchLines(const QStringList &a, const QStringList &b)
{
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (
        tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    QList<std::pair<qsizetype, qsizetype>> pairs;
    for (qsizetype k = 0; k < head; ++k)
        pairs.append({k, k});
    matchMiddle(a, b, head, a.size() - tail, head, b.size() - tail, pairs);
    for (qsizetype k = tail; k > 0; --k)
        pairs.append({a.size() - k, b.size() - k});
    return pairs;
}

} // namespace

QString merge(const QString &stored, const QString &shown, const QString &current)
{
    const QList<Line> storedLines = splitStored(stored);
    const QStringList shownLines = shown.split(QStringLiteral("\r\n"));
    const QStringList currentLines = current.split(QStringLiteral("\r\n"));

    // Which stored line each shown line is: normally line for line; should the box have split
    // differently, the lines that read alike.
    std::vector<qsizetype> storedOf(size_t(shownLines.size()), -1);
    if (storedLines.size() == shownLines.size()) {
        for (qsizetype i = 0; i < shownLines.size(); ++i)
            storedOf[size_t(i)] = i;
    } else {
        for (const auto &[s, v] : matchLines(texts(storedLines), shownLines))
            storedOf[size_t(v)] = s;
    }

    // For each current line: the shown line it is (kept), or the shown line it replaces (changed).
    std::vector<qsizetype> keptFrom(size_t(currentLines.size()), -1);
    std::vector<qsizetype> replaces(size_t(currentLines.size()), -1);
    qsizetype shownAt = 0;
    qsizetype currentAt = 0;
    auto pairs = matchLines(shownLines, currentLines);
    pairs.append({shownLines.size(), currentLines.size()});
    for (const auto &[v, c] : pairs) {
        // A gap: the shown lines shownAt..v were replaced by the current lines currentAt..c.
        for (qsizetype k = 0; currentAt + k < c && shownAt + k < v; ++k)
            replaces[size_t(currentAt + k)] = shownAt + k;
        if (c < currentLines.size())
            keptFrom[size_t(c)] = v;
        shownAt = v + 1;
        currentAt = c + 1;
    }

    QString result;
    for (qsizetype c = 0; c < currentLines.size(); ++c) {
        const qsizetype kept = keptFrom[size_t(c)];
        const qsizetype shownLine = kept >= 0 ? kept : replaces[size_t(c)];
        const qsizetype storedLine = shownLine >= 0 ? storedOf[size_t(shownLine)] : -1;
        result += kept >= 0 && storedLine >= 0 ? storedLines[storedLine].text : currentLines[c];
        if (c + 1 == currentLines.size())
            break;
        const bool ownBreak = storedLine >= 0 && !storedLines[storedLine].ending.isEmpty();
        QString ending = ownBreak ? storedLines[storedLine].ending : QStringLiteral("\r\n");
        // A lone CR, an empty line and a lone LF would read back as one CR LF.
        if (ending == u"\n" && result.endsWith(u'\r'))
            ending = QStringLiteral("\r\n");
        result += ending;
    }
    return result;
}

QString mergeWithOutside(const QString &base, const QString &ours, const QString &theirs)
{
    // Each line with its own break; the empty rest after a text's last break is no line, so an
    // empty text has no lines at all and a blank last line is a line like any other.
    const auto lines = [](const QString &text) {
        QList<Line> result = splitStored(text);
        if (result.back().text.isEmpty())
            result.removeLast();
        return result;
    };
    const QList<Line> baseLines = lines(base);
    const QList<Line> ourLines = lines(ours);
    const QList<Line> theirLines = lines(theirs);

    std::vector<bool> keptByUs(size_t(baseLines.size()), false);
    std::vector<qsizetype> baseOfTheirs(size_t(theirLines.size()), -1);
    // Our new lines, by the base line they follow (index + 1; 0 for the start).
    std::vector<QList<Line>> ourAfter(size_t(baseLines.size() + 1));
    qsizetype ourAt = 0;
    auto ourPairs = matchLines(texts(baseLines), texts(ourLines));
    ourPairs.append({baseLines.size(), ourLines.size()});
    qsizetype anchor = 0;
    for (const auto &[b, o] : ourPairs) {
        for (; ourAt < o; ++ourAt)
            ourAfter[size_t(anchor)].append(ourLines[ourAt]);
        if (b < baseLines.size())
            keptByUs[size_t(b)] = true;
        anchor = b + 1;
        ourAt = o + 1;
    }
    for (const auto &[b, t] : matchLines(texts(baseLines), texts(theirLines)))
        baseOfTheirs[size_t(t)] = b;

    QList<Line> result;
    qsizetype anchorsDone = 0; // our lines after base lines before this one are placed
    const auto placeOursUpTo = [&](qsizetype end) {
        for (; anchorsDone <= end; ++anchorsDone)
            result.append(ourAfter[size_t(anchorsDone)]);
    };
    for (qsizetype t = 0; t < theirLines.size(); ++t) {
        const qsizetype b = baseOfTheirs[size_t(t)];
        if (b < 0) {
            result.append(theirLines[t]);
            continue;
        }
        placeOursUpTo(b);
        if (keptByUs[size_t(b)])
            result.append(theirLines[t]);
    }
    placeOursUpTo(baseLines.size());

    QString text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        QString ending = result[i].ending;
        // A line that was last somewhere, without a break, is followed by more here.
        if (ending.isEmpty() && i + 1 < result.size())
            ending = QStringLiteral("\r\n");
        // A lone CR, an empty line and a lone LF would read back as one CR LF.
        if (result[i].text.isEmpty() && ending.startsWith(u'\n') && text.endsWith(u'\r'))
            ending = QStringLiteral("\r\n");
        text += result[i].text + ending;
    }
    return text;
}

} // namespace NoteLines
