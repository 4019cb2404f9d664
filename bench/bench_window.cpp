// The main window's own costs, measured on the real window offscreen:
//   (a) one keystroke in the prompt box until both result boxes hold the new code, with a usual
//       prompt and with the longest prompts of characters outside the code page;
//   (b) process start to the window's first frame;
//   (c) peak memory after the first frame;
// (b) and (c) beside a bare QMainWindow holding as many plain widgets, in the same run and
// alternating, because wall-clock figures drift between runs.
//
//   bench_window                 runs everything and prints the figures
//   bench_window keys            only (a)
//   bench_window child real|bare N   one start-up, prints "frame <µs since epoch>" and "hwm <kB>"

#include "ProcessFigures.h"
#include "app/Application.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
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

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// Reports the first frame of a top-level widget: the first paint event starts it, the zero timer
// posted from there runs once the whole window has been painted and flushed.
class FirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::printf("frame %lld\n", static_cast<long long>(microsSinceEpoch()));
                std::printf("hwm %ld\n", peakMemoryKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool real = QByteArray(argv[2]) == "real";
    const int widgetCount = argc > 3 ? QByteArray(argv[3]).toInt() : 150;
    std::unique_ptr<QMainWindow> window;
    if (real) {
        setUpApplication(app); // as the program itself starts
        window = std::make_unique<MainWindow>(makeVbDialogs());
        finishSetUpAfterFirstFrame(app, *window);
    } else {
        window = std::make_unique<QMainWindow>();
        for (const char *menu : {"Extras", "Code", "Internet"})
            window->menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Eintrag"));
        auto *central = new QWidget;
        for (int i = 0; i < widgetCount; ++i) {
            auto *label = new QLabel(QStringLiteral("Feld %1").arg(i), central);
            label->setGeometry((i % 10) * 49, (i / 10) * 30, 48, 28);
        }
        window->setCentralWidget(central);
        window->setFixedSize(498, 530);
    }
    FirstFrame firstFrame;
    window->installEventFilter(&firstFrame);
    window->show();
    return app.exec();
}

struct StartUp {
    double millis = 0;
    long peakKb = 0;
};

StartUp startChild(const QString &mode, int widgetCount, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    const qint64 started = microsSinceEpoch();
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("child"), mode, QString::number(widgetCount)});
    child.waitForFinished(30000);
    StartUp result;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("frame "))
            result.millis = double(line.mid(6).toLongLong() - started) / 1000.0;
        else if (line.startsWith("hwm "))
            result.peakKb = line.mid(4).toLong();
    }
    return result;
}

// One case of (a): the prompt to start from, the form around it and a pair of keystrokes that
// change the prompt and take the change back, with what the code then holds at its end.
struct KeystrokeCase {
    const char *name;
    QString prompt;
    bool completeSelectCase = false;
    int forward = Qt::Key_X; // typed first, then taken back
    QString forwardText;
    int back = Qt::Key_Backspace;
    QString backText;
    int caret = -1; // where the keystrokes go; -1 is the end of the prompt
};

void measureKeystrokes(MainWindow &window, const KeystrokeCase &c)
{
    auto *prompt = window.findChild<QPlainTextEdit *>(QStringLiteral("Text_MSGBOX"));
    auto *result0 = window.findChild<QPlainTextEdit *>(QStringLiteral("txt_Ergebnis(0)"));
    auto *result1 = window.findChild<QPlainTextEdit *>(QStringLiteral("txt_Ergebnis(1)"));
    for (const CheckBox box : {CheckBox::Check_IfThen, CheckBox::Check_Komplett, CheckBox::Check_SelectCase})
        window.setCheck(box, c.completeSelectCase ? 1 : 0);
    window.setText(TextField::Text_MSGBOX, c.prompt);
    prompt->setFocus();
    prompt->moveCursor(QTextCursor::End);
    if (c.caret >= 0) {
        QTextCursor caret = prompt->textCursor();
        caret.setPosition(c.caret);
        prompt->setTextCursor(caret);
    }
    QCoreApplication::processEvents();

    constexpr int keystrokes = 2000;
    std::vector<double> micros, painted;
    micros.reserve(keystrokes);
    painted.reserve(keystrokes);
    bool allWritten = true;
    QString code = result0->toPlainText();
    for (int i = 0; i < keystrokes; ++i) {
        // Every keystroke changes the prompt; each second one takes the change back.
        const bool forward = i % 2 == 0;
        const int key = forward ? c.forward : c.back;
        const QString text = forward ? c.forwardText : c.backText;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        const auto begin = std::chrono::steady_clock::now();
        QApplication::sendEvent(prompt, &press);
        const auto end = std::chrono::steady_clock::now();
        QApplication::sendEvent(prompt, &release);
        micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        // The code is new after every keystroke, in both boxes.
        const QString now = result0->toPlainText();
        allWritten = allWritten && now != code && result1->toPlainText() == now;
        code = now;
        QCoreApplication::processEvents(); // let the window repaint, as between real keystrokes
        painted.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    std::printf("(a) keystroke in Text_MSGBOX until both result boxes hold the code, %d keystrokes,\n"
                "    %s:\n",
        keystrokes, c.name);
    std::printf("    median %.1f us, p99 %.1f us, max %.1f us (target p99 <= 1000 us)%s\n",
        percentile(micros, 0.5), percentile(micros, 0.99), percentile(micros, 1.0),
        allWritten ? "" : "  (WARNING: code not written every time)");
    std::printf("    with the repaint after it: median %.1f us, p99 %.1f us\n", percentile(painted, 0.5),
        percentile(painted, 0.99));
}

void measureKeystrokes(MainWindow &window)
{
    KeystrokeCase usual{"a usual prompt, plain MsgBox",
        QStringLiteral("Wollen Sie die Änderungen an \"\"Bericht 2003\"\" speichern?\r\n"
                       "Nicht gespeicherte Änderungen gehen verloren.\r\nWeiter mit OK."),
        false, Qt::Key_X, QStringLiteral("x"), Qt::Key_Backspace, QStringLiteral("\b")};
    measureKeystrokes(window, usual);
    // The worst the window takes: a full prompt of which every character becomes a ChrW piece,
    // in the complete evaluation as Select Case. The box is full, so the pair takes the last
    // character away and types it again.
    KeystrokeCase worst{"1024 x U+2192 (a ChrW piece each), complete form as Select Case",
        QString(1024, QChar(0x2192)), true, Qt::Key_Backspace, QStringLiteral("\b"), Qt::Key_unknown,
        QString(QChar(0x2192))};
    measureKeystrokes(window, worst);
    // The same behind the first of 1024 different characters: every line of the code after the
    // first piece breaks at another place.
    QString different;
    for (int i = 0; i < 1024; ++i)
        different += QChar(0x0400 + i % 0x100);
    const QString first(different.at(0));
    KeystrokeCase reflowing{"1024 different characters outside Windows-1252, the first taken and typed again",
        different, true, Qt::Key_Backspace, QStringLiteral("\b"), Qt::Key_unknown, first, 1};
    measureKeystrokes(window, reflowing);
}

int runParent(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int widgetCount = 0;
    {
        MainWindow window(makeVbDialogs());
        window.show();
        QCoreApplication::processEvents();
        widgetCount = int(window.findChildren<QWidget *>().size());
        measureKeystrokes(window);
    }
    if (argc > 1 && QByteArray(argv[1]) == "keys")
        return 0;

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    constexpr int runs = 60;
    std::vector<double> realMillis, bareMillis;
    std::vector<double> realKb, bareKb;
    startChild(QStringLiteral("real"), widgetCount, environment); // warm the file cache
    startChild(QStringLiteral("bare"), widgetCount, environment);
    for (int i = 0; i < runs; ++i) {
        const bool realFirst = i % 2 == 0;
        for (int j = 0; j < 2; ++j) {
            const bool real = (j == 0) == realFirst;
            const StartUp s = startChild(
                real ? QStringLiteral("real") : QStringLiteral("bare"), widgetCount, environment);
            (real ? realMillis : bareMillis).push_back(s.millis);
            (real ? realKb : bareKb).push_back(double(s.peakKb));
        }
    }
    const double realStart = percentile(realMillis, 0.5);
    const double bareStart = percentile(bareMillis, 0.5);
    const double realPeak = percentile(realKb, 0.5);
    const double barePeak = percentile(bareKb, 0.5);
    std::printf("(b) process start to first frame, median of %d alternating runs (%d widgets each):\n", runs,
        widgetCount);
    std::printf("    window %.1f ms, bare %.1f ms, ratio %.2f (target <= 1.10)\n", realStart, bareStart,
        realStart / bareStart);
    std::printf("(c) peak memory (VmHWM) after the first frame:\n");
    std::printf("    window %.1f MB, bare %.1f MB, ratio %.2f (target <= 1.10)\n", realPeak / 1024,
        barePeak / 1024, realPeak / barePeak);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "child")
        return runChild(argc, argv);
    return runParent(argc, argv);
}
