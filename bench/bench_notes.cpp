// Start-up with the largest notes file Parlanto accepts (NotesFile::sizeLimit), offscreen: process
// start to the window's first frame and peak memory after it, beside a start without notes, in
// the same run and alternating. Two forms of file: lines of 80 characters, and one single line.
//
//   bench_notes [bytes [runs]]     runs everything (files of that size instead of the limit)
//   bench_notes child              one start-up on the folders in XDG_*, prints "frame" and "hwm"

#include "ProcessFigures.h"
#include "app/Application.h"
#include "store/NotesFile.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using ProcessFigures::microsSinceEpoch;
using ProcessFigures::peakMemoryKb;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    MainWindow window(makeVbDialogs());
    window.show();
    // Once the first frame is painted and flushed.
    QTimer::singleShot(0, &window, [] {
        std::printf("frame %lld\nhwm %ld\n", static_cast<long long>(microsSinceEpoch()), peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

struct StartUp {
    double millis = 0;
    double peakMb = 0;
};

StartUp startChild(const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("parlanto.*=false"));
    QProcess child;
    child.setProcessEnvironment(environment);
    const qint64 started = microsSinceEpoch();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("child")});
    child.waitForFinished(300000);
    StartUp result;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("frame "))
            result.millis = double(line.mid(6).toLongLong() - started) / 1000.0;
        else if (line.startsWith("hwm "))
            result.peakMb = double(line.mid(4).toLong()) / 1024.0;
    }
    return result;
}

QByteArray notes(qint64 size, bool oneLine)
{
    QByteArray bytes;
    bytes.reserve(size);
    const QByteArray line
        = QByteArray("MsgBox \"Zeile\", vbYesNo + vbQuestion, \"Titel\" ' ").leftJustified(78, 'x') + "\r\n";
    while (bytes.size() < size)
        bytes += oneLine ? QByteArray(line).replace("\r\n", "  ") : line;
    bytes.truncate(size);
    return bytes;
}

int runParent(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const qint64 size = argc > 1 ? QByteArray(argv[1]).toLongLong() : NotesFile::sizeLimit;

    struct Case {
        const char *name;
        QTemporaryDir folder;
        std::vector<double> millis, peakMb;
    };
    Case cases[] = {{"no notes file", {}, {}, {}}, {"lines of 80 characters", {}, {}, {}},
        {"one single line", {}, {}, {}}};
    for (Case &c : cases) {
        QDir(c.folder.path()).mkpath(QStringLiteral("config"));
        QDir(c.folder.path()).mkpath(QStringLiteral("data"));
    }
    for (int i = 1; i < 3; ++i) {
        QFile file(cases[i].folder.filePath(QStringLiteral("data/Parlanto.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(notes(size, i == 2)) != size)
            return 1;
    }

    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    startChild(cases[0].folder.path()); // warm the program's files in the cache
    for (int run = 0; run < runs; ++run) {
        for (Case &c : cases) {
            const StartUp s = startChild(c.folder.path());
            c.millis.push_back(s.millis);
            c.peakMb.push_back(s.peakMb);
        }
    }
    std::printf("Start-up with a notes file of %lld bytes (limit %lld), median of %d alternating runs:\n",
        static_cast<long long>(size), static_cast<long long>(NotesFile::sizeLimit), runs);
    const double baseMillis = median(cases[0].millis);
    const double baseMb = median(cases[0].peakMb);
    for (const Case &c : cases) {
        std::printf("    %-24s first frame %8.1f ms (+%8.1f ms), peak %7.1f MB (+%6.1f MB)\n", c.name,
            median(c.millis), median(c.millis) - baseMillis, median(c.peakMb), median(c.peakMb) - baseMb);
    }
    std::printf("    target: at most +1000 ms and +200 MB\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "child")
        return runChild(argc, argv);
    return runParent(argc, argv);
}
