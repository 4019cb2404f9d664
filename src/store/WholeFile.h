#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Reads a whole file that a mishap or another program may have turned into something else: only
// a regular file is read (a FIFO, a device, a folder never block or stream endlessly), only up to
// a size limit, and only a read that delivered every byte the file holds counts as complete.
struct WholeFile {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)

public:
    enum class Outcome {
        Complete,
        Missing, // no such file; nothing to lose
        Refused, // there is something, but not all of it could be read
    };

    Outcome outcome = Outcome::Missing;
    QByteArray bytes; // Complete only
    QString reason; // Refused: why, for the user's eyes

    static WholeFile read(const QString &path, qint64 limit);
    // The system's words for an errno value.
    static QString systemError(int error);
};
