// The program as a screen reader meets it: on an X server of the test's own with a session bus and
// the desktop's accessibility bus, screenreader_walk.py reads the window through AT-SPI (pyatspi,
// as Orca does) on every tab. Every interactive control has a name, and no combo box is named by
// the text it shows. Skipped, with the reason, where the buses or pyatspi are missing.

#include "ProgramRun.h"
#include "TempHome.h"
#include "XServer.h"

#include <QStandardPaths>
#include <QTest>

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void everyControlNamedOnTheBus();
};

namespace {

// A session bus of the test's own; its address, or nothing when it did not start.
class SessionBus {
public:
    SessionBus()
    {
        m_process.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer timer;
        timer.start();
        while (
            !m_output.contains('\n') && timer.elapsed() < 30000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
        m_address = QString::fromUtf8(m_output.trimmed());
    }
    ~SessionBus()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    QString address() const { return m_address; }

private:
    QProcess m_process;
    QByteArray m_output;
    QString m_address;
};

// Python with pyatspi: Debian's own interpreter, whichever comes first on the path otherwise.
QString pythonWithAtSpi()
{
    for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0)
            return python;
    }
    return {};
}

} // namespace

void TestScreenReader::everyControlNamedOnTheBus()
{
    const QString python = pythonWithAtSpi();
    if (python.isEmpty())
        QSKIP("python3 with pyatspi is missing (python3-pyatspi, tools/common.sh installs it)");
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is missing: no session bus for the accessibility bus");
    const XServer server;
    if (server.display().isEmpty())
        QSKIP("Xvfb did not start");
    const SessionBus bus;
    if (bus.address().isEmpty())
        QSKIP("the session bus did not start");

    TempHome home;
    QProcessEnvironment env = ProgramRun::environment(home);
    env.insert(QStringLiteral("DISPLAY"), server.display());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // As a desktop with a screen reader running: the program speaks on the accessibility bus.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    ProgramRun program(env);
    QVERIFY(program.running());

    QProcess walk;
    walk.setProcessEnvironment(env);
    walk.start(python,
        {QStringLiteral(PARLANTO_SOURCE_DIR "/tests/app/screenreader_walk.py"), QStringLiteral("Parlanto")});
    QVERIFY(walk.waitForFinished(ProgramRun::patience * 2));
    const QString output = QString::fromUtf8(walk.readAllStandardOutput());
    const QString errors = QString::fromUtf8(walk.readAllStandardError());
    if (walk.exitCode() == 2 || errors.contains(QLatin1String("org.a11y.Bus")))
        QSKIP(qPrintable(QStringLiteral("the accessibility bus did not come up: %1").arg(errors + output)));
    qInfo().noquote() << output;
    QVERIFY2(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0, qPrintable(output + errors));
    // The title box as it is heard: by its label, its text part with the title as its text.
    QVERIFY2(output.contains(QStringLiteral("combo box 'Überschrift / Titel'")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("combo box 'Zeilenumbruch ersetzen'")), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
