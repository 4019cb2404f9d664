#pragma once

#include <QStringView>

// The program's one trimmer, in its two strengths.

namespace BlanksDetail {
template <typename IsBlank> QStringView trimmed(QStringView text, IsBlank isBlank)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}
} // namespace BlanksDetail

// Blanks are the space character alone: tabs and line breaks around a text are kept.
inline QStringView trimBlanks(QStringView text)
{
    return BlanksDetail::trimmed(text, [](QChar c) { return c == u' '; });
}

// A stored number or switch may also stand between tabs, as a settings file edited by hand has it.
inline QStringView trimBlanksAndTabs(QStringView text)
{
    return BlanksDetail::trimmed(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}
