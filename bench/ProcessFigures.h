#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>

// What the start benchmarks read off a process: a clock that two processes share, so that a child
// can say when its first frame was drawn, and the peak resident memory so far.
namespace ProcessFigures {

inline qint64 microsSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

inline long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace ProcessFigures
