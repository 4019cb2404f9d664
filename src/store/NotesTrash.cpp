/*
 * Moves a notes file into the trash or to its backup place. On Unix other than macOS, trashFor()
 * picks the trash by the disk the file lies on, and ownFolder() checks every folder used. move()
 * then writes the .trashinfo with writeNew() before it renames the file into files/, so the info
 * file always exists first. On other systems QFile::moveToTrash does the work. keepAsBackup()
 * instead renames the file to the backup place and drops an earlier backup.
 */
#include "NotesTrash.h"

#include "StoreLocation.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace NotesTrash {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("NotesTrash", text);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString systemError(int error)
{
    return WholeFile::systemError(error);
}

// A folder of the trash, made when missing: it must be a folder of the user's own, not a link;
// with `closed`, also closed to everyone else (mode 700). Empty when it is fit, else why not.
QString ownFolder(const QString &path, bool closed)
{
    // mkdir failing with EEXIST means the folder is already there. That is accepted, and the
    // checks below decide whether the existing entry can be used.
    if (::mkdir(encoded(path).constData(), 0700) != 0 && errno != EEXIST)
        return tr("%1 lässt sich nicht anlegen: %2").arg(native(path), systemError(errno));
    struct stat status = {};
    // lstat, not stat, so a link to a folder is seen as a link and refused, not followed.
    if (::lstat(encoded(path).constData(), &status) != 0)
        return tr("%1: %2").arg(native(path), systemError(errno));
    if (S_ISLNK(status.st_mode))
        return tr("%1 ist eine Verknüpfung").arg(native(path));
    if (!S_ISDIR(status.st_mode))
        return tr("%1 ist kein Ordner").arg(native(path));
    if (status.st_uid != ::geteuid())
        return tr("%1 gehört einem anderen Benutzer").arg(native(path));
    // Only the permission bits count. 0700 passes, while 0750 or 0711 fail. With `closed` false,
    // any mode passes.
    if (closed && (status.st_mode & 0777) != 0700)
        return tr("%1 ist nicht nur für Sie zugänglich").arg(native(path));
    return QString();
}

// The top folder of the disk that holds the folder.
QString topOfDisk(const QString &folder, dev_t device)
{
    QString top = QDir::cleanPath(folder);
    // Climbs one parent at a time while the parent is on the same device, so the last folder found
    // is the top of that disk. For example, /media/usb/notes with /media on another device gives
    // /media/usb. The climb ends at "/" in any case.
    while (top != u'/') {
        // For a cleaned path, QFileInfo::path() is its parent, and "/" for a folder directly below
        // the root.
        const QString parent = QFileInfo(top).path();
        struct stat status = {};
        if (::stat(encoded(parent).constData(), &status) != 0 || status.st_dev != device)
            break;
        top = parent;
    }
    return top;
}

struct Place {
    QString trash; // empty when there is none
    QString reason; // why not
};

Place trashFor(const QString &file)
{
    struct stat fileStatus = {};
    // The device of the file itself decides the trash. With lstat, a link counts by the disk it
    // lies on, not by its target's.
    if (::lstat(encoded(file).constData(), &fileStatus) != 0)
        return {{}, systemError(errno)};
    const QString dataFolder = StoreLocation::dataFolder();
    if (dataFolder.isEmpty())
        return {{}, tr("es ist kein Ordner für den Papierkorb bekannt")};
    const QString home = dataFolder + QStringLiteral("/Trash");
    // Made so that the stat below can succeed on a first run. Its result is not checked: a failed
    // stat only leads to the other-disk branch.
    QDir().mkpath(dataFolder);
    struct stat dataStatus = {};
    if (::stat(encoded(dataFolder).constData(), &dataStatus) == 0 && dataStatus.st_dev == fileStatus.st_dev) {
        if (const QString why = ownFolder(home, false); !why.isEmpty())
            return {{}, why};
        return {home, {}};
    }
    // Another disk: the user's own trash at its top.
    const QString top = topOfDisk(QFileInfo(file).absolutePath(), fileStatus.st_dev);
    // At the root the prefix is left out, so the path becomes /.Trash-<uid> rather than
    // //.Trash-<uid>.
    const QString trash = (top == u'/' ? QString() : top) + QStringLiteral("/.Trash-%1").arg(::geteuid());
    if (const QString why = ownFolder(trash, true); !why.isEmpty())
        return {{}, why};
    return {trash, {}};
}

// Writes the whole text into a new file; empty when it is completely on the disk, else why not.
QString writeNew(const QString &path, const QByteArray &text, bool &taken)
{
    taken = false;
    // With O_EXCL an existing name makes open fail with EEXIST, which sets `taken` so move() tries
    // the next name. O_NOFOLLOW refuses a link in that place. The file is created with mode 0600.
    const int fd
        = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        taken = errno == EEXIST;
        return systemError(errno);
    }
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        // An interrupted write is retried. A result of zero or an error ends the loop with `done`
        // short.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // A short write that left errno at 0 (write returned 0) is reported as a full disk.
    const int writeError = done < text.size() ? (errno ? errno : ENOSPC) : 0;
    const bool synced = writeError == 0 && ::fsync(fd) == 0;
    // errno is kept before close() can overwrite it.
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (writeError != 0 || !synced || !closed) {
        ::unlink(encoded(path).constData());
        return systemError(writeError != 0 ? writeError : !synced ? syncError : errno);
    }
    return QString();
}

#endif

} // namespace

Outcome move(const QString &file, const QString &notesPath)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const Place place = trashFor(file);
    if (place.trash.isEmpty())
        return Outcome::failed(place.reason);
    const QString files = place.trash + QStringLiteral("/files");
    const QString info = place.trash + QStringLiteral("/info");
    for (const QString &folder : {files, info}) {
        if (const QString why = ownFolder(folder, false); !why.isEmpty())
            return Outcome::failed(why);
    }
    const QString absolute = QFileInfo(notesPath).absoluteFilePath();
    // The restore path is notesPath, not `file`. It is percent-encoded except for slashes.
    // DeletionDate is local time cut to 19 characters, YYYY-MM-DDThh:mm:ss, without any zone
    // offset.
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/")
        + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + "\n";
    const QString name = QFileInfo(notesPath).fileName();
    // The names tried are name, name.2, name.3 and so on up to name.999. When all of them are
    // taken, the trash counts as full.
    for (int number = 1; number < 1000; ++number) {
        const QString entry = number == 1 ? name : QStringLiteral("%1.%2").arg(name).arg(number);
        const QString infoFile = info + u'/' + entry + QStringLiteral(".trashinfo");
        const QString inTrash = files + u'/' + entry;
        bool taken = false;
        const QString why = writeNew(infoFile, text, taken);
        if (taken)
            continue;
        if (!why.isEmpty())
            return Outcome::failed(tr("%1 lässt sich nicht schreiben: %2").arg(native(infoFile), why));
        struct stat status = {};
        // lstat also catches a dangling link or a special file under that name.
        if (::lstat(encoded(inTrash).constData(), &status) == 0) {
            ::unlink(encoded(infoFile).constData()); // a file without its .trashinfo is in the way
            continue;
        }
        // A plain rename suffices because trashFor() chose a trash on the file's own disk.
        if (::rename(encoded(file).constData(), encoded(inTrash).constData()) == 0)
            return Outcome::done();
        // errno is kept before the unlink can change it.
        const int error = errno;
        ::unlink(encoded(infoFile).constData());
        return Outcome::failed(
            tr("%1 lässt sich nicht in den Papierkorb legen: %2").arg(native(file), systemError(error)));
    }
    return Outcome::failed(tr("der Papierkorb %1 ist voll").arg(native(place.trash)));
#else
    QString inTrash;
    if (QFile::moveToTrash(file, &inTrash)) {
        if (QFileInfo(inTrash).isAbsolute())
            return Outcome::done();
        // Qt moves the file below the current folder when it finds no trash after all.
        QFile::rename(inTrash, file);
    }
    Q_UNUSED(notesPath);
    return Outcome::failed(tr("es gibt keinen Papierkorb für %1").arg(native(file)));
#endif
}

Outcome keepAsBackup(const QString &file, const QString &backup)
{
    const QFileInfo there(backup);
    // A file or a link in the backup place is replaced. A folder or a special file stops the move
    // before anything is removed.
    if (there.exists() && !there.isFile() && !there.isSymLink())
        return Outcome::failed(
            tr("an der Stelle von %1 steht ein Ordner oder eine besondere Datei").arg(native(backup)));
    // The old backup is removed first because QFile::rename does not overwrite an existing file.
    // The result is not checked: a failure shows up in the rename.
    QFile::remove(backup);
    QFile old(file);
    if (old.rename(backup))
        return Outcome::done();
    return Outcome::failed(tr("%1 lässt sich nicht nach %2 verschieben: %3")
                               .arg(native(file), native(backup), old.errorString()));
}

} // namespace NotesTrash
