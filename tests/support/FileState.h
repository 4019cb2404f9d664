#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// A file's bytes and which file it is, to tell whether a program left it alone: a file written
// anew, even with the same bytes, has another time and (where there are inodes) another inode.
struct FileState {
    QByteArray bytes;
    QDateTime modified;
    quint64 inode = 0;

    explicit FileState(const QString &path)
        : modified(QFileInfo(path).lastModified())
    {
        QFile file(path);
        bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
#ifdef Q_OS_UNIX
        struct stat info = {};
        if (::stat(QFile::encodeName(path).constData(), &info) == 0)
            inode = info.st_ino;
#endif
    }
    bool operator==(const FileState &other) const
    {
        return bytes == other.bytes && modified == other.modified && inode == other.inode;
    }
    bool operator!=(const FileState &other) const
    {
        return !(*this == other);
    }
};
