/*
 * Implements the checks behind the one-line and digit boxes: finding line breaks, flattening them
 * to blanks, and telling whether a text is a whole number, which numberArgument builds on together
 * with trimBlanks.
 */
#include "BoxTexts.h"

#include "Blanks.h"

#include <algorithm>

namespace BoxTexts {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool holdsLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

QString oneLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // CR LF gives one blank, not two: "a\r\nb" becomes "a b", while "a\n\rb" becomes "a  b".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // the CR of CR LF: the LF stands for both
        line += c == u'\r' || c == u'\n' ? QChar(u' ') : c;
    }
    return line;
}

bool isDigitText(QStringView text)
{
    // Only one leading minus is stripped; "-" leaves an empty view, for which all_of is true.
    if (text.startsWith(u'-'))
        text = text.mid(1);
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

QStringView numberArgument(QStringView text)
{
    const QStringView number = trimBlanks(text);
    // The empty text and "-" must be refused here because isDigitText accepts both. For " 12 " the
    // trimmed "12" passes and " 12 " is returned untrimmed.
    if (number.isEmpty() || number == u"-" || !isDigitText(number))
        return {};
    return text; // as it stands, blanks and all
}

} // namespace BoxTexts
