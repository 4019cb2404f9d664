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
    qint32 length;
    qsizetype offset;

    qsizetype end() const { return offset + length; }
};
