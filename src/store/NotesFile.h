#pragma once

#include <QString>

// The notes list of the tab "meine Codes" between runs. The file holds the list's text and
// nothing else, one byte per character in Windows-1252, CR LF as the two bytes 13 and 10. A list
// with a character that Windows-1252 cannot hold is written as UTF-8 behind a byte-order mark
// instead, so no note is lost; load tells the two forms apart by that mark.
namespace NotesFile {

// $XDG_DATA_HOME/Parlanto.txt (by default ~/.local/share/Parlanto.txt); C:\Parlanto.txt on Windows.
QString path();

// The file's text, line breaks exactly as stored; the empty text when it is missing or unreadable.
QString load(const QString &path);

// Replaces the file by the notes, or removes it when keepFile is false. The new content is written
// completely beside the old file before it takes its place, so a failure leaves the old file as it
// was. False when the file could not be written or removed.
bool save(const QString &path, const QString &notes, bool keepFile);

} // namespace NotesFile
