#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Reading the stored texts back into values. The program writes only "0", "768", "True" and the
// like; a hand-edited store may hold a little more, and what these accept is:
// - a whole number: optional blanks or tabs around it, an optional "+" or "-", decimal digits;
// - an index: such a whole number from -32768 to 32767;
// - a Boolean: "True" or "False" in any letter case, or a whole number (0 false, any other true),
//   blanks or tabs around either.
// Everything else gives no value, and the step that needed it is skipped.
namespace SettingConversions {

std::optional<int> toWholeNumber(const QString &text);
std::optional<qint16> toIndex(const QString &text);
std::optional<bool> toBool(const QString &text);

// The text cut to at most limit characters, never between the CR and LF of a line break or
// between the two halves of a surrogate pair.
QString holdToLimit(const QString &text, int limit);

} // namespace SettingConversions
