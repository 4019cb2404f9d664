#pragma once

#include <QString>

// The VB editor takes a physical line of at most 1023 characters, and joins at most 25 physical
// lines into one statement with 24 line continuations.
namespace LineContinuation {

inline constexpr qsizetype maxLineLength = 1023;
inline constexpr int maxContinuations = 24;
// What a continuation line starts with.
inline constexpr QStringView indentation = u"    ";

// The code with every physical line longer than the editor takes broken into lines that fit; a
// code whose lines all fit comes back unchanged. A line is broken in two ways only: after a blank
// between two tokens outside a string literal, with "_" and CR LF; or inside a literal, which is
// closed and continued with `" & _`, CR LF and `"`. The next line starts with the indentation.
// Undoing it gives the one-line text back: each `" & _` + CR LF + blanks + `"` removed, then each
// ` _` + CR LF + blanks replaced by one blank. A line that needs more than 24 continuations keeps
// the rest on its 25th line.
QString breakLongLines(const QString &code);

} // namespace LineContinuation
