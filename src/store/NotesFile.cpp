#include "NotesFile.h"

#include "StoreLocation.h"
#include "StoreLog.h"
#include "gen/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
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

// Whether QFile::moveToTrash has a trash to move into. Under the XDG rules it falls back to the
// home trash ($XDG_DATA_HOME/Trash), and where that cannot be made it moves the file into the
// current folder instead; so that trash must be a folder or be made one.
bool trashUsable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString trash
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
    // A trash made here is the user's alone, as the XDG rules ask.
    if (!QFileInfo::exists(trash) && QDir().mkpath(trash))
        QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir().mkpath(trash + QStringLiteral("/files")) && QDir().mkpath(trash + QStringLiteral("/info"));
#else
    return true;
#endif
}

// Why a write failed, in the user's words where the system's are not German.
QString writeFailure(const QFileDevice &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate(
            "NotesFile", "auf dem Datenträger ist nicht genug Speicherplatz frei (%1)")
            .arg(file.errorString());
    return file.errorString();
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
        QByteArray bytes = marked();
        if (decode(bytes).text == text)
            return bytes;
    }
    if (const std::optional<QByteArray> bytes = inCodePage())
        return *bytes;
    return marked();
}

Outcome write(const QString &path, const QByteArray &bytes, Previous previous)
{
    if (path.isEmpty())
        return Outcome::failed(
            QCoreApplication::translate("NotesFile", "es ist kein Ordner für die Notizen bekannt"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, and written until every byte is out: a full disk first takes part of a write and
    // then refuses the rest with its own error, which a buffered flush would report as unknown.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::failed(file.errorString());
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString why = writeFailure(file);
            file.cancelWriting();
            return Outcome::failed(why);
        }
        written += n;
    }
    if (previous == Previous::PutAside) {
        Outcome aside = putAside(path);
        if (!aside) {
            file.cancelWriting();
            return aside;
        }
    }
    if (!file.commit())
        return Outcome::failed(writeFailure(file));
    return Outcome::done();
}

Outcome remove(const QString &path, Previous previous)
{
    if (previous == Previous::PutAside)
        return putAside(path);
    QFile file(path);
    if (path.isEmpty() || file.remove() || !QFileInfo::exists(path))
        return Outcome::done();
    return Outcome::failed(file.errorString());
}

QString backupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

Outcome putAside(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Outcome::done();
    QFile file(path);
    if (trashUsable()) {
        QString inTrash;
        if (QFile::moveToTrash(path, &inTrash)) {
            if (QFileInfo(inTrash).isAbsolute())
                return Outcome::done();
            // Qt moves the file below the current folder when it finds no trash after all.
            QFile::rename(inTrash, path);
        }
    }
    qCInfo(lcNotes).noquote() << QCoreApplication::translate(
        "NotesFile", "Kein Papierkorb für %1 (%2); die letzte Fassung bleibt als %3 erhalten.")
                                     .arg(QDir::toNativeSeparators(path), file.errorString(),
                                         QDir::toNativeSeparators(backupPath(path)));
    QFile::remove(backupPath(path));
    if (file.rename(backupPath(path)))
        return Outcome::done();
    return Outcome::failed(file.errorString());
}

} // namespace NotesFile
