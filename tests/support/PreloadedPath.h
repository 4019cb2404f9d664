#pragma once

// For the libraries that tests preload into the program (LD_PRELOAD): whether a file descriptor
// is open on the one file that an environment variable names, by its canonical path.

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// The path a file descriptor is open on; false when it cannot be told.
inline bool descriptorPath(int fd, char (&target)[PATH_MAX])
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 0)
        return false;
    target[length] = '\0';
    return true;
}

inline bool isPreloadedPath(int fd, const char *variable)
{
    const char *path = std::getenv(variable);
    char target[PATH_MAX];
    return path && descriptorPath(fd, target) && std::strcmp(target, path) == 0;
}
