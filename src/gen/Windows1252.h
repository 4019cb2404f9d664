#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The code page of the notes file and of Visual Basic source on a German Windows, as a table of
// our own: a Qt built without ICU has no converter for it. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as Windows itself reads
// them, so every byte sequence reads back to the same bytes.
namespace Windows1252 {

QString decode(QByteArrayView bytes);
// The same into a buffer of bytes.size() characters.
void decode(QByteArrayView bytes, QChar *out);

// Whether every byte is below 0x80, where the code page, Latin-1 and UTF-8 agree.
bool isAscii(QByteArrayView bytes);

// The character that one byte stands for.
QChar charOf(uchar byte);

// Whether the code page has a byte for the character.
bool holds(QChar c);

// The bytes of the text, or nothing when a character has no byte in the code page.
std::optional<QByteArray> encode(QStringView text);

} // namespace Windows1252
