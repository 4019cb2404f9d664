#pragma once

#include <QString>
#include <QStringView>

// What the text boxes of the form may hold besides the prompt: the one-line boxes hold a single
// line, since a line break inside a literal splits the statement for the VB editor, and the digit
// boxes hold a whole number as VB reads it from the code. The window, the stored settings and
// read-back all hold their texts to these rules.
namespace BoxTexts {

// The most characters each one-line box takes. Together with the prompt's 1024 they keep every
// statement with texts of the code page within the editor's 25 lines of 1023 characters, even
// when every character is written as a piece of its own.
inline constexpr int titleLimit = 255;
inline constexpr int defaultTextLimit = 255;
inline constexpr int comparedValueLimit = 255;
inline constexpr int helpFileLimit = 260; // the longest path that Windows' file functions take

// Whether the text holds a line break: CR, LF or both.
bool holdsLineBreak(QStringView text);

// The text on one line: each line break, CR LF, LF or CR alone, becomes one blank.
QString oneLine(QStringView text);

// Whether the text is one a digit box holds: an optional leading minus, then digits only. The
// empty text and a lone minus are such texts too, as a box holds them while a number is typed.
bool isDigitText(QStringView text);

// The text the code writes for a digit box, as it stands, or nothing: a text of blanks only and a
// lone minus count as empty, as does anything else that is no whole number between blanks.
QStringView numberArgument(QStringView text);

} // namespace BoxTexts
