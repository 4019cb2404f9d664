// Parlanto runs once per user. A second start shows the running window and ends without touching
// a setting or a note; a socket left by a killed run does not stand in the way; starts at the same
// moment give exactly one instance; a start while the instance is ending becomes the next one.
// All of it with the real program, several at a time; the window coming to the front in-process.

#include "FileState.h"
#include "ProgramRun.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "XServer.h"
#include "app/WindowFront.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString isInstance = QStringLiteral("this start is the instance");
const QString askedForWindow = QStringLiteral("another start asked for the window");
const QString handedOver = QStringLiteral("the running instance shows its window");
const QString notRecognised = QStringLiteral("Ein zweiter Start von Parlanto wird nicht erkannt");

// The program's environment on the test's folders, telling on standard error what it does about
// other starts.
QProcessEnvironment instanceEnvironment(const TempHome &home)
{
    QProcessEnvironment env = ProgramRun::environment(home);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("parlanto.instance.debug=true"));
    return env;
}

QString ownFolderName()
{
    return QStringLiteral("parlanto-") + QString::number(::geteuid());
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartShowsRunningWindow();
    void killedInstanceIsReplaced();
    void simultaneousStartsGiveOneInstance();
    void startWhileEndingBecomesInstance();
    void copyInOneCloseBoth();
    void instanceFolder_data();
    void instanceFolder();
    void untrustedFolderIsNotUsed_data();
    void untrustedFolderIsNotUsed();
    void lockPlacesNeverHoldTheStart_data();
    void lockPlacesNeverHoldTheStart();
    void bringToFront_data();
    void bringToFront();
};

void TestSingleInstance::secondStartShowsRunningWindow()
{
    TempHome home;
    writeFile(home.settingsFile(), "[Parlanto]\nOption=True\nTitle=Gemerkt\n");
    writeFile(home.notesFile(), "Notiz\r\nzweite Zeile\r\n");
    ProgramRun first(instanceEnvironment(home));
    QVERIFY2(first.waitForError(isInstance), qPrintable(first.errors()));
    QVERIFY(first.waitForKey(home.settingsFile()));
    const FileState settings(home.settingsFile());
    const FileState notes(home.notesFile());

    ProgramRun second(instanceEnvironment(home));
    QVERIFY2(second.endsCleanly(30000), qPrintable(second.errors()));
    QVERIFY(second.errors().contains(handedOver));
    QVERIFY2(first.waitForError(askedForWindow), qPrintable(first.errors()));
    QVERIFY(first.running());
    // The second start read and wrote nothing of the user's.
    QVERIFY(FileState(home.settingsFile()) == settings);
    QVERIFY(FileState(home.notesFile()) == notes);

    QVERIFY(first.terminate());
    QCOMPARE(QSettings(home.settingsFile(), QSettings::IniFormat).value(QStringLiteral("Parlanto/Title")),
        QVariant(QStringLiteral("Gemerkt")));
    QCOMPARE(fileBytes(home.notesFile()), notes.bytes);
}

void TestSingleInstance::killedInstanceIsReplaced()
{
    TempHome home;
    const QString socket = home.runtimePath() + QStringLiteral("/parlanto/instance");
    ProgramRun killed(instanceEnvironment(home));
    QVERIFY2(killed.waitForError(isInstance), qPrintable(killed.errors()));
    killed.kill();
    QVERIFY(QFileInfo::exists(socket)); // left behind, as after a crash

    ProgramRun next(instanceEnvironment(home));
    QVERIFY2(next.waitForError(isInstance), qPrintable(next.errors()));
    ProgramRun later(instanceEnvironment(home));
    QVERIFY2(later.endsCleanly(30000), qPrintable(later.errors()));
    QVERIFY(next.waitForError(askedForWindow));
    QVERIFY(next.terminate());
}

void TestSingleInstance::simultaneousStartsGiveOneInstance()
{
    TempHome home;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<ProgramRun>> runs;
        for (int i = 0; i < 4; ++i)
            runs.push_back(std::make_unique<ProgramRun>(instanceEnvironment(home)));
        const auto stillRunning = [&runs] {
            return std::count_if(runs.begin(), runs.end(), [](const auto &run) { return run->running(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(stillRunning() <= 1, 30000);
        QCOMPARE(stillRunning(), 1);
        for (const auto &run : runs) {
            if (run->running())
                QVERIFY2(run->waitForError(isInstance), qPrintable(run->errors()));
            else
                QVERIFY2(
                    run->endedCleanly() && run->errors().contains(handedOver), qPrintable(run->errors()));
        }
        for (const auto &run : runs) {
            if (run->running())
                QVERIFY(run->terminate());
        }
    }
}

void TestSingleInstance::startWhileEndingBecomesInstance()
{
    // The first instance is kept inside its shut-down by the settings lock, which the test holds,
    // while a new start asks it for the window. It ends without answering; the new start must not
    // take that for an answer and vanish, but become the next instance.
    TempHome home;
    writeFile(home.settingsFile(), "[Parlanto]\nOption=True\n");
    ProgramRun ending(instanceEnvironment(home));
    QVERIFY2(ending.waitForError(isInstance), qPrintable(ending.errors()));
    QVERIFY(ending.waitForKey(home.settingsFile()));
    QLockFile settingsLock(home.settingsFile() + QStringLiteral(".lock"));
    QVERIFY(settingsLock.tryLock(0));
    ::kill(pid_t(ending.pid()), SIGTERM);

    ProgramRun next(instanceEnvironment(home));
    QVERIFY2(next.waitForError(QStringLiteral("asking the running instance")), qPrintable(next.errors()));
    settingsLock.unlock();
    QVERIFY(ending.endsCleanly());
    QVERIFY2(next.waitForError(isInstance), qPrintable(next.errors()));
    QVERIFY(next.errors().contains(QStringLiteral("the running instance is ending")));
    QVERIFY(next.running());
    ProgramRun later(instanceEnvironment(home));
    QVERIFY2(later.endsCleanly(30000), qPrintable(later.errors()));
    QVERIFY(next.terminate());
}

void TestSingleInstance::copyInOneCloseBoth()
{
    // Two starts, code copied in the first, both closed: the notes keep the copied code. Before,
    // two windows ran and the one closed last wrote its notes over the other's. Under a real X
    // server, so the copy command runs from a real key press.
    XServer x;
    QVERIFY2(!x.display().isEmpty(), "Xvfb did not start (tools/common.sh installs it)");
    TempHome home;
    const QByteArray oldNotes = "alte Notiz\r\n";
    writeFile(
        home.settingsFile(), "[Parlanto]\nOption=True\nNoMsgbox_Zwischenablage=True\nCheck_VBCodeListe=1\n");
    writeFile(home.notesFile(), oldNotes);
    QProcessEnvironment env = instanceEnvironment(home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A bare X server has no session bus. Without an address libdbus would start one for Qt's
    // accessibility bridge by forking the threaded program, and that child can hang before it runs
    // anything, leaving the window unshown for good; an address where no bus listens fails at once.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + home.runtimePath() + QStringLiteral("/no-bus"));
    env.insert(QStringLiteral("DISPLAY"), x.display());

    ProgramRun first(env);
    const QString window = x.run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"), QString::number(first.pid())},
        [&first] { return first.ended(); });
    QVERIFY2(!window.isEmpty() && window != QStringLiteral("<failed>"), qPrintable(first.state()));
    x.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    x.run(QStringLiteral("xdotool"),
        {QStringLiteral("key"), QStringLiteral("alt+z")}); // "in die Zwischenablage kopieren"
    QTRY_VERIFY_WITH_TIMEOUT(
        x.run(QStringLiteral("xclip"),
             {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")})
            .startsWith(QStringLiteral("MsgBox")),
        30000);

    ProgramRun second(env);
    QVERIFY2(second.endsCleanly(30000), qPrintable(second.errors()));
    QVERIFY2(first.waitForError(askedForWindow), qPrintable(first.errors()));
    QVERIFY(first.terminate());

    const QByteArray notes = fileBytes(home.notesFile());
    QVERIFY2(notes.startsWith(oldNotes) && notes.contains("--- Erzeugt am ")
            && notes.contains("MsgBox \"Hallo Welt\""),
        notes.constData());
}

void TestSingleInstance::instanceFolder_data()
{
    QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR below the test's folder, "" when unset
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QString>("folder"); // where the socket is expected, below the test's folder
    QTest::addRow("runtime folder") << "runtime" << true << "runtime/parlanto";
    QTest::addRow("no runtime folder") << "" << true << "tmp/" + ownFolderName();
    QTest::addRow("runtime folder relative") << "runtime" << false << "tmp/" + ownFolderName();
}

void TestSingleInstance::instanceFolder()
{
    QFETCH(QString, runtime);
    QFETCH(bool, absolute);
    QFETCH(QString, folder);
    TempHome home;
    const QString root = QFileInfo(home.runtimePath()).absolutePath();
    QVERIFY(QDir(root).mkpath(QStringLiteral("tmp")));
    QProcessEnvironment env = instanceEnvironment(home);
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    if (runtime.isEmpty())
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), absolute ? root + QLatin1Char('/') + runtime : runtime);

    ProgramRun first(env, root); // a relative folder would be taken from here
    QVERIFY2(first.waitForError(isInstance), qPrintable(first.errors()));
    const QString expected = root + QLatin1Char('/') + folder;
    QVERIFY2(QFileInfo::exists(expected + QStringLiteral("/instance")), qPrintable(expected));
    QCOMPARE(QFile::permissions(expected)
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther),
        QFile::Permissions());
    ProgramRun second(env, root);
    QVERIFY2(second.endsCleanly(30000), qPrintable(second.errors()));
    QVERIFY(first.terminate());
    // Nothing in the places that were not to be used.
    QCOMPARE(QFileInfo::exists(root + QStringLiteral("/runtime/parlanto")),
        folder.startsWith(QLatin1String("runtime")));
    QCOMPARE(QFileInfo::exists(root + QStringLiteral("/tmp/") + ownFolderName()),
        folder.startsWith(QLatin1String("tmp")));
}

void TestSingleInstance::untrustedFolderIsNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("open to others") << "open";
    QTest::addRow("a link to another folder") << "link";
    QTest::addRow("a file") << "file";
}

void TestSingleInstance::untrustedFolderIsNotUsed()
{
    // Without XDG_RUNTIME_DIR the folder lies in the shared temporary folder, where another user
    // may have made it first. Parlanto then runs without the check rather than use it.
    QFETCH(QString, kind);
    TempHome home;
    const QString tmp = QFileInfo(home.runtimePath()).absolutePath() + QStringLiteral("/tmp");
    const QString folder = tmp + QLatin1Char('/') + ownFolderName();
    const QString elsewhere = tmp + QStringLiteral("/anderswo");
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (kind == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, folder));
    } else {
        writeFile(folder, "");
    }
    QProcessEnvironment env = instanceEnvironment(home);
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), tmp);

    ProgramRun run(env);
    QVERIFY2(run.waitForError(notRecognised), qPrintable(run.errors()));
    QVERIFY(run.waitForKey(home.settingsFile()));
    QVERIFY(run.terminate());
    QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    if (kind == QLatin1String("open"))
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestSingleInstance::lockPlacesNeverHoldTheStart_data()
{
    // Which lock (the instance's or the settings'), and what is in its place.
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said"); // on standard error
    const QString noFile = QStringLiteral("steht keine gewöhnliche Datei");
    QTest::addRow("instance lock a FIFO") << "instance"
                                          << "fifo" << noFile;
    QTest::addRow("instance lock a folder") << "instance"
                                            << "folder" << noFile;
    QTest::addRow("instance lock a device") << "instance"
                                            << "device" << noFile;
    QTest::addRow("instance lock empty") << "instance"
                                         << "empty" << isInstance;
    QTest::addRow("instance lock garbage") << "instance"
                                           << "garbage" << isInstance;
    QTest::addRow("settings lock a FIFO") << "settings"
                                          << "fifo" << noFile;
}

void TestSingleInstance::lockPlacesNeverHoldTheStart()
{
    // The window comes, the user is told, and the signal that ends the program saves as usual.
    QFETCH(QString, lock);
    QFETCH(QString, kind);
    QFETCH(QString, said);
    TempHome home;
    writeFile(home.notesFile(), "Notiz\r\n");
    writeFile(home.settingsFile(), "[Parlanto]\nOption=True\n");
    const QString folder = home.runtimePath() + QStringLiteral("/parlanto");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString place = lock == u"instance" ? folder + QStringLiteral("/instance.lock")
                                              : home.settingsFile() + QStringLiteral(".lock");
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(place));
    else if (kind == u"device")
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), place));
    else
        writeFile(place, kind == u"garbage" ? QByteArray("\x01\x02 kein Sperrvermerk\n") : QByteArray());

    ProgramRun run(instanceEnvironment(home));
    QVERIFY2(run.waitForError(said), qPrintable(run.state()));
    QTest::qWait(200); // the window is up by now, or about to be
    QVERIFY2(run.terminate(), qPrintable(run.state()));
    QCOMPARE(fileBytes(home.notesFile()), QByteArray("Notiz\r\n"));
}

void TestSingleInstance::bringToFront_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addRow("minimised") << "minimised";
    QTest::addRow("behind another window") << "behind";
    QTest::addRow("modal dialog open") << "dialog";
}

void TestSingleInstance::bringToFront()
{
    QFETCH(QString, situation);
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget other;
    QDialog dialog(&window);
    if (situation == QLatin1String("minimised")) {
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
    } else if (situation == QLatin1String("behind")) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else {
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }

    ::bringToFront(window);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    QWidget *expected = situation == QLatin1String("dialog") ? static_cast<QWidget *>(&dialog) : &window;
    QTRY_COMPARE(QApplication::activeWindow(), expected);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
