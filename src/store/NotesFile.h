#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The notes list of the tab "meine Codes" between runs. The file holds the list's text and
// nothing else, one byte per character in Windows-1252, CR LF as the two bytes 13 and 10. A list
// with a character that Windows-1252 cannot hold is written as UTF-8 behind a byte-order mark
// instead, so no note is lost; reading tells the two forms apart by that mark. A file without the
// mark that is valid UTF-8 and holds more than ASCII (as Linux editors save it) is read as UTF-8
// and written back so. Reading loses nothing either: a file with the mark that is no valid UTF-8
// is read in the code page, byte for byte, and a second U+FEFF after the mark stays a character of
// the text.
namespace NotesFile {

// $XDG_DATA_HOME/Parlanto.txt (by default ~/.local/share/Parlanto.txt); on Windows
// %APPDATA%\Made by Vaskel\Parlanto.txt. Empty when there is no place for it.
QString path();

// A larger file is not read, and left as it is; nor is a larger one ever written. Some 200 000
// lines of code fit into it; bench_notes gives what a file of this size costs the list.
constexpr qint64 sizeLimit = qint64{16} * 1024 * 1024;
static_assert(sizeLimit % (qint64{1024} * 1024) == 0, "the texts name the limit in MiB");
// sizeLimit as the user reads it: "16 MiB".
QString sizeLimitText();
// What the user reads when the notes would pass sizeLimit.
QString tooLargeReason();

enum class Form {
    CodePage, // one byte per character, Windows-1252
    Utf8, // the byte-order mark, then UTF-8
    PlainUtf8, // UTF-8 without the mark
};

struct Content {
    QString text;
    Form form = Form::CodePage;
};

Content decode(const QByteArray &bytes);
// The text in the preferred form when that form gives back exactly this text, else in another.
QByteArray encode(const QString &text, Form preferred = Form::CodePage);

// Whether the old file is dropped when it is replaced or removed, or put where the user can get
// it back.
enum class Previous { Drop, PutAside };

// Replaces the file by the bytes. The new content is written completely beside the old file
// before it takes its place, so a failure leaves the old file as it was (or, put aside, where
// putAside() put it). A notes file that is a symbolic link stays one: the file it points to takes
// the new content. Failed, and why, when the file could not be written.
Outcome write(const QString &path, const QByteArray &bytes, Previous previous = Previous::Drop);

// For a file that another program may change at any moment. plan() makes the new content from
// what the file holds (nothing: there is no file), or gives nothing when the file is to stay as
// it is. Should the file turn out to have changed between that read and the moment the new
// content takes its place, the change is merged into the new content (NoteLines) and the file
// replaced again, a few times at most. The previous file is put aside when the new content is
// shorter. Failed, and why, when the file cannot be read completely, would pass sizeLimit or could
// not be written.
using Plan = std::function<std::optional<QByteArray>(const std::optional<QByteArray> &now)>;
Outcome update(const QString &path, const Plan &plan);

// Failed, and why, when an existing file could not be removed.
Outcome remove(const QString &path, Previous previous = Previous::Drop);

// Moves the file into the desktop's trash (on Windows the recycle bin); where there is none, it
// becomes the backup beside it (backupPath()), which replaces an earlier backup. A symbolic link
// is only removed: the file it points to keeps its text. True when there is no such file.
// Failed, and why, when it could be moved neither way.
Outcome putAside(const QString &path);
QString backupPath(const QString &path);

} // namespace NotesFile
