#include "NotesFile.h"

#include "HugePages.h"
#include "NoteLines.h"
#include "NotesTrash.h"
#include "StoreLocation.h"
#include "StoreLog.h"
#include "WholeFile.h"
#include "gen/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace NotesFile {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

QString tr(const char *text)
{
    return QCoreApplication::translate("NotesFile", text);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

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

Outcome noFolder()
{
    return Outcome::failed(tr("es ist kein Ordner für die Notizen bekannt"));
}

// Why a write failed, in the user's words where the system's are not German.
QString noRoom(const QString &systemWords)
{
    return tr("auf dem Datenträger ist nicht genug Speicherplatz frei (%1)").arg(systemWords);
}

QString writeFailure(const QFileDevice &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return noRoom(file.errorString());
    return file.errorString();
}

// The file a notes path stands for: a symbolic link's target (its last one, should links point at
// links), else the path itself.
[[maybe_unused]] QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    if (QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    return info.symLinkTarget(); // a link to nothing yet: the file is made where it points
}

// The previous file, once the new one has taken its place: moved into the trash, else kept as
// the backup beside the notes.
Outcome keepAside(const QString &file, const QString &notesPath)
{
    Outcome trashed = NotesTrash::move(file, notesPath);
    if (trashed)
        return trashed;
    const QString backup = backupPath(notesPath);
    Outcome kept = NotesTrash::keepAsBackup(file, backup);
    if (!kept)
        return Outcome::failed(tr("die letzte Fassung ließ sich weder in den Papierkorb legen (%1) noch als "
                                  "%2 behalten (%3)")
                                   .arg(trashed.reason(), native(backup), kept.reason()));
    qCInfo(lcNotes).noquote() << tr("Kein Papierkorb für %1 (%2); die letzte Fassung bleibt als %3 erhalten.")
                                     .arg(native(notesPath), trashed.reason(), native(backup));
    return kept;
}

// Through QSaveFile, where the system cannot swap two files: the old file is put aside before the
// new one takes its place.
[[maybe_unused]] Outcome writeReplacing(const QString &path, const QByteArray &bytes, Previous previous)
{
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

// Our text merged once more with what another program made of the text we expected.
[[maybe_unused]] QByteArray mergeAgain(
    const std::optional<QByteArray> &expected, const QByteArray &ours, const QByteArray &theirs)
{
    const Content their = decode(theirs);
    const QString base = expected ? decode(*expected).text : QString();
    return encode(NoteLines::mergeWithOutside(base, decode(ours).text, their.text), their.form);
}

#ifdef Q_OS_LINUX

// The new content, completely written and on the disk, in a new file beside the target with the
// old file's permissions.
Outcome writeBeside(const QString &target, const QByteArray &bytes, QString &written)
{
    int fd = -1;
    int error = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        written
            = target + QStringLiteral(".neu-") + QString::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(QFile::encodeName(written).constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        error = errno;
        if (fd < 0 && error != EEXIST)
            break;
    }
    if (fd < 0)
        return Outcome::failed(
            tr("%1 lässt sich nicht anlegen: %2").arg(native(written), WholeFile::systemError(error)));
    struct stat old = {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    const auto fail = [&](int why) {
        ::close(fd);
        ::unlink(QFile::encodeName(written).constData());
        const QString words = WholeFile::systemError(why);
        return Outcome::failed(why == ENOSPC || why == EDQUOT ? noRoom(words) : words);
    };
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        done += n;
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        fd = -1;
        const int why = errno;
        ::unlink(QFile::encodeName(written).constData());
        return Outcome::failed(WholeFile::systemError(why));
    }
    return Outcome::done();
}

// How the new file took the target's place.
struct Swap {
    enum { Exchanged, Placed, Occupied, Failed } how = Failed;
    QString reason; // Failed
};

// Puts the new file in the target's place. Where a file was expected, the two swap places in one
// step, so the old one, with whatever another program wrote into it up to that moment, is at
// `written` afterwards. Where none was expected, the new file goes there only if there still is
// none (Occupied otherwise, and the new file is removed).
Swap swapIn(const QString &written, const QString &target, bool fileExpected)
{
    const QByteArray from = QFile::encodeName(written);
    const QByteArray to = QFile::encodeName(target);
    const auto failed = [&](int error) {
        ::unlink(from.constData());
        return Swap{Swap::Failed, WholeFile::systemError(error)};
    };
    if (fileExpected) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
            return {Swap::Exchanged, {}};
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system that cannot swap: replaced as usual.
            if (::rename(from.constData(), to.constData()) == 0)
                return {Swap::Placed, {}};
            return failed(errno);
        }
        if (errno != ENOENT)
            return failed(errno);
        // The other program removed the file meanwhile.
    }
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return {Swap::Placed, {}};
    if (errno == EEXIST) {
        ::unlink(from.constData());
        return {Swap::Occupied, {}};
    }
    if (errno != EINVAL && errno != ENOSYS)
        return failed(errno);
    // A hard link is made only where there is no file either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return {Swap::Placed, {}};
    }
    if (errno == EEXIST) {
        ::unlink(from.constData());
        return {Swap::Occupied, {}};
    }
    if (::rename(from.constData(), to.constData()) == 0)
        return {Swap::Placed, {}};
    return failed(errno);
}

// A few rounds are enough for a program that writes now and then; one that writes without pause
// finds its last lines in the previous file, which is then put aside.
constexpr int mergeRounds = 5;

Outcome replace(const QString &path, const Plan &plan, std::optional<Previous> previousRule)
{
    const QString target = targetOf(path);
    QDir().mkpath(QFileInfo(target).absolutePath());
    const WholeFile now = WholeFile::read(target, sizeLimit);
    if (now.outcome == WholeFile::Outcome::Refused)
        return Outcome::failed(
            tr("die Datei %1 lässt sich nicht mehr vollständig lesen (%2)").arg(native(target), now.reason));
    std::optional<QByteArray> expected;
    if (now.outcome == WholeFile::Outcome::Complete)
        expected = now.bytes;
    const std::optional<QByteArray> planned = plan(expected);
    if (!planned)
        return Outcome::done();
    QByteArray bytes = *planned;

    // The file that was there before this save, once it has been swapped out.
    QString previous;
    qint64 previousSize = 0;
    bool previousMustStay = false; // it holds lines not merged into the new file
    const auto finish = [&]() -> Outcome {
        if (previous.isEmpty())
            return Outcome::done();
        const bool shorter = bytes.size() < previousSize;
        const bool putAway = previousRule ? *previousRule == Previous::PutAside : shorter;
        if (!putAway && !previousMustStay) {
            ::unlink(QFile::encodeName(previous).constData());
            return Outcome::done();
        }
        Outcome aside = keepAside(previous, path);
        if (!aside
            && ::renameat2(AT_FDCWD, QFile::encodeName(previous).constData(), AT_FDCWD,
                   QFile::encodeName(target).constData(), RENAME_EXCHANGE)
                == 0) {
            // The old file back in its place: nothing was replaced.
            ::unlink(QFile::encodeName(previous).constData());
        }
        return aside;
    };

    for (int round = 1;; ++round) {
        if (bytes.size() > sizeLimit) {
            // Only a merge with the other program's lines can get here after the first round; the
            // file then holds our previous content, and the other program's is put aside.
            previousMustStay = true;
            const Outcome kept = finish();
            return kept ? Outcome::failed(tooLargeReason()) : kept;
        }
        QString written;
        if (Outcome out = writeBeside(target, bytes, written); !out)
            return out;
        const Swap swap = swapIn(written, target, expected.has_value());
        if (swap.how == Swap::Failed)
            return Outcome::failed(tr("%1 lässt sich nicht ersetzen: %2").arg(native(target), swap.reason));
        if (swap.how == Swap::Placed)
            return finish(); // also when the other program removed the file: ours stands alone

        if (swap.how == Swap::Occupied) {
            // Another program made the file since it was read: nothing of ours is written yet.
            const WholeFile there = WholeFile::read(target, sizeLimit);
            if (there.outcome == WholeFile::Outcome::Refused)
                return Outcome::failed(tr("die Datei %1 lässt sich nicht mehr vollständig lesen (%2)")
                                           .arg(native(target), there.reason));
            if (there.outcome == WholeFile::Outcome::Complete)
                bytes = mergeAgain(std::nullopt, bytes, there.bytes);
            expected
                = there.outcome == WholeFile::Outcome::Complete ? std::optional(there.bytes) : std::nullopt;
            continue;
        }

        const WholeFile swapped = WholeFile::read(written, sizeLimit);
        const bool unchanged = swapped.outcome == WholeFile::Outcome::Complete && swapped.bytes == expected;
        if (previous.isEmpty()) {
            previous = written;
            previousSize = swapped.bytes.size();
        }
        if (unchanged || swapped.outcome != WholeFile::Outcome::Complete) {
            if (written != previous)
                ::unlink(QFile::encodeName(written).constData());
            // Something that cannot be merged stays where the user can get it back.
            previousMustStay = previousMustStay || swapped.outcome != WholeFile::Outcome::Complete;
            return finish();
        }
        if (round == mergeRounds) {
            // A program that writes without pause: its last lines stay in the file it had, which
            // goes where the user can get it back.
            if (written != previous) {
                ::unlink(QFile::encodeName(previous).constData());
                previous = written;
                previousSize = swapped.bytes.size();
            }
            qCWarning(lcNotes).noquote() << tr("%1 wird fortlaufend von einem anderen Programm geändert; "
                                               "dessen letzte Fassung wird beiseitegelegt.")
                                                .arg(native(target));
            previousMustStay = true;
            return finish();
        }
        qCInfo(lcNotes).noquote() << tr("%1 wurde beim Speichern von einem anderen Programm geändert; die "
                                        "Notizen werden noch einmal zusammengeführt.")
                                         .arg(native(target));
        const QByteArray merged = mergeAgain(expected, bytes, swapped.bytes);
        if (written != previous) {
            // What the other program wrote into our previous content is in the merge now.
            ::unlink(QFile::encodeName(written).constData());
        }
        expected = bytes;
        bytes = merged;
    }
}

#else

Outcome replace(const QString &path, const Plan &plan, std::optional<Previous> previousRule)
{
    const WholeFile now = WholeFile::read(path, sizeLimit);
    if (now.outcome == WholeFile::Outcome::Refused)
        return Outcome::failed(
            tr("die Datei %1 lässt sich nicht mehr vollständig lesen (%2)").arg(native(path), now.reason));
    std::optional<QByteArray> expected;
    if (now.outcome == WholeFile::Outcome::Complete)
        expected = now.bytes;
    const std::optional<QByteArray> bytes = plan(expected);
    if (!bytes)
        return Outcome::done();
    if (bytes->size() > sizeLimit)
        return Outcome::failed(tooLargeReason());
    const bool shorter = expected && bytes->size() < expected->size();
    return writeReplacing(path, *bytes, previousRule.value_or(shorter ? Previous::PutAside : Previous::Drop));
}

#endif

} // namespace

QString path()
{
    return StoreLocation::notesFile();
}

QString sizeLimitText()
{
    return tr("%1 MiB").arg(sizeLimit / (qint64{1024} * 1024));
}

QString tooLargeReason()
{
    return tr("die Notizen wären größer als %1, und eine so große Datei liest Parlanto beim nächsten "
              "Start nicht; kürzen Sie die Liste")
        .arg(sizeLimitText());
}

Content decode(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Mark)) {
        if (const std::optional<QString> text = exactUtf8(QByteArrayView(bytes).sliced(utf8Mark.size())))
            return {*text, Form::Utf8};
    } else if (!Windows1252::isAscii(bytes)) {
        if (const std::optional<QString> text = exactUtf8(bytes))
            return {*text, Form::PlainUtf8};
    }
    QString text(bytes.size(), Qt::Uninitialized);
    HugePages::advise(text.data(), text.size() * qsizetype(sizeof(QChar)));
    Windows1252::decode(bytes, text.data());
    return {text, Form::CodePage};
}

QByteArray encode(const QString &text, Form preferred)
{
    const auto inCodePage = [&]() -> std::optional<QByteArray> {
        std::optional<QByteArray> bytes = Windows1252::encode(text);
        // A text that begins with the three characters of the mark, or that reads as UTF-8, may
        // read back as something else.
        if (bytes && decode(*bytes).text != text)
            return std::nullopt;
        return bytes;
    };
    const auto exact = [&](const QByteArray &bytes) -> std::optional<QByteArray> {
        // Exact unless the text holds a lone surrogate, which UTF-8 cannot carry.
        if (decode(bytes).text == text)
            return bytes;
        return std::nullopt;
    };
    const auto marked = [&] { return utf8Mark + text.toUtf8(); };
    if (preferred == Form::PlainUtf8) {
        if (const std::optional<QByteArray> bytes = exact(text.toUtf8()))
            return *bytes;
    }
    if (preferred != Form::CodePage) {
        if (const std::optional<QByteArray> bytes = exact(marked()))
            return *bytes;
    }
    if (const std::optional<QByteArray> bytes = inCodePage())
        return *bytes;
    return marked();
}

Outcome write(const QString &path, const QByteArray &bytes, Previous previous)
{
    if (path.isEmpty())
        return noFolder();
    return replace(
        path, [&](const std::optional<QByteArray> &) { return bytes; }, previous);
}

Outcome update(const QString &path, const Plan &plan)
{
    if (path.isEmpty())
        return noFolder();
    return replace(path, plan, std::nullopt);
}

Outcome remove(const QString &path, Previous previous)
{
    if (previous == Previous::PutAside)
        return putAside(path);
    QFile file(path);
    if (path.isEmpty() || file.remove() || !QFileInfo::exists(path))
        return Outcome::done();
    return Outcome::failed(tr("%1 lässt sich nicht entfernen: %2").arg(native(path), file.errorString()));
}

QString backupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

Outcome putAside(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        return Outcome::done();
    if (info.isSymLink()) {
        // The notes end here; the file the link points to is not ours to remove.
        QFile link(path);
        if (link.remove())
            return Outcome::done();
        return Outcome::failed(tr("%1 lässt sich nicht entfernen: %2").arg(native(path), link.errorString()));
    }
    if (!info.isFile())
        return Outcome::failed(tr("%1 ist keine gewöhnliche Datei").arg(native(path)));
    return keepAside(path, path);
}

} // namespace NotesFile
