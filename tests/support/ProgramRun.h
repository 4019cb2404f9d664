#pragma once

#include "TempHome.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>

// One run of the real program (PARLANTO_BINARY) with an environment of the test's making, headless
// unless the environment names another platform. A run that is still going when the test ends is
// killed.
class ProgramRun {
public:
    explicit ProgramRun(const QProcessEnvironment &environment, const QString &folder = QString())
    {
        QProcessEnvironment env = environment;
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        if (!folder.isEmpty())
            m_process.setWorkingDirectory(folder);
        m_process.start(QStringLiteral(PARLANTO_BINARY), {});
        m_process.waitForStarted(10000);
    }
    ~ProgramRun()
    {
        if (running()) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // The environment of a run on the test's private folders, the runtime folder included.
    static QProcessEnvironment environment(const TempHome &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.configPath());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.dataPath());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.runtimePath());
        return env;
    }

    // The waits below are bounds, not timings: a program that writes its files while the disk is
    // busy with other writers may wait many seconds in fsync, so they allow a minute.
    static constexpr int patience = 60000;

    // Waits until standard error holds the text.
    bool waitForError(const QString &text, int ms = patience)
    {
        QElapsedTimer timer;
        timer.start();
        while (!errors().contains(text)) {
            if (timer.elapsed() > ms || ended())
                return errors().contains(text);
            m_process.waitForReadyRead(50);
        }
        return true;
    }
    // Waits until the settings file holds the key, as start-up writes "Button" on every path. A
    // program that ends or takes too long says on the test's output what it wrote to standard error.
    bool waitForKey(const QString &settingsFile, const QString &key = QStringLiteral("Parlanto/Button"))
    {
        QElapsedTimer timer;
        timer.start();
        while (!QSettings(settingsFile, QSettings::IniFormat).contains(key)) {
            if (timer.elapsed() > patience || ended()) {
                if (QSettings(settingsFile, QSettings::IniFormat).contains(key))
                    return true;
                qWarning(
                    "no %s after %lld ms; %s", qPrintable(key), qint64(timer.elapsed()), qPrintable(state()));
                return false;
            }
            QTest::qWait(50);
        }
        return true;
    }
    // Ends the program as the desktop would, and whether it ended of itself and cleanly.
    bool terminate()
    {
        ::kill(pid_t(m_process.processId()), SIGTERM);
        return endsCleanly();
    }
    // Whether the program ends of itself, within the time, with exit code 0.
    bool endsCleanly(int ms = patience)
    {
        if (running())
            m_process.waitForFinished(ms);
        return endedCleanly();
    }
    bool endedCleanly() const
    {
        return !running() && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // Whether the program has ended, also when no event loop has seen its end yet.
    bool ended()
    {
        m_process.waitForFinished(0);
        return !running();
    }
    qint64 pid() const { return m_process.processId(); }
    // For a failing check: whether the program still runs or how it ended, and its standard error.
    QString state()
    {
        // ended() takes in an end and output that no event loop has seen yet.
        const QString how = !ended() ? QStringLiteral("the program still runs")
            : m_process.exitStatus() == QProcess::CrashExit
            ? QStringLiteral("the program crashed")
            : QStringLiteral("the program ended with code %1").arg(m_process.exitCode());
        return how + QStringLiteral("; standard error: ") + errors();
    }
    QString errors()
    {
        m_errors += m_process.readAllStandardError();
        return QString::fromUtf8(m_errors);
    }

private:
    QProcess m_process;
    QByteArray m_errors;
};
