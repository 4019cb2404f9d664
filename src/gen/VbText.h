#pragma once

#include <QString>
#include <QStringView>

// A text of the form as the VB editor keeps it: the editor holds source in Windows-1252, so a
// character outside that code page is written as ChrW(&H…) of its UTF-16 code unit, joined with
// " & " to the literals around it. A text within the code page stays one literal.

// Whether every character of the text has a byte in Windows-1252.
bool fitsCodePage(QStringView text);

// The expression for the text: "text" as typed, quotes and all, when it fits the code page;
// otherwise literals and ChrW pieces joined with " & ", without empty literals.
void appendTextExpression(QString &code, QStringView text);
QString textExpression(QStringView text);

// The prompt with each CR, and the one character after it, replaced by the separator. One pass,
// linear in the prompt's length.
QString convertLineBreaks(const QString &prompt, const QString &separator);

// The expression for the prompt with each line break (a CR and the character after it) written as
// the separator of Combo_Enter, which closes a literal and opens the next one.
QString promptExpression(const QString &prompt, const QString &separator);
