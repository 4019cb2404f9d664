#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>
#include <memory>

// A bare X server of the test's own (Xvfb picks a free display), for what needs real input, real
// window-manager actions or a real clipboard owner; with startWindowManager() also openbox, which
// closes the active window on Alt+F4 as desktops do.
class XServer {
public:
    // screen: the screen's width, height and depth as Xvfb takes them.
    explicit XServer(const QString &screen = QStringLiteral("1024x768x24"))
        : m_screen(screen)
    {
        startServer();
    }
    ~XServer() { stop(); }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    QString display() const { return m_display; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        return env;
    }

    // Starts openbox on the display; false when it is missing or does not come up. Another
    // test's X server that ends or starts at the same moment can take the display from under this
    // one, and openbox then finds no display: a fresh server is tried then, so the display may
    // change.
    bool startWindowManager()
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0) {
                stop();
                startServer();
            }
            if (!m_display.isEmpty() && tryWindowManager())
                return true;
        }
        return false;
    }

    // Runs an X tool (xdotool, xclip) on this display; its output, or "<failed>". The bound is
    // generous because "search --sync" waits for the window, which a sanitizer build on a busy
    // machine may take many seconds to show; a tool that waits for a program's window stops
    // waiting as soon as programEnded says the program is gone.
    QString run(const QString &tool, const QStringList &arguments,
        const std::function<bool()> &programEnded = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(tool, arguments);
        QElapsedTimer timer;
        timer.start();
        while (!process.waitForFinished(50)) {
            if (process.state() == QProcess::NotRunning || timer.elapsed() > 60000
                || (programEnded && programEnded())) {
                process.kill();
                process.waitForFinished(5000);
                return QStringLiteral("<failed>");
            }
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

private:
    // Xvfb on a free display, which it names on its standard output once it takes connections.
    void startServer()
    {
        m_process.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), m_screen});
        if (!m_process.waitForStarted(5000))
            return;
        QByteArray number;
        QElapsedTimer timer;
        timer.start();
        while (!number.endsWith('\n') && timer.elapsed() < 15000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            number += m_process.readAllStandardOutput();
        }
        if (number.endsWith('\n'))
            m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    bool tryWindowManager()
    {
        m_windowManager = std::make_unique<QProcess>();
        m_windowManager->setProcessEnvironment(environment());
        m_windowManager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_windowManager->waitForStarted(5000))
            return false;
        // Up once it has set the root window's supporting-window property.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000 && m_windowManager->state() == QProcess::Running) {
            if (run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QStringLiteral("window id")))
                return true;
            m_windowManager->waitForFinished(100);
        }
        return false;
    }

    void stop()
    {
        for (QProcess *process : {m_windowManager.get(), &m_process}) {
            if (!process || process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
        m_windowManager.reset();
        m_display.clear();
    }

    QString m_screen;
    QProcess m_process;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
};
