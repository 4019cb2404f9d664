#pragma once

#include <QStringView>
#include <QtGlobal>

// One token of Visual Basic source as the code reader sees it. A token only points into the text
// that was read: its offset and length, so that any message can name the place exactly.
enum class TokenKind : quint8 {
    Identifier, // a name; a "$" written right after it belongs to it (Chr$)
    String, // a string literal with its quotes; doubled quotes inside stay as written
    Number, // a number as written: 12, 1.5, 4096&, &H4000
    Operator, // & + - * / \ ^ = < > <> <= >= =< => ><
    Comma,
    OpenParen,
    CloseParen,
    NamedArgument, // the := of a named argument
    Period,
    TooLong, // stands for the rest of a statement that has more tokens than the reader takes
};

struct Token {
    TokenKind kind;
    qsizetype offset;
    qsizetype length;

    qsizetype end() const { return offset + length; }
};
