// Preloaded into a child process (LD_PRELOAD) by the tests of read errors: reads of the one file
// named by PARLANTO_FAIL_READ_PATH deliver its first PARLANTO_FAIL_READ_AFTER bytes and then fail
// with EIO, as a failing disk does. Every other file reads as usual.

#include "PreloadedPath.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The bytes that may still be read from fd at offset, or -1 when fd is not the failing file.
long long allowance(int fd, off_t offset)
{
    const char *after = std::getenv("PARLANTO_FAIL_READ_AFTER");
    if (!after || !isPreloadedPath(fd, "PARLANTO_FAIL_READ_PATH"))
        return -1;
    const long long limit = std::atoll(after);
    return offset >= limit ? 0 : limit - offset;
}

// Cuts a read at the limit; false (with errno EIO) when nothing may be read any more.
bool limitRead(int fd, off_t offset, size_t &count)
{
    const long long left = allowance(fd, offset);
    if (left < 0 || count == 0)
        return true;
    if (left == 0) {
        errno = EIO;
        return false;
    }
    if (static_cast<unsigned long long>(left) < count)
        count = static_cast<size_t>(left);
    return true;
}

} // namespace

extern "C" {

ssize_t read(int fd, void *buffer, size_t count)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    if (!limitRead(fd, lseek(fd, 0, SEEK_CUR), count))
        return -1;
    return real(fd, buffer, count);
}

ssize_t __read_chk(int fd, void *buffer, size_t count, size_t)
{
    return read(fd, buffer, count);
}

ssize_t pread64(int fd, void *buffer, size_t count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t, off_t)>("pread64");
    if (!limitRead(fd, offset, count))
        return -1;
    return real(fd, buffer, count, offset);
}

ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    return pread64(fd, buffer, count, offset);
}

ssize_t readv(int fd, const struct iovec *vectors, int vectorCount)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int)>("readv");
    if (allowance(fd, lseek(fd, 0, SEEK_CUR)) >= 0) {
        // Spread over the buffers one read at a time, so the limit holds.
        ssize_t total = 0;
        for (int i = 0; i < vectorCount; ++i) {
            const ssize_t n = read(fd, vectors[i].iov_base, vectors[i].iov_len);
            if (n < 0)
                return total > 0 ? total : -1;
            total += n;
            if (size_t(n) < vectors[i].iov_len)
                break;
        }
        return total;
    }
    return real(fd, vectors, vectorCount);
}

} // extern "C"
