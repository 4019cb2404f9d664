// The real program against files and an environment that went wrong: a notes file or settings
// file whose reads fail half-way (a preloaded library makes them fail), a settings lock that stays
// taken, notes that cannot be saved when a signal ends the program, relative XDG folders and no
// HOME at all. Nothing the program could not read completely is written over, and nothing hangs.

#include "ProgramRun.h"
#include "TempHome.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>

namespace {

// Points the preloaded failing-read library at one file, whose reads fail once the given number of
// bytes has been read. The file must exist before this call, since canonicalFilePath returns an
// empty string for a missing path. Inserting LD_PRELOAD replaces any value the environment already
// had.
void failReads(QProcessEnvironment &env, const QString &path, int after)
{
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PARLANTO_FAILING_READ));
    env.insert(QStringLiteral("PARLANTO_FAIL_READ_PATH"), QFileInfo(path).canonicalFilePath());
    env.insert(QStringLiteral("PARLANTO_FAIL_READ_AFTER"), QString::number(after));
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT
private slots:
    void notesReadErrorKeepsFile();
    void settingsReadErrorKeepsFile();
    void staleLockDoesNotHang();
    void unsavableNotesReportedOnSignal();
    void notesRemovedByAnotherProgramStayRemoved();
    void relativeXdgFoldersAreIgnored();
    void noHomeSavesNothing();
};

void TestStoreFaults::notesReadErrorKeepsFile()
{
    TempHome home;
    QByteArray notes;
    // Lines are added until the buffer reaches 130000 bytes, and the last line can overshoot that
    // mark.
    for (int line = 0; notes.size() < 130000; ++line)
        notes += "Notiz " + QByteArray::number(line) + " \xE4\xF6\xFC\r\n";
    // Cuts the buffer back to exactly 130000 bytes, so the total in the expected message matches.
    // With reads failing after 40000 bytes, the message reads "40000 von 130000".
    notes.truncate(130000);
    writeFile(home.notesFile(), notes);
    QProcessEnvironment env = ProgramRun::environment(home);
    failReads(env, home.notesFile(), 40000);

    ProgramRun run(env);
    QVERIFY(run.waitForKey(home.settingsFile()));
    QVERIFY2(
        run.waitForError(QStringLiteral("konnten nicht vollständig gelesen werden (Lesefehler nach 40000 von "
                                        "130000 Bytes")),
        qPrintable(run.errors()));
    QVERIFY(run.terminate());
    // The notes must be unchanged byte for byte after shut-down. A run that read only part of the
    // file must not write that part back.
    QCOMPARE(fileBytes(home.notesFile()), notes);
}

void TestStoreFaults::settingsReadErrorKeepsFile()
{
    TempHome home;
    QByteArray settings = "; von Hand\n[Fremd]\n";
    // Each line is roughly 20 to 26 bytes, so 900 of them come to about 22000 bytes. A read
    // failing at byte 8000 therefore stops well before the [Parlanto] section.
    for (int key = 0; key < 900; ++key)
        settings += "Schluessel" + QByteArray::number(key) + "=Wert \\\\ " + QByteArray::number(key) + "\n";
    settings += "\n[Parlanto]\nOption=True\nTitle=Gemerkt\n";
    writeFile(home.settingsFile(), settings);
    QProcessEnvironment env = ProgramRun::environment(home);
    failReads(env, home.settingsFile(), 8000);

    ProgramRun run(env);
    QVERIFY2(run.waitForError(QStringLiteral("Die Einstellungen in")), qPrintable(run.errors()));
    QVERIFY(run.errors().contains(QStringLiteral("Sie werden in dieser Sitzung nicht gespeichert.")));
    QVERIFY(run.terminate());
    // An exact byte match shows the file was never rewritten. A QSettings write would drop the ";
    // von Hand" comment and reformat the [Fremd] section.
    QCOMPARE(fileBytes(home.settingsFile()), settings);
    // Said once, however often the store was asked to write.
    QCOMPARE(run.errors().count(QStringLiteral("Die Einstellungen in")), 1);
}

void TestStoreFaults::staleLockDoesNotHang()
{
    TempHome home;
    writeFile(home.settingsFile(), "[Parlanto]\nOption=True\n");
    // A folder in the lock file's place can never be taken as a lock. The run has to report this
    // rather than wait for the lock forever.
    QVERIFY(QDir().mkpath(home.settingsFile() + QStringLiteral(".lock")));
    ProgramRun run(ProgramRun::environment(home));
    QVERIFY2(run.waitForError(QStringLiteral("lässt sich nicht sperren (an der Stelle von")),
        qPrintable(run.errors()));
    QVERIFY(run.terminate());
    QCOMPARE(fileBytes(home.settingsFile()), QByteArray("[Parlanto]\nOption=True\n"));
}

void TestStoreFaults::unsavableNotesReportedOnSignal()
{
    // No one is there to ask: the failure goes to standard error, and the program still ends.
    TempHome home;
    // This path is a plain file, so any folder below it, here the notes folder, cannot be created
    // and saving the notes fails.
    const QString blocker = home.dataPath() + QStringLiteral("/datei");
    writeFile(blocker, "");
    QProcessEnvironment env = ProgramRun::environment(home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), blocker + QStringLiteral("/unter"));
    ProgramRun run(env);
    QVERIFY(run.waitForKey(home.settingsFile()));
    QVERIFY(run.terminate());
    QVERIFY2(run.errors().contains(QStringLiteral("Die Notizen konnten nicht gespeichert werden: ")),
        qPrintable(run.errors()));
}

void TestStoreFaults::notesRemovedByAnotherProgramStayRemoved()
{
    // Not edited in this run: what another program did to the file stands.
    TempHome home;
    writeFile(home.settingsFile(), "[Parlanto]\nOption=True\n");
    writeFile(home.notesFile(), "Zeile A\r\nZeile B\r\n");
    ProgramRun run(ProgramRun::environment(home));
    QVERIFY(run.waitForKey(home.settingsFile()));
    // The file is removed while the program runs and has not edited its notes. The check below
    // expects the file to still be absent after the run ends.
    QCOMPARE(QProcess::execute(QStringLiteral("rm"), {home.notesFile()}), 0);
    QVERIFY(run.terminate());
    QCOMPARE(fileBytes(home.notesFile()), QByteArray("<missing>"));
}

void TestStoreFaults::relativeXdgFoldersAreIgnored()
{
    TempHome home;
    const QString homeFolder = home.dataPath() + QStringLiteral("/home");
    const QString workFolder = home.dataPath() + QStringLiteral("/arbeit");
    QVERIFY(QDir().mkpath(homeFolder) && QDir().mkpath(workFolder));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), homeFolder);
    // Relative XDG values must be ignored in favour of HOME/.config and HOME/.local/share. The
    // run's working folder is workFolder, so a relative value that was used would leave files
    // there.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("einstellungen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("daten"));
    ProgramRun run(env, workFolder);
    QVERIFY(run.waitForKey(homeFolder + QStringLiteral("/.config/Made by Vaskel.conf")));
    QVERIFY(run.terminate());
    QVERIFY(QFile::exists(homeFolder + QStringLiteral("/.local/share/Parlanto.txt")));
    QCOMPARE(QDir(workFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestStoreFaults::noHomeSavesNothing()
{
    TempHome home;
    const QString workFolder = home.dataPath() + QStringLiteral("/arbeit");
    QVERIFY(QDir().mkpath(workFolder));
    // With HOME unset, a fallback to an empty home would resolve to paths under "/". Recording
    // whether these files existed beforehand lets the test check afterwards that the run created
    // neither of them.
    const bool rootHadSettings = QFile::exists(QStringLiteral("/.config/Made by Vaskel.conf"));
    const bool rootHadNotes = QFile::exists(QStringLiteral("/.local/share/Parlanto.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three variables are removed so that none of them can supply a folder.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        env.remove(QString::fromLatin1(name));
    ProgramRun run(env, workFolder);
    QVERIFY2(run.waitForError(QStringLiteral("HOME ist nicht gesetzt")), qPrintable(run.errors()));
    QVERIFY(run.terminate());
    QCOMPARE(QDir(workFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(QFile::exists(QStringLiteral("/.config/Made by Vaskel.conf")), rootHadSettings);
    QCOMPARE(QFile::exists(QStringLiteral("/.local/share/Parlanto.txt")), rootHadNotes);
}

// The test process itself needs no GUI, because each program under test runs in a process of its
// own.
QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
