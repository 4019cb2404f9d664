// The notes file reader on any bytes: what it reads writes back to the same bytes, and an edit
// merged into the file's own line breaks shows in the list exactly as the user left it.

#include "FuzzCheck.h"
#include "store/NoteLines.h"
#include "store/NotesFile.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace {

// The list as the list box hands it back: every kind of line break as CR LF.
QString asShown(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QChar c : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator),
             QChar(0xFDD0), QChar(0xFDD1)})
        text.replace(c, QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const NotesFile::Content content = NotesFile::decode(bytes);
    FUZZ_CHECK(NotesFile::encode(content.text, content.form) == bytes);
    FUZZ_CHECK(NotesFile::decode(NotesFile::encode(content.text)).text == content.text);

    const QString shown = asShown(content.text);
    FUZZ_CHECK(NoteLines::merge(content.text, shown, shown) == content.text);

    // An edit: the second half of the input, read as a list, replaces the lines after the first
    // few, so lines are kept, changed, added and removed.
    const QString edit = asShown(NotesFile::decode(bytes.mid(bytes.size() / 2)).text);
    const QStringList lines = shown.split(QStringLiteral("\r\n"));
    const QString current = QStringList(lines.mid(0, lines.size() / 3)).join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n") + edit;
    const QString merged = NoteLines::merge(content.text, shown, current);
    FUZZ_CHECK(asShown(merged) == current);
    return 0;
}
