/*
 * Reads a file in one piece and reports it as complete, missing or refused, with a translated
 * reason. read() sends a non-empty path to the POSIX reader on Unix and to the Qt reader
 * elsewhere. Both check the file's kind and size first, then read into a buffer one byte larger
 * than that size. They accept only a read whose byte count equals the size found before reading.
 */
#include "WholeFile.h"

#include "HugePages.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

WholeFile refused(const QString &reason)
{
    return {WholeFile::Outcome::Refused, {}, reason};
}

QString tooLarge(qint64 limit)
{
    constexpr qint64 mebibyte = qint64{1024} * 1024;
    // A limit of 2 MiB is shown as "2 MiB"; 1572864 bytes do not divide into whole MiB and are
    // shown as 1536 KiB.
    if (limit % mebibyte == 0)
        return WholeFile::tr("die Datei ist größer als %1 MiB").arg(limit / mebibyte);
    return WholeFile::tr("die Datei ist größer als %1 KiB").arg(limit / 1024);
}

QString incomplete(qint64 got, qint64 size)
{
    return WholeFile::tr("nur %1 von %2 Bytes gelesen").arg(got).arg(size);
}

QString readError(qint64 got, qint64 size, const QString &error)
{
    return WholeFile::tr("Lesefehler nach %1 von %2 Bytes: %3").arg(got).arg(size).arg(error);
}

QString notRegular()
{
    return WholeFile::tr("es ist keine gewöhnliche Datei");
}

// Through Qt alone, where there is no POSIX open().
[[maybe_unused]] WholeFile readPortable(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    // A path that does not exist gives the default object, which is Outcome::Missing.
    if (!info.exists())
        return {};
    if (!info.isFile())
        return refused(notRegular());
    if (info.size() > limit)
        return refused(tooLarge(limit));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refused(WholeFile::tr("sie lässt sich nicht öffnen: %1").arg(file.errorString()));
    const qint64 size = file.size();
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qint64 got = 0;
    // The loop stops at the end of the file. A file that grew since the size check fills the spare
    // byte, so got exceeds size and the read is refused.
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return refused(readError(got, size, file.errorString()));
        if (n == 0)
            break;
        got += n;
    }
    if (got != size)
        return refused(incomplete(got, size));
    bytes.truncate(got);
    return {WholeFile::Outcome::Complete, bytes, {}};
}

#ifdef Q_OS_UNIX

// Closes the descriptor on every return path of readPosix; a negative value from a failed open is
// left alone.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

WholeFile readPosix(const QString &path, qint64 limit)
{
    // Not blocking: opening a FIFO must not wait for a writer.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0) {
        const int error = errno;
        // ENOTDIR also counts as missing, because a path that runs through something other than a
        // folder names no file.
        if (error == ENOENT || error == ENOTDIR)
            return {};
        return refused(WholeFile::tr("sie lässt sich nicht öffnen: %1").arg(WholeFile::systemError(error)));
    }
    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0)
        return refused(WholeFile::tr("sie lässt sich nicht öffnen: %1").arg(WholeFile::systemError(errno)));
    if (!S_ISREG(status.st_mode))
        return refused(notRegular());
    // The size comes from the open descriptor, so it describes the very file that is read even if
    // the path is replaced meanwhile.
    const qint64 size = status.st_size;
    if (size > limit)
        return refused(tooLarge(limit));

    // One byte more than the file holds shows a file that grows while it is read.
    QByteArray bytes(size + 1, Qt::Uninitialized);
    HugePages::advise(bytes.data(), bytes.size());
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, size_t(bytes.size() - got));
        // A read interrupted by a signal is retried instead of being reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refused(readError(got, size, WholeFile::systemError(errno)));
        if (n == 0)
            break;
        got += n;
    }
    if (got != size)
        return refused(incomplete(got, size));
    bytes.truncate(got);
    return {WholeFile::Outcome::Complete, bytes, {}};
}

#endif

} // namespace

QString WholeFile::systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

WholeFile WholeFile::read(const QString &path, qint64 limit)
{
    // An empty path, which StoreLocation gives when there is no place, counts as missing.
    if (path.isEmpty())
        return {};
#ifdef Q_OS_UNIX
    return readPosix(path, limit);
#else
    return readPortable(path, limit);
#endif
}
