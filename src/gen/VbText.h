#pragma once

#include <QString>
#include <QStringView>

// A text of the form as the VB editor keeps it: the editor holds source in Windows-1252, so a
// character outside that code page is written as ChrW(&H…) of its UTF-16 code unit, joined with
// " & " to the literals around it. A control character — a line break of a one-line text, a tab,
// NUL, DEL or one of the five bytes the code page leaves unassigned — would stand raw in the
// literal, where the editor breaks the line, ends the clipboard's text or shows nothing: it is
// written as Chr(n), a tab as vbTab. A text without such characters stays one literal.

// Whether every character of the text has a byte in Windows-1252.
bool fitsCodePage(QStringView text);

// Whether the character is written as a piece of its own rather than inside a literal.
bool needsPiece(QChar c);

// Whether the text can stand in one literal as it is.
bool fitsLiteral(QStringView text);

// The expression for the text: "text" as typed, quotes and all, when it fits the code page;
// otherwise literals and pieces joined with " & ", without empty literals.
void appendTextExpression(QString &code, QStringView text);
QString textExpression(QStringView text);

// The prompt with each CR, and the one character after it, replaced by the separator. One pass,
// linear in the prompt's length.
QString convertLineBreaks(const QString &prompt, const QString &separator);

// The expression for the prompt with each line break (a CR and the character after it) written as
// the separator of Combo_Enter, which closes a literal and opens the next one.
QString promptExpression(const QString &prompt, const QString &separator);
