// The INI file that keeps the settings on Linux, through the store: values edited by hand and
// written by earlier versions read back, other programs' lines stay byte for byte, and a folder
// that cannot be made, a lock that stays taken or a file that is no file end saving for the run
// instead of hanging or replacing anything. (Windows keeps the settings in the registry.)

#include "TempHome.h"
#include "TestFiles.h"
#include "store/SettingsBatch.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void handEditedValues_data();
    void handEditedValues();
    void failedWriteReturnsFalse();
    void batchReportsFailedCommit();
    void readsWhatEarlierVersionsWrote_data();
    void readsWhatEarlierVersionsWrote();
    void keepsOtherLinesByteForByte();
    void deleteSectionKeepsOtherLines();
    void foreignMarkAndLineBreaks_data();
    void foreignMarkAndLineBreaks();
    void staleLockEndsSavingForTheRun_data();
    void staleLockEndsSavingForTheRun();
    void specialSettingsFilesAreLeftAlone_data();
    void specialSettingsFilesAreLeftAlone();
};

namespace {

// A file as the user and other programs leave it: comments, sections before and after ours, their
// escapes, keys in no order, Windows line breaks in one section.
const QByteArray foreignFile = "; Einstellungen von Vaskels Programmen\n"
                               "[Kalender]\n"
                               "Zeitzone=\"Europe/Berlin, Sommer\"\n"
                               "Pfad=C:\\Daten\\neu\n"
                               "b=2\n"
                               "a=1\n"
                               "\n"
                               "[Parlanto]\n"
                               "# von Hand: Hilfe\n"
                               "Title=Alt\n"
                               "Button=3\n"
                               "\n"
                               "[Zeichner]\r\n"
                               "Farbe = @Variant(\\0\\0\\0\\x7f)\r\n"
                               "%D6l=\xC3\xBC\r\n";

} // namespace

void TestSettingsFile::handEditedValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");
    QTest::addRow("unquoted commas") << QByteArray("Title=Hallo, Welt") << QStringLiteral("Hallo, Welt");
    QTest::addRow("quoted commas") << QByteArray("Title=\"Hallo, Welt\"") << QStringLiteral("Hallo, Welt");
    QTest::addRow("plain") << QByteArray("Title=Hallo") << QStringLiteral("Hallo");
    QTest::addRow("utf-8 umlaut") << QByteArray("Title=Gr\xc3\xb6\xc3\x9f\x65") << QStringLiteral("Größe");
    QTest::addRow("escaped line break") << QByteArray("Title=a\\r\\nb") << QStringLiteral("a\r\nb");
    QTest::addRow("byte array") << QByteArray("Title=@ByteArray(abc)") << QStringLiteral("abc");
    QTest::addRow("invalid") << QByteArray("Title=@Invalid()") << QStringLiteral("Vorgabe");
    QTest::addRow("size") << QByteArray("Title=@Size(1 2)") << QStringLiteral("Vorgabe");
    // Backslashes that start none of the escapes were typed by hand: the value is taken as it is.
    QTest::addRow("help file path") << QByteArray("Title=C:\\Hilfe\\neu\\datei.chm")
                                    << QStringLiteral("C:\\Hilfe\\neu\\datei.chm");
    QTest::addRow("trailing backslash") << QByteArray("Title=C:\\Hilfe\\") << QStringLiteral("C:\\Hilfe\\");
    QTest::addRow("quoted path") << QByteArray("Title=\"C:\\Programme\\x\"")
                                 << QStringLiteral("C:\\Programme\\x");
    QTest::addRow("bare quotes") << QByteArray("Title=Sag \"Hallo\"") << QStringLiteral("Sag \"Hallo\"");
    QTest::addRow("semicolon") << QByteArray("Title=a;b") << QStringLiteral("a;b");
    QTest::addRow("blanks around") << QByteArray("Title =  Hallo  ") << QStringLiteral("Hallo");
    QTest::addRow("Windows line break") << QByteArray("Title=Hallo\r") << QStringLiteral("Hallo");
}

void TestSettingsFile::handEditedValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    TempHome home;
    QFile file(home.settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Parlanto]\n" + line + "\n");
    file.close();
    SettingsStore store;
    QCOMPARE(store.readValue(SettingsStore::application(), SettingsStore::section(), QStringLiteral("Title"),
                 QStringLiteral("Vorgabe")),
        expected);
}

void TestSettingsFile::failedWriteReturnsFalse()
{
    TempHome home;
    // The configuration folder lies below a plain file, so it can never be created (not even by root).
    QFile blocker(home.configPath() + QStringLiteral("/datei"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName() + QStringLiteral("/unter")));
    SettingsStore store;
    QVERIFY(!store.write(SettingKey::Button, QStringLiteral("1")));
    QCOMPARE(store.read(SettingKey::Button), QStringLiteral("0"));
    QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
}

void TestSettingsFile::batchReportsFailedCommit()
{
    TempHome home;
    QFile blocker(home.configPath() + QStringLiteral("/datei"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName() + QStringLiteral("/unter")));
    SettingsStore store;
    SettingsBatch batch;
    store.write(SettingKey::Button, QStringLiteral("1"));
    QVERIFY(!batch.commit());
    QCOMPARE(store.read(SettingKey::Button), QStringLiteral("0"));
}

void TestSettingsFile::readsWhatEarlierVersionsWrote_data()
{
    // Earlier versions wrote through QSettings; its escapes still read back the same.
    QTest::addColumn<QString>("text");
    QTest::addRow("multi-line prompt") << QStringLiteral("Zeile 1\r\nZeile 2\r\n\r\n");
    QTest::addRow("quotes") << QStringLiteral("Sag \"Hallo\" \"");
    QTest::addRow("commas") << QStringLiteral("Hallo, Welt");
    QTest::addRow("leading blanks") << QStringLiteral("   Titel  ");
    QTest::addRow("umlauts") << QStringLiteral("Größe Übermaß ß €");
    QTest::addRow("backslashes") << QStringLiteral("C:\\Hilfe\\neu\\datei.chm");
    QTest::addRow("control characters") << QString::fromUtf16(u"a\u0001b\u001fc\t");
    QTest::addRow("NUL then digit") << QString(QChar(0)) + QStringLiteral("1");
    QTest::addRow("at sign") << QStringLiteral("@Variant(x)");
    QTest::addRow("equals and semicolon") << QStringLiteral("a=b; c");
}

void TestSettingsFile::readsWhatEarlierVersionsWrote()
{
    QFETCH(QString, text);
    TempHome home;
    {
        QSettings earlier(home.settingsFile(), QSettings::IniFormat);
        earlier.setValue(QStringLiteral("Parlanto/Title"), text);
    }
    const QByteArray before = fileBytes(home.settingsFile());
    SettingsStore store;
    QCOMPARE(store.read(SettingKey::Title), text);
    // Written again, the line is the one QSettings wrote.
    QVERIFY(store.write(SettingKey::Title, QStringLiteral("anders")));
    QVERIFY(store.write(SettingKey::Title, text));
    QCOMPARE(fileBytes(home.settingsFile()), before);
}

void TestSettingsFile::keepsOtherLinesByteForByte()
{
    TempHome home;
    writeFile(home.settingsFile(), foreignFile);
    SettingsStore store;
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("Alt"));
    QVERIFY(store.write(SettingKey::Title, QStringLiteral("Neu, \"zitiert\"")));
    QVERIFY(store.write(SettingKey::txt_Helpfile, QStringLiteral("C:\\Hilfe\\neu\\datei.chm")));
    QByteArray expected = foreignFile;
    expected.replace("Title=Alt\n", "Title=\"Neu, \\\"zitiert\\\"\"\n");
    expected.replace("Button=3\n", "Button=3\ntxt_Helpfile=C:\\\\Hilfe\\\\neu\\\\datei.chm\n");
    QCOMPARE(fileBytes(home.settingsFile()), expected);
    QCOMPARE(store.read(SettingKey::txt_Helpfile), QStringLiteral("C:\\Hilfe\\neu\\datei.chm"));
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("Neu, \"zitiert\""));
}

void TestSettingsFile::deleteSectionKeepsOtherLines()
{
    TempHome home;
    writeFile(home.settingsFile(), foreignFile);
    SettingsStore store;
    QVERIFY(store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QByteArray expected = foreignFile;
    // The comment stays; the header, the keys and the blank line of the section go.
    expected.replace("[Parlanto]\n", "").replace("Title=Alt\nButton=3\n\n", "");
    QCOMPARE(fileBytes(home.settingsFile()), expected);

    // A section added and removed again leaves the file as it was.
    writeFile(home.settingsFile(), "[Kalender]\na=1\n");
    QVERIFY(store.write(SettingKey::Button, QStringLiteral("2")));
    QCOMPARE(fileBytes(home.settingsFile()), QByteArray("[Kalender]\na=1\n\n[Parlanto]\nButton=2\n"));
    QVERIFY(store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QCOMPARE(fileBytes(home.settingsFile()), QByteArray("[Kalender]\na=1\n"));
}

void TestSettingsFile::foreignMarkAndLineBreaks_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("ending");
    QTest::addRow("mark, LF") << QByteArray("\xEF\xBB\xBF") << QByteArray("\n");
    QTest::addRow("mark, CR LF") << QByteArray("\xEF\xBB\xBF") << QByteArray("\r\n");
    QTest::addRow("CR alone") << QByteArray() << QByteArray("\r");
    QTest::addRow("mark, CR alone") << QByteArray("\xEF\xBB\xBF") << QByteArray("\r");
}

void TestSettingsFile::foreignMarkAndLineBreaks()
{
    // Files of Windows and old Mac editors: read as QSettings reads them, written back with the
    // mark and the line breaks they had.
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, ending);
    const auto lines = [&](const QList<QByteArray> &texts) {
        QByteArray bytes = mark;
        for (const QByteArray &text : texts)
            bytes += text + ending;
        return bytes;
    };
    TempHome home;
    writeFile(home.settingsFile(), lines({"[Parlanto]", "Title=Alt", "Button=3", "", "[Fremd]", "x=1"}));
    QSettings qt(home.settingsFile(), QSettings::IniFormat);
    QCOMPARE(qt.value(QStringLiteral("Parlanto/Title")).toString(), QStringLiteral("Alt"));

    SettingsStore store;
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("Alt"));
    QCOMPARE(store.read(SettingKey::Button), QStringLiteral("3"));
    QVERIFY(store.write(SettingKey::Title, QStringLiteral("Neu")));
    QVERIFY(store.write(SettingKey::txt_Dim, QStringLiteral("Antwort")));
    QCOMPARE(fileBytes(home.settingsFile()),
        lines({"[Parlanto]", "Title=Neu", "Button=3", "txt_Dim=Antwort", "", "[Fremd]", "x=1"}));

    // Our section removed and added again: the other lines keep their form.
    QVERIFY(store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QCOMPARE(fileBytes(home.settingsFile()), lines({"[Fremd]", "x=1"}));
    QVERIFY(store.write(SettingKey::Button, QStringLiteral("2")));
    QCOMPARE(fileBytes(home.settingsFile()), lines({"[Fremd]", "x=1", "", "[Parlanto]", "Button=2"}));
}

void TestSettingsFile::staleLockEndsSavingForTheRun_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("folder") << "folder";
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("link to /dev/null") << "device";
}

void TestSettingsFile::staleLockEndsSavingForTheRun()
{
    // Something that is no file where the lock file belongs never goes away by itself, and a FIFO
    // there would hold whoever opens it until a writer comes.
    QFETCH(QString, kind);
    TempHome home;
    writeFile(home.settingsFile(), "[Parlanto]\nButton=1\n");
    const QString lockFile = home.settingsFile() + QStringLiteral(".lock");
    if (kind == u"folder") {
        QVERIFY(QDir().mkpath(lockFile));
    } else {
#ifdef Q_OS_UNIX
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(lockFile).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), lockFile));
#else
        QSKIP("needs a FIFO and /dev/null");
#endif
    }
    SettingsStore store;
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(
            QStringLiteral("lässt sich nicht sperren \\(an der Stelle von .*\\.lock steht keine "
                           "gewöhnliche Datei\\)")));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!store.write(SettingKey::Button, QStringLiteral("2")));
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    // Said once; the next writes give up at once.
    timer.restart();
    QVERIFY(!store.write(SettingKey::Symbol, QStringLiteral("16")));
    QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(store.read(SettingKey::Button), QStringLiteral("1"));
    QCOMPARE(fileBytes(home.settingsFile()), QByteArray("[Parlanto]\nButton=1\n"));
}

void TestSettingsFile::specialSettingsFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("link to /dev/zero") << "zero";
    QTest::addRow("folder") << "folder";
}

void TestSettingsFile::specialSettingsFilesAreLeftAlone()
{
    // Read as empty without blocking, never replaced, and the user is told once.
    QFETCH(QString, kind);
#ifdef Q_OS_UNIX
    TempHome home;
    const QString path = home.settingsFile();
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"zero") {
        // A private node like /dev/zero: should the store ever write through the link, it
        // replaces this node and not the system's (which it would, running as root).
        const QString zero = home.dataPath() + QStringLiteral("/zero");
        if (::mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
            QSKIP("needs to create a device node");
        QVERIFY(QFile::link(zero, path));
    } else {
        QVERIFY(QDir().mkpath(path));
    }
    const QFileInfo before(path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("keine gewöhnliche Datei")));
    SettingsStore store;
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("Hallo Welt"));
    QVERIFY(!store.write(SettingKey::Title, QStringLiteral("neu")));
    {
        SettingsBatch batch;
        store.write(SettingKey::Button, QStringLiteral("2"));
        QVERIFY(!batch.commit());
    }
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(
        QDir(home.configPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(), 1);
#else
    QSKIP("needs FIFOs and /dev/zero");
#endif
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
