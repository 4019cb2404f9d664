// Preloaded (LD_PRELOAD) by the tests of a file that another program changes while it is being
// replaced: every rename onto the one path named by PARLANTO_SLOW_RENAME_PATH first creates the file
// <that path>.renaming, to tell the other program that now is the moment, and then waits
// PARLANTO_SLOW_RENAME_MS milliseconds, as a slow network drive does. The path is read at every
// call, so a test may set it as it goes.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void waitIfSlow(const char *to)
{
    const char *path = std::getenv("PARLANTO_SLOW_RENAME_PATH");
    const char *millis = std::getenv("PARLANTO_SLOW_RENAME_MS");
    if (!path || !millis || !to || std::strcmp(path, to) != 0)
        return;
    const int savedErrno = errno;
    const std::string marker = std::string(path) + ".renaming";
    const int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        close(fd);
    const long long ms = std::atoll(millis);
    timespec left = {time_t(ms / 1000), long(ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) { }
    errno = savedErrno;
}

} // namespace

extern "C" {

int rename(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    waitIfSlow(to);
    return real(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    waitIfSlow(to);
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    waitIfSlow(to);
    return real(fromFolder, from, toFolder, to, flags);
}

} // extern "C"
