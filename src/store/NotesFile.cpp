#include "NotesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

namespace NotesFile {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");
const char *const codePage = "windows-1252";

QByteArray encode(const QString &notes)
{
    QStringEncoder toCodePage(codePage);
    const QByteArray bytes = toCodePage.encode(notes);
    // A list beginning with the three characters of the mark in the code page would read back as
    // UTF-8; the marked form keeps it exact.
    if (!toCodePage.hasError() && !bytes.startsWith(utf8Mark))
        return bytes;
    return utf8Mark + notes.toUtf8();
}

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Mark))
        return QString::fromUtf8(bytes.mid(utf8Mark.size()));
    QStringDecoder fromCodePage(codePage);
    return fromCodePage.decode(bytes);
}

} // namespace

QString path()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Parlanto.txt");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Parlanto.txt");
#endif
}

QString load(const QString &path)
{
    // Opened without QIODevice::Text: CR LF stays two characters.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return decode(file.readAll());
}

bool save(const QString &path, const QString &notes, bool keepFile)
{
    if (!keepFile)
        return QFile::remove(path) || !QFileInfo::exists(path);

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encode(notes);
    // commit() does not notice a write that fails while the buffer is flushed at closing (full
    // disk, size limit), so the flush is done and checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace NotesFile
