#include "LineContinuation.h"

#include <QStringBuilder>
#include <vector>

namespace LineContinuation {

namespace {

enum class Kind : quint8 {
    Blank, // after a blank outside a literal: the line ends in " _"
    Literal, // inside a literal: the line ends in `" & _`, the next starts with `"`
};

struct Break {
    qsizetype pos; // where the next line's text begins
    Kind kind;
};

constexpr QStringView blankEnd = u"_";
constexpr QStringView literalEnd = u"\" & _";
constexpr qsizetype minBrokenLiteral = 64;

// The places where the line may be broken, in order. Only a literal of some length is broken, a
// doubled quote is one character of the text and is never split, and every literal keeps a
// character on both sides of a break. A blank before
// a literal that follows `" & ` is left alone, so that undoing the breaks cannot take it for a
// broken literal.
std::vector<Break> breaksOf(QStringView line)
{
    std::vector<Break> breaks;
    const qsizetype n = line.size();
    bool inLiteral = false;
    qsizetype open = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line[i];
        if (!inLiteral) {
            if (c == u'"') {
                inLiteral = true;
                open = i;
            } else if (c == u' ' && i + 1 < n && line[i + 1] != u' '
                && !(line[i + 1] == u'"' && i >= 3 && line.mid(i - 3, 4) == u"\" & ")) {
                breaks.push_back({i + 1, Kind::Blank});
            }
            continue;
        }
        const bool doubled = c == u'"' && i + 1 < n && line[i + 1] == u'"';
        if (c == u'"' && !doubled) {
            inLiteral = false;
            // A short literal, such as the "Long Date" of a default value, stays whole: the
            // blanks around it give room enough.
            if (i - open < minBrokenLiteral) {
                while (!breaks.empty() && breaks.back().pos > open)
                    breaks.pop_back();
            }
            continue;
        }
        if (i > open + 1)
            breaks.push_back({i, Kind::Literal});
        if (doubled)
            ++i;
    }
    return breaks;
}

qsizetype endLength(Kind kind)
{
    return kind == Kind::Blank ? blankEnd.size() : literalEnd.size();
}

void breakLine(QStringView line, QString &out)
{
    const std::vector<Break> breaks = breaksOf(line);
    std::size_t next = 0;
    qsizetype start = 0;
    qsizetype prefix = 0; // what the current physical line starts with before line[start]
    for (int continuations = 0;; ++continuations) {
        if (prefix + (line.size() - start) <= maxLineLength || continuations == maxContinuations)
            break;
        while (next < breaks.size() && breaks[next].pos <= start)
            ++next;
        if (next == breaks.size())
            break;
        // The last break that keeps the line within the limit, or else the first one there is.
        const Break *chosen = &breaks[next];
        for (std::size_t k = next; k < breaks.size(); ++k) {
            const qsizetype length = prefix + (breaks[k].pos - start);
            if (length > maxLineLength)
                break;
            if (length + endLength(breaks[k].kind) <= maxLineLength)
                chosen = &breaks[k];
        }
        out += line.mid(start, chosen->pos - start);
        out += chosen->kind == Kind::Blank ? blankEnd : literalEnd;
        out += u"\r\n" % indentation;
        prefix = indentation.size();
        if (chosen->kind == Kind::Literal) {
            out += u'"';
            ++prefix;
        }
        start = chosen->pos;
    }
    out += line.mid(start);
}

} // namespace

QString breakLongLines(const QString &code)
{
    if (code.size() <= maxLineLength)
        return code;
    QString out;
    out.reserve(code.size() + code.size() / 64);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = code.indexOf(u"\r\n", start);
        const QStringView line = QStringView(code).mid(start, end < 0 ? -1 : end - start);
        if (line.size() <= maxLineLength)
            out += line;
        else
            breakLine(line, out);
        if (end < 0)
            break;
        out += u"\r\n";
        start = end + 2;
    }
    return out;
}

} // namespace LineContinuation
