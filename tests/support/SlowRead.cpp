// Preloaded into a child process (LD_PRELOAD) by the tests that need a slow start-up: every read of
// the one file named by PARLANTO_SLOW_READ_PATH first waits PARLANTO_SLOW_READ_MS milliseconds, as a
// sleeping network drive does. The wait goes on through signals that interrupt it, and the first
// one writes "slow read" to standard error, so the test knows the program is inside it.

#include "PreloadedPath.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void waitIfSlow(int fd)
{
    const char *millis = std::getenv("PARLANTO_SLOW_READ_MS");
    if (!millis || !isPreloadedPath(fd, "PARLANTO_SLOW_READ_PATH"))
        return;
    static bool announced = false;
    if (!announced) {
        announced = true;
        static const char line[] = "slow read\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    }
    const int savedErrno = errno;
    const long long ms = std::atoll(millis);
    timespec left = {time_t(ms / 1000), long(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) { }
    errno = savedErrno;
}

} // namespace

extern "C" {

ssize_t read(int fd, void *buffer, size_t count)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    waitIfSlow(fd);
    return real(fd, buffer, count);
}

ssize_t __read_chk(int fd, void *buffer, size_t count, size_t)
{
    return read(fd, buffer, count);
}

ssize_t pread64(int fd, void *buffer, size_t count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t, off_t)>("pread64");
    waitIfSlow(fd);
    return real(fd, buffer, count, offset);
}

ssize_t pread(int fd, void *buffer, size_t count, off_t offset)
{
    return pread64(fd, buffer, count, offset);
}

ssize_t readv(int fd, const struct iovec *vectors, int vectorCount)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int)>("readv");
    waitIfSlow(fd);
    return real(fd, vectors, vectorCount);
}

} // extern "C"
