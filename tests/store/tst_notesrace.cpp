// Another program (a real shell) changes the notes file at the worst moment: after the close has
// read it and written the new content, while the new file takes the old one's place. The preloaded
// library makes that moment last a second (and tells the shell when it has come), so what the
// other program did there must be found and merged, not replaced.

#include "TempHome.h"
#include "TestFiles.h"
#include "store/NoteLines.h"
#include "store/NotesFile.h"

#include <QProcess>
#include <QTest>

class TestNotesRace : public QObject {
    Q_OBJECT
private slots:
    void changeWhileReplacingIsMerged_data();
    void changeWhileReplacingIsMerged();
};

void TestNotesRace::changeWhileReplacingIsMerged_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QByteArray>("saved");
    QTest::addRow("line appended") << "printf 'fremd\\n' >> \"$1\""
                                   << QByteArray("eins\r\nzwei\r\nfremd\nunsere Zeile");
    QTest::addRow("line changed") << "sed -i 's/zwei/ZWEI/' \"$1\""
                                  << QByteArray("eins\r\nZWEI\r\nunsere Zeile");
    QTest::addRow("file removed") << "rm \"$1\"" << QByteArray("eins\r\nzwei\r\nunsere Zeile");
}

void TestNotesRace::changeWhileReplacingIsMerged()
{
    QFETCH(QString, other);
    QFETCH(QByteArray, saved);
    QVERIFY2(qEnvironmentVariable("LD_PRELOAD").contains(QStringLiteral("slowrename")),
        "run through ctest, which preloads the slow rename");
    TempHome home;
    const QByteArray base = "eins\r\nzwei\r\n";
    writeFile(home.notesFile(), base);
    const QString ours = QStringLiteral("eins\r\nzwei\r\nunsere Zeile");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_PRELOAD"));
    QProcess shell;
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("sh"),
        {QStringLiteral("-c"),
            QStringLiteral("while [ ! -e \"$1.renaming\" ]; do sleep 0.01; done; ") + other,
            QStringLiteral("sh"), home.notesFile()});
    QVERIFY(shell.waitForStarted());

    qputenv("PARLANTO_SLOW_RENAME_PATH", QFile::encodeName(home.notesFile()));
    qputenv("PARLANTO_SLOW_RENAME_MS", "1000");
    const Outcome written = NotesFile::update(home.notesFile(), [&](const std::optional<QByteArray> &now) {
        // What the close makes of the file it reads: our list, merged with a changed file.
        if (!now || *now == base)
            return NotesFile::encode(ours);
        const NotesFile::Content theirs = NotesFile::decode(*now);
        return NotesFile::encode(NoteLines::mergeWithOutside(QString::fromLatin1(base), ours, theirs.text));
    });
    qunsetenv("PARLANTO_SLOW_RENAME_PATH");
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.exitCode(), 0);
    QVERIFY2(written, qPrintable(written.reason()));
    QCOMPARE(fileBytes(home.notesFile()), saved);
    // Nothing left behind but the marker of the test's own.
    QCOMPARE(QDir(home.dataPath()).entryList(QDir::Files),
        (QStringList{QStringLiteral("Parlanto.txt"), QStringLiteral("Parlanto.txt.renaming")}));
}

QTEST_GUILESS_MAIN(TestNotesRace)
#include "tst_notesrace.moc"
