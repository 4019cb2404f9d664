#include "LineContinuation.h"

#include <QStringBuilder>

namespace LineContinuation {

namespace {

enum class Kind : quint8 {
    Blank, // after a blank outside a literal: the line ends in " _"
    Literal, // inside a literal: the line ends in `" & _`, the next starts with `"`
};

struct Break {
    qsizetype pos = -1; // where the next line's text begins
    Kind kind = Kind::Blank;
};

constexpr QStringView blankEnd = u"_";
constexpr QStringView literalEnd = u"\" & _";
// Only a literal of some length is broken: a short one, such as the "Long Date" of a default
// value, stays whole, and the blanks around it give room enough.
constexpr qsizetype minBrokenLiteral = 64;

qsizetype endLength(Kind kind)
{
    return kind == Kind::Blank ? blankEnd.size() : literalEnd.size();
}

// The index of the quote that closes the literal opened at `open`, or the line's end.
qsizetype closingQuote(QStringView line, qsizetype open)
{
    qsizetype i = open + 1;
    while (i < line.size()) {
        if (line[i] != u'"')
            ++i;
        else if (i + 1 < line.size() && line[i + 1] == u'"')
            i += 2;
        else
            break;
    }
    return i;
}

// One pass over the line that remembers the last place where it may be broken within the limit,
// and breaks there once the line would grow beyond it; the text after the break is then read
// again as the start of the next line. A doubled quote is one character of the text and is never
// split, every literal keeps a character on both sides of a break, and a blank before a literal
// that follows `" & ` is left alone, so that undoing the breaks cannot take it for a broken
// literal.
void breakLine(QStringView line, QString &out)
{
    const QChar *const text = line.data();
    const qsizetype n = line.size();
    qsizetype start = 0; // where the current physical line's text begins
    qsizetype prefix = 0; // what that line starts with before it
    qsizetype pos = 0;
    bool inLiteral = false;
    bool breakable = false; // the literal is long enough to be broken
    qsizetype open = 0; // where the literal opens
    for (int continuations = 0; continuations < maxContinuations && prefix + (n - start) > maxLineLength;
         ++continuations) {
        // Read on while the line stays within the limit, or, where no place to break it lies
        // within, up to the first place there is.
        const qsizetype room = start + (maxLineLength - prefix);
        Break best;
        while (pos < n && (pos < room || best.pos < 0)) {
            const char16_t c = text[pos].unicode();
            Break here;
            if (!inLiteral) {
                ++pos;
                if (c == u'"') {
                    inLiteral = true;
                    open = pos - 1;
                    breakable = closingQuote(line, open) - open >= minBrokenLiteral;
                } else if (c == u' ' && pos < n && text[pos] != u' '
                    && !(text[pos] == u'"' && pos >= 4 && text[pos - 2] == u'&' && text[pos - 4] == u'"')) {
                    here = {pos, Kind::Blank};
                }
            } else {
                const bool doubled = c == u'"' && pos + 1 < n && text[pos + 1] == u'"';
                if (c == u'"' && !doubled) {
                    inLiteral = false;
                    ++pos;
                    continue;
                }
                if (breakable && pos > open + 1)
                    here = {pos, Kind::Literal};
                pos += doubled ? 2 : 1;
            }
            if (here.pos < 0)
                continue;
            if (here.pos + endLength(here.kind) <= room || best.pos < 0)
                best = here;
            if (here.pos + endLength(here.kind) > room)
                break;
        }
        if (best.pos < 0)
            break;

        out += line.mid(start, best.pos - start);
        out += best.kind == Kind::Blank ? blankEnd : literalEnd;
        out += u"\r\n";
        out += indentation;
        prefix = indentation.size();
        inLiteral = best.kind == Kind::Literal;
        if (inLiteral) {
            // The literal goes on with a quote of its own, which stands before the text.
            out += u'"';
            ++prefix;
            open = best.pos - 1;
        }
        start = pos = best.pos;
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
        qsizetype end = code.indexOf(u'\r', start);
        while (end >= 0 && end + 1 < code.size() && code[end + 1] != u'\n')
            end = code.indexOf(u'\r', end + 1);
        if (end + 1 == code.size())
            end = -1;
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
