#pragma once

#include <QStringView>
#include <QtGlobal>

// One token of Visual Basic source as the code reader sees it. A token only points into the text
// that was read: its offset and length, so that any message can name the place exactly.
enum class TokenKind : quint8 {
    Identifier, // a name; a "$" written right after it belongs to it (Chr$)
    String, // a string literal with its quotes, or several joined by the generator's line breaks
    Number, // a number as written: 12, 1.5, 4096&, &H4000
    Operator, // & + - * / \ ^ = < > <> <= >= =< => ><
    Comma,
    OpenParen,
    CloseParen,
    NamedArgument, // the := of a named argument
    Period,
    TooLong, // stands for the rest of a statement that has more tokens than the reader takes
};

// Sixteen bytes, so that the tokens of the longest statement the generator writes fit in one
// small block. The reader takes no text of 2^31 characters or more, so a length fits 32 bits.
struct Token {
    TokenKind kind;
    // In a String token, the generator's separator that joins its literals, by its index in the
    // table of separators; noLineBreak when it is one literal, mixedLineBreaks when they differ.
    qint8 lineBreaks;
    qint32 length;
    qsizetype offset;

    static constexpr qint8 noLineBreak = -1;
    static constexpr qint8 mixedLineBreaks = -2;

    qsizetype end() const { return offset + length; }
};
static_assert(sizeof(Token) <= 16);

// Two names, the same in any letter case. The names the reader looks for are ASCII, so folding the
// ASCII letters is all it takes, and it is quick: flags and keywords are compared by the dozen.
inline bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const char16_t lower = x | 0x20;
        if (lower != (y | 0x20) || lower < u'a' || lower > u'z')
            return false;
    }
    return true;
}
