// Preloaded (LD_PRELOAD) by the tests of a full disk: every file in the folder named by
// PARLANTO_FULL_DISK_FOLDER takes PARLANTO_FULL_DISK_ROOM bytes at most, as a disk with that much
// room left does: a write that crosses the limit stores what fits and returns that count, the next
// one fails with ENOSPC. The folder is read at every write, so a test may set it as it goes; every
// other file is written as usual.

#include "PreloadedPath.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool inFullFolder(int fd)
{
    const char *folder = std::getenv("PARLANTO_FULL_DISK_FOLDER");
    if (!folder || !*folder)
        return false;
    char target[PATH_MAX];
    if (!descriptorPath(fd, target))
        return false;
    const size_t folderLength = std::strlen(folder);
    return std::strncmp(target, folder, folderLength) == 0 && target[folderLength] == '/';
}

// Cuts a write at the room left; false (with errno ENOSPC) when there is none.
bool limitWrite(int fd, off_t offset, size_t &count)
{
    if (count == 0 || !inFullFolder(fd))
        return true;
    const char *room = std::getenv("PARLANTO_FULL_DISK_ROOM");
    const long long left = (room ? std::atoll(room) : 0) - offset;
    if (left <= 0) {
        errno = ENOSPC;
        return false;
    }
    if (static_cast<unsigned long long>(left) < count)
        count = static_cast<size_t>(left);
    return true;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void *buffer, size_t count)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    if (!limitWrite(fd, lseek(fd, 0, SEEK_CUR), count))
        return -1;
    return real(fd, buffer, count);
}

ssize_t pwrite64(int fd, const void *buffer, size_t count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite64");
    if (!limitWrite(fd, offset, count))
        return -1;
    return real(fd, buffer, count, offset);
}

ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    return pwrite64(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec *vectors, int vectorCount)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int)>("writev");
    if (!inFullFolder(fd))
        return real(fd, vectors, vectorCount);
    ssize_t total = 0;
    for (int i = 0; i < vectorCount; ++i) {
        const ssize_t n = write(fd, vectors[i].iov_base, vectors[i].iov_len);
        if (n < 0)
            return total > 0 ? total : -1;
        total += n;
        if (size_t(n) < vectors[i].iov_len)
            break;
    }
    return total;
}

} // extern "C"
