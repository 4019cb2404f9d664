// Notes files of 512 KiB, 4 MiB and the largest Parlanto accepts (NotesFile::sizeLimit), offscreen,
// in two forms: lines of 80 characters, and one single line. For each: process start to the
// window's first frame and peak memory after it, beside a start without notes, in the same run and
// alternating; then the longest wait in the notes list: its tab shown the first time, PgDn and
// Ctrl+End, and a character typed in the middle of the text and at its end (each until painted).
//
//   bench_notes [bytes [runs]]     runs everything (files of that size only)
//   bench_notes child              one start-up on the folders in XDG_*, prints "frame" and "hwm"
//   bench_notes view               one start-up, then the waits in the list ("show", "pgdn", ...)

#include "ProcessFigures.h"
#include "app/Application.h"
#include "store/NotesFile.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using ProcessFigures::microsSinceEpoch;
using ProcessFigures::peakMemoryKb;

// Measures start-up and list responsiveness by running this same executable again as child
// processes. Each child gets a temporary folder through XDG_CONFIG_HOME and XDG_DATA_HOME, with or
// without a notes file, and prints lines of "name value" that runChildProcess gathers into a map.
// Start time is the child's frame timestamp minus the parent's, both on the shared epoch clock.
// runParent interleaves the three cases in each run and reports medians, with start figures given
// as differences from the case without notes. median sorts a copy and takes the upper middle
// value, so of four values it returns the one at index 2.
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
        // The timestamp is on the system clock, so the parent, which noted its own start in
        // another process, can subtract it; peak memory is VmHWM in kB, or -1 when /proc cannot be
        // read.
        std::printf("frame %lld\nhwm %ld\n", static_cast<long long>(microsSinceEpoch()), peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

// Milliseconds that an action takes until the list is painted again.
template <typename Action> double paintedAfter(QPlainTextEdit *list, Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    // processEvents lets the work queued by the action run first, and repaint() then paints the
    // viewport synchronously, so the time includes the paint itself.
    QCoreApplication::processEvents();
    list->viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

void press(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
{
    // Both events are delivered synchronously with sendEvent, bypassing the window system; text is
    // what gets inserted for a printable key.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(to, &up);
}

int runView(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    MainWindow window(makeVbDialogs());
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab"));
        auto *list = window.findChild<QPlainTextEdit *>(QStringLiteral("Liste_Lager"));
        // The first switch of SSTab to the page holding Liste_Lager, which includes laying out and
        // painting the whole notes text.
        const double show = paintedAfter(list, [&] { tabs->setCurrentWidget(list->parentWidget()); });
        list->setFocus();
        double pgdn = 0;
        // Twenty pages, keeping only the slowest, since the figure reported is the longest wait.
        for (int i = 0; i < 20; ++i)
            pgdn = std::max(pgdn, paintedAfter(list, [&] { press(list, Qt::Key_PageDown); }));
        const double end = paintedAfter(list, [&] { press(list, Qt::Key_End, Qt::ControlModifier); });
        double typed
            = paintedAfter(list, [&] { press(list, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); });
        // After the first keystroke at the end, the caret moves to half the character count; with
        // 1,000,001 characters that is position 500,000. typed keeps the maximum of all eleven
        // keystrokes.
        QTextCursor middle = list->textCursor();
        middle.setPosition(list->document()->characterCount() / 2);
        list->setTextCursor(middle);
        for (int i = 0; i < 10; ++i)
            typed = std::max(typed,
                paintedAfter(list, [&] { press(list, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); }));
        std::printf(
            "show %.1f\npgdn %.1f\nend %.1f\ntyped %.1f\nhwm %ld\n", show, pgdn, end, typed, peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

struct StartUp {
    double millis = 0;
    double peakMb = 0;
};

std::map<QByteArray, double> runChildProcess(const QString &folder, const char *mode, qint64 *started)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child reads its configuration and notes from these subfolders of folder; parlanto
    // logging categories are switched off.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("parlanto.*=false"));
    QProcess child;
    child.setProcessEnvironment(environment);
    *started = microsSinceEpoch();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    child.waitForFinished(300000);
    std::map<QByteArray, double> figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        // Lines with no blank, or with one at position 0, are skipped. A frame time of about
        // 1.7e15 µs still fits exactly in a double, whose integers are exact up to 2^53.
        if (blank > 0)
            figures[line.left(blank)] = line.mid(blank + 1).toDouble();
    }
    return figures;
}

StartUp startChild(const QString &folder)
{
    qint64 started = 0;
    const std::map<QByteArray, double> figures = runChildProcess(folder, "child", &started);
    StartUp result;
    // A figure the child did not print leaves 0. For example, a start at 1,000,000 µs and a frame
    // at 1,350,000 µs gives 350 ms.
    if (figures.count("frame"))
        result.millis = (figures.at("frame") - double(started)) / 1000.0;
    if (figures.count("hwm"))
        result.peakMb = figures.at("hwm") / 1024.0;
    return result;
}

QByteArray notes(qint64 size, bool oneLine)
{
    QByteArray bytes;
    bytes.reserve(size);
    // The line is padded to 78 bytes plus CRLF, so 80 bytes. The one-line form swaps CRLF for two
    // spaces, keeping the length, and the final truncate cuts exactly to size: 524288 bytes is
    // 6553 whole lines and a partial one.
    const QByteArray line
        = QByteArray("MsgBox \"Zeile\", vbYesNo + vbQuestion, \"Titel\" ' ").leftJustified(78, 'x') + "\r\n";
    while (bytes.size() < size)
        bytes += oneLine ? QByteArray(line).replace("\r\n", "  ") : line;
    bytes.truncate(size);
    return bytes;
}

QByteArray sizeName(qint64 size)
{
    constexpr qint64 mebibyte = qint64{1024} * 1024;
    // 4 MiB divides evenly and prints as "4 MiB"; 524288 does not, so it prints as "512 KiB".
    return size % mebibyte == 0 ? QByteArray::number(size / mebibyte) + " MiB"
                                : QByteArray::number(double(size) / 1024, 'f', 0) + " KiB";
}

int runParent(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    std::vector<qint64> sizes{qint64{512} * 1024, qint64{4} * 1024 * 1024, NotesFile::sizeLimit};
    if (argc > 1)
        sizes = {QByteArray(argv[1]).toLongLong()};
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;

    struct Case {
        const char *name;
        QTemporaryDir folder;
        std::vector<double> millis, peakMb;
        std::map<QByteArray, std::vector<double>> waits;
    };
    std::printf(
        "Notes files, limit %lld bytes; medians of %d alternating runs (waits: the longest of each run)\n",
        static_cast<long long>(NotesFile::sizeLimit), runs);
    std::printf("%-10s %-24s %12s %10s %10s %10s %10s %10s %10s\n", "size", "form", "first frame", "peak",
        "tab shown", "PgDn", "Ctrl+End", "typed", "peak");
    for (const qint64 size : sizes) {
        // Only cases 1 and 2 get a notes file; each QTemporaryDir is removed when this size's
        // iteration ends.
        Case cases[] = {{"no notes file", {}, {}, {}, {}}, {"lines of 80 characters", {}, {}, {}, {}},
            {"one single line", {}, {}, {}, {}}};
        for (Case &c : cases) {
            QDir(c.folder.path()).mkpath(QStringLiteral("config"));
            QDir(c.folder.path()).mkpath(QStringLiteral("data"));
        }
        for (int i = 1; i < 3; ++i) {
            QFile file(cases[i].folder.filePath(QStringLiteral("data/Parlanto.txt")));
            // Case 2 gets the one-line form. A failed open or a short write ends the whole
            // benchmark with 1.
            if (!file.open(QIODevice::WriteOnly) || file.write(notes(size, i == 2)) != size)
                return 1;
        }
        // Its figures are discarded.
        startChild(cases[0].folder.path()); // warm the program's files in the cache
        for (int run = 0; run < runs; ++run) {
            // All three cases start one after another within each run, so drift across the run
            // falls on every case alike.
            for (Case &c : cases) {
                const StartUp s = startChild(c.folder.path());
                c.millis.push_back(s.millis);
                c.peakMb.push_back(s.peakMb);
            }
            for (Case &c : cases) {
                qint64 started = 0;
                // The view child's own "hwm" lands here too and fills the last peak column.
                for (const auto &[name, value] : runChildProcess(c.folder.path(), "view", &started))
                    c.waits[name].push_back(value);
            }
        }
        const double baseMillis = median(cases[0].millis);
        const double baseMb = median(cases[0].peakMb);
        for (const Case &c : cases) {
            // A name with no figures reports 0.0.
            const auto wait
                = [&c](const char *name) { return c.waits.count(name) ? median(c.waits.at(name)) : 0.0; };
            std::printf("%-10s %-24s %+9.1f ms %+7.1f MB %7.1f ms %7.1f ms %7.1f ms %7.1f ms %7.1f MB\n",
                sizeName(size).constData(), c.name, median(c.millis) - (&c == &cases[0] ? 0.0 : baseMillis),
                median(c.peakMb) - (&c == &cases[0] ? 0.0 : baseMb), wait("show"), wait("pgdn"), wait("end"),
                wait("typed"), wait("hwm") / 1024.0);
        }
    }
    std::printf("first frame and peak: beside the start without notes (whose own figures that row gives)\n");
    std::printf("target: at most +200 ms at start and no wait over 200 ms; at most +200 MB\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Only "child" and "view" run the window in this process; any other first argument goes to
    // runParent, which reads it as a size.
    if (argc > 1 && QByteArray(argv[1]) == "child")
        return runChild(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "view")
        return runView(argc, argv);
    return runParent(argc, argv);
}
