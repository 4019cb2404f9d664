#include "TempHome.h"
#include "store/NotesFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestNotesFile : public QObject {
    Q_OBJECT
private slots:
    void pathFollowsDataFolder();
    void writesOneBytePerCharacter_data();
    void writesOneBytePerCharacter();
    void keepsWhatTheCodePageCannotHold_data();
    void keepsWhatTheCodePageCannotHold();
    void readsBytesAsWritten_data();
    void readsBytesAsWritten();
    void missingFileGivesEmptyText();
    void clearCheckRemovesFile();
    void shorterListReplacesLongerFile();
    void createsMissingFolder();
    void unwritablePlaceKeepsOldFile();
    void failedWriteKeepsOldFile();
};

void TestNotesFile::pathFollowsDataFolder()
{
    TempHome home;
    QCOMPARE(NotesFile::path(), home.notesFile());
}

void TestNotesFile::writesOneBytePerCharacter_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("empty list") << QString() << QByteArray();
    QTest::addRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::addRow("umlauts") << QStringLiteral("Ää Öö Üü ß") << QByteArray("\xC4\xE4 \xD6\xF6 \xDC\xFC \xDF");
    QTest::addRow("euro") << QStringLiteral("5 €") << QByteArray("5 \x80");
    QTest::addRow("quotes and tabs") << QStringLiteral("\t„Zitat“ ‚x‘")
                                     << QByteArray("\t\x84Zitat\x93 \x82x\x91");
    QTest::addRow("NUL") << QString(QChar(0)) << QByteArray(1, '\0');
}

void TestNotesFile::writesOneBytePerCharacter()
{
    QFETCH(QString, notes);
    QFETCH(QByteArray, bytes);
    TempHome home;
    QVERIFY(NotesFile::save(NotesFile::path(), notes, true));
    QVERIFY(QFile::exists(home.notesFile()));
    QCOMPARE(bytesOf(home.notesFile()), bytes);
    QCOMPARE(NotesFile::load(NotesFile::path()), notes);
}

void TestNotesFile::keepsWhatTheCodePageCannotHold_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addRow("check mark") << QStringLiteral("erledigt ✓\r\nÄrger");
    QTest::addRow("omega") << QStringLiteral("Ω");
    QTest::addRow("emoji") << QStringLiteral("😀 und ü");
    // In the one-byte form these three would look like the mark that says UTF-8.
    QTest::addRow("starts like the mark") << QStringLiteral("ï»¿Text");
}

void TestNotesFile::keepsWhatTheCodePageCannotHold()
{
    QFETCH(QString, notes);
    TempHome home;
    QVERIFY(NotesFile::save(NotesFile::path(), notes, true));
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("\xEF\xBB\xBF") + notes.toUtf8());
    QCOMPARE(NotesFile::load(NotesFile::path()), notes);
}

void TestNotesFile::readsBytesAsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notes");
    QTest::addRow("code page") << QByteArray("Gr\xF6\xDF\x65\r\n\x80") << QStringLiteral("Größe\r\n€");
    QTest::addRow("lone CR kept") << QByteArray("a\rb\n") << QStringLiteral("a\rb\n");
    QTest::addRow("byte 0x1A") << QByteArray("a\x1A") << QStringLiteral("a\x1A");
    QTest::addRow("marked UTF-8") << QByteArray("\xEF\xBB\xBF\xE2\x9C\x93\r\n") << QStringLiteral("✓\r\n");
    QTest::addRow("UTF-8 without mark") << QByteArray("\xC3\xA4") << QStringLiteral("Ã¤");
}

void TestNotesFile::readsBytesAsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notes);
    TempHome home;
    writeBytes(home.notesFile(), bytes);
    QCOMPARE(NotesFile::load(home.notesFile()), notes);
}

void TestNotesFile::missingFileGivesEmptyText()
{
    TempHome home;
    QCOMPARE(NotesFile::load(home.notesFile()), QString());
    QCOMPARE(NotesFile::load(home.dataPath()), QString()); // a folder, not a file
}

void TestNotesFile::clearCheckRemovesFile()
{
    TempHome home;
    writeBytes(home.notesFile(), "alte Notizen");
    QVERIFY(NotesFile::save(home.notesFile(), QStringLiteral("neue"), false));
    QVERIFY(!QFile::exists(home.notesFile()));
    // Nothing to remove is no failure.
    QVERIFY(NotesFile::save(home.notesFile(), QStringLiteral("neue"), false));
    QVERIFY(!QFile::exists(home.notesFile()));
}

void TestNotesFile::shorterListReplacesLongerFile()
{
    TempHome home;
    writeBytes(home.notesFile(), QByteArray(5000, 'x'));
    QVERIFY(NotesFile::save(home.notesFile(), QStringLiteral("kurz"), true));
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("kurz"));
    QVERIFY(NotesFile::save(home.notesFile(), QString(), true));
    QCOMPARE(QFileInfo(home.notesFile()).size(), 0);
}

void TestNotesFile::createsMissingFolder()
{
    TempHome home;
    QVERIFY(QDir(home.dataPath()).removeRecursively());
    QVERIFY(NotesFile::save(NotesFile::path(), QStringLiteral("da"), true));
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("da"));
}

void TestNotesFile::unwritablePlaceKeepsOldFile()
{
    TempHome home;
    // Below a plain file nothing can be created, not even by root.
    const QString blocker = home.dataPath() + QStringLiteral("/datei");
    writeBytes(blocker, "alt");
    QVERIFY(!NotesFile::save(blocker + QStringLiteral("/Parlanto.txt"), QStringLiteral("neu"), true));
    QCOMPARE(bytesOf(blocker), QByteArray("alt"));

    // A notes file that is a folder cannot be replaced; whatever it holds stays.
    const QString folder = home.dataPath() + QStringLiteral("/Ordner.txt");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inhalt")));
    QVERIFY(!NotesFile::save(folder, QStringLiteral("neu"), true));
    QVERIFY(!NotesFile::save(folder, QStringLiteral("neu"), false));
    QVERIFY(QFileInfo(folder + QStringLiteral("/inhalt")).isDir());
}

void TestNotesFile::failedWriteKeepsOldFile()
{
#ifdef Q_OS_UNIX
    TempHome home;
    writeBytes(home.notesFile(), "alte Notizen");
    // A file size limit makes the write itself fail half-way, as a full disk would.
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = NotesFile::save(home.notesFile(), QString(5000, u'n'), true);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("alte Notizen"));
    QCOMPARE(QDir(home.dataPath()).entryList(QDir::Files), QStringList{QStringLiteral("Parlanto.txt")});
#else
    QSKIP("needs a file size limit");
#endif
}

QTEST_GUILESS_MAIN(TestNotesFile)
#include "tst_notesfile.moc"
