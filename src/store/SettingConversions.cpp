/*
 * Turns stored texts back into numbers and Booleans, giving no value for anything outside the
 * accepted forms, and shortens texts to a limit; toIndex and toBool both build on toWholeNumber.
 */
#include "SettingConversions.h"

#include "gen/Blanks.h"

#include <limits>

namespace SettingConversions {

std::optional<int> toWholeNumber(const QString &text)
{
    QStringView digits = trimBlanksAndTabs(text);
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // The magnitude may reach one above int's maximum so that "-2147483648" passes; stopping
        // here keeps a long run of digits from overflowing qint64.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // This catches that extra one on the positive side: "2147483648" ends here with no value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<qint16> toIndex(const QString &text)
{
    const std::optional<int> value = toWholeNumber(text);
    if (!value || *value < std::numeric_limits<qint16>::min() || *value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(*value);
}

std::optional<bool> toBool(const QString &text)
{
    const QStringView word = trimBlanksAndTabs(text);
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // The untrimmed text is passed on because toWholeNumber trims it itself, so " 5 " gives true.
    if (const std::optional<int> number = toWholeNumber(text))
        return *number != 0;
    return std::nullopt;
}

QString holdToLimit(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    // With a limit of 3, "ab\r\nc" would end in a lone CR; stepping back one gives "ab".
    qsizetype cut = limit;
    if (cut > 0 && text[cut - 1] == u'\r' && text[cut] == u'\n')
        --cut;
    else if (cut > 0 && text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
        --cut;
    return text.left(cut);
}

} // namespace SettingConversions
