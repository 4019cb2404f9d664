// The real program on a real X server, where a window manager closes windows: a signal that ends
// the program while it asks about notes it could not save still says so on standard error.

#include "ProgramRun.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "XServer.h"

#include <QProcess>
#include <QTest>

namespace {

// The program's environment on the test's folders and the X server.
QProcessEnvironment desktopEnvironment(const TempHome &home, const XServer &x)
{
    QProcessEnvironment env = ProgramRun::environment(home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    // No session bus: without an address libdbus would fork the program to start one.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + home.runtimePath() + QStringLiteral("/no-bus"));
    return env;
}

QString mainWindow(const XServer &x, ProgramRun &run)
{
    const QString window = x.run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"), QString::number(run.pid())},
        [&run] { return run.ended(); });
    return window.section(u'\n', 0, 0);
}

int visibleWindows(const XServer &x, ProgramRun &run)
{
    const QString windows = x.run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(run.pid())});
    return windows.isEmpty() ? 0 : int(windows.count(u'\n')) + 1;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void signalWhileAskingAboutNotes();
};

void TestDesktop::signalWhileAskingAboutNotes()
{
    XServer x;
    QVERIFY2(!x.display().isEmpty(), "Xvfb did not start (tools/common.sh installs it)");
    QVERIFY2(x.startWindowManager(), "openbox did not start (tools/common.sh installs it)");
    TempHome home;
    // A plain file where the notes folder belongs: the notes cannot be saved.
    const QString blocker = home.dataPath() + QStringLiteral("/datei");
    writeFile(blocker, "");
    QProcessEnvironment env = desktopEnvironment(home, x);
    env.insert(QStringLiteral("XDG_DATA_HOME"), blocker + QStringLiteral("/unter"));
    ProgramRun run(env);
    const QString window = mainWindow(x, run);
    QVERIFY2(!window.isEmpty() && window != QStringLiteral("<failed>"), qPrintable(run.state()));
    x.run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    x.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
    // The question "Die Notizen konnten nicht gespeichert werden: …" is up beside the window.
    QTRY_VERIFY2_WITH_TIMEOUT(
        run.ended() || visibleWindows(x, run) >= 2, qPrintable(run.state()), ProgramRun::patience);
    QVERIFY2(visibleWindows(x, run) >= 2, qPrintable(run.state()));

    QVERIFY2(run.terminate(), qPrintable(run.state()));
    QVERIFY2(run.errors().contains(QStringLiteral("Die Notizen konnten nicht gespeichert werden: ")),
        qPrintable(run.errors()));
}

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
