#include "NotesFile.h"

#include "StoreLocation.h"
#include "WholeFile.h"
#include "gen/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace NotesFile {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// Strict UTF-8: nothing when the bytes are not exactly the UTF-8 of some text. A U+FEFF at the
// start is a character, not a mark to drop.
std::optional<QString> exactUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

} // namespace

QString path()
{
    return StoreLocation::notesFile();
}

Content decode(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Mark)) {
        if (const std::optional<QString> text = exactUtf8(QByteArrayView(bytes).sliced(utf8Mark.size())))
            return {*text, Form::Utf8};
    }
    return {Windows1252::decode(bytes), Form::CodePage};
}

QByteArray encode(const QString &text, Form preferred)
{
    const auto inCodePage = [&]() -> std::optional<QByteArray> {
        std::optional<QByteArray> bytes = Windows1252::encode(text);
        // A text that begins with the three characters of the mark may read back as UTF-8.
        if (bytes && bytes->startsWith(utf8Mark) && decode(*bytes).text != text)
            return std::nullopt;
        return bytes;
    };
    const auto marked = [&] { return utf8Mark + text.toUtf8(); };
    if (preferred == Form::Utf8) {
        // Exact unless the text holds a lone surrogate, which UTF-8 cannot carry.
        const QByteArray bytes = marked();
        if (decode(bytes).text == text)
            return bytes;
    }
    if (const std::optional<QByteArray> bytes = inCodePage())
        return *bytes;
    return marked();
}

QString load(const QString &path)
{
    const WholeFile file = WholeFile::read(path, sizeLimit);
    return file.outcome == WholeFile::Outcome::Complete ? decode(file.bytes).text : QString();
}

bool write(const QString &path, const QByteArray &bytes, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QCoreApplication::translate("NotesFile", "es ist kein Ordner für die Notizen bekannt"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // commit() does not notice a write that fails while the buffer is flushed at closing (full
    // disk, size limit), so the flush is done and checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool remove(const QString &path, QString *reason)
{
    QFile file(path);
    if (path.isEmpty() || file.remove() || !QFileInfo::exists(path))
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}

bool save(const QString &path, const QString &notes, bool keepFile)
{
    return keepFile ? write(path, encode(notes)) : remove(path);
}

} // namespace NotesFile
