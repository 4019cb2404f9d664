#include "TempHome.h"
#include "store/SettingConversions.h"
#include "store/SettingForm.h"
#include "store/SettingsBatch.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void roundTripsTextExactly_data();
    void roundTripsTextExactly();
    void missingValueGivesDefault();
    void handEditedValues_data();
    void handEditedValues();
    void replacesValue();
    void deleteSectionRemovesOnlyThatSection();
    void deleteMissingSectionFails();
    void failedWriteReturnsFalse();
    void followsChangedConfigFolder();
    void keyTableIsComplete();
    void batchWritesTogether();
    void batchReportsFailedCommit();
    void readsWhatEarlierVersionsWrote_data();
    void readsWhatEarlierVersionsWrote();
    void keepsOtherLinesByteForByte();
    void deleteSectionKeepsOtherLines();
    void staleLockEndsSavingForTheRun();
    void specialSettingsFilesAreLeftAlone_data();
    void specialSettingsFilesAreLeftAlone();
};

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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

void TestSettingsStore::roundTripsTextExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << QStringLiteral("0");
    QTest::addRow("index") << QStringLiteral("768");
    QTest::addRow("boolean") << QStringLiteral("True");
    QTest::addRow("empty") << QString();
    QTest::addRow("commas") << QStringLiteral("Hallo, Welt, wie geht's");
    QTest::addRow("only a comma") << QStringLiteral(",");
    QTest::addRow("quotes") << QStringLiteral("Sag \"\"Hallo\"\" \"");
    QTest::addRow("CR LF lines") << QStringLiteral("Zeile 1\r\nZeile 2\r\n\r\nZeile 4\r\n");
    QTest::addRow("lone CR and LF") << QStringLiteral("a\rb\nc");
    QTest::addRow("outer blanks") << QStringLiteral("   Titel mit Rand  ");
    QTest::addRow("blanks only") << QStringLiteral("   ");
    QTest::addRow("tab") << QStringLiteral("\tvorne\t");
    QTest::addRow("equals semicolon hash") << QStringLiteral("a=b; c # d ;e");
    QTest::addRow("leading hash") << QStringLiteral("# kein Kommentar");
    QTest::addRow("leading semicolon") << QStringLiteral("; auch keiner");
    QTest::addRow("section lookalike") << QStringLiteral("[Parlanto]\r\nOption=True");
    QTest::addRow("umlauts") << QStringLiteral("Größe Übermaß äöü ÄÖÜ ß");
    QTest::addRow("euro and beyond") << QStringLiteral("€ Ω ✓ 😀");
    QTest::addRow("variant lookalike") << QStringLiteral("@Variant(\\0\\0\\0\\x7f)");
    QTest::addRow("byte array lookalike") << QStringLiteral("@ByteArray(abc)");
    QTest::addRow("invalid lookalike") << QStringLiteral("@Invalid()");
    QTest::addRow("at signs") << QStringLiteral("@@x@");
    QTest::addRow("backslashes") << QStringLiteral("C:\\Hilfe\\datei.chm \\n \\x41");
    QTest::addRow("control characters") << QString::fromUtf16(u"a\u0001b\u001fc");
}

void TestSettingsStore::roundTripsTextExactly()
{
    QFETCH(QString, text);
    TempHome home;
    SettingsStore store;
    QVERIFY(store.writeValue(
        SettingsStore::application(), SettingsStore::section(), QStringLiteral("Wert"), text));
    const QString back = store.readValue(SettingsStore::application(), SettingsStore::section(),
        QStringLiteral("Wert"), QStringLiteral("fehlt"));
    QCOMPARE(back, text);

    // The value is in the file the user's other tools expect, under the section "Parlanto".
    QVERIFY(QFile::exists(home.settingsFile()));
    const QSettings direct(home.settingsFile(), QSettings::IniFormat);
    QCOMPARE(direct.value(QStringLiteral("Parlanto/Wert")).toString(), text);
}

void TestSettingsStore::missingValueGivesDefault()
{
    TempHome home;
    SettingsStore store;
    const QString app = SettingsStore::application();
    QCOMPARE(store.readValue(app, QStringLiteral("Parlanto"), QStringLiteral("Top1"), QString()), QString());
    QCOMPARE(store.readValue(QStringLiteral("Niemand"), QStringLiteral("X"), QStringLiteral("Y"),
                 QStringLiteral("Hallo Welt")),
        QStringLiteral("Hallo Welt"));
    QVERIFY(store.writeValue(app, QStringLiteral("Parlanto"), QStringLiteral("Title"), QStringLiteral("da")));
    QCOMPARE(store.readValue(app, QStringLiteral("Parlanto"), QStringLiteral("Other"), QStringLiteral("d")),
        QStringLiteral("d"));
    QCOMPARE(store.readValue(app, QStringLiteral("Anders"), QStringLiteral("Title"), QStringLiteral("d")),
        QStringLiteral("d"));
    QCOMPARE(store.read(SettingKey::Option_Norm), QStringLiteral("6"));
    QCOMPARE(store.read(SettingKey::BoxText), QStringLiteral("Hallo Welt"));
}

void TestSettingsStore::handEditedValues_data()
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

void TestSettingsStore::handEditedValues()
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

void TestSettingsStore::replacesValue()
{
    TempHome home;
    SettingsStore store;
    QVERIFY(store.write(SettingKey::Button, QStringLiteral("3")));
    QVERIFY(store.write(SettingKey::Button, QStringLiteral("3")));
    QVERIFY(store.writeIndex(SettingKey::Button, 5));
    QCOMPARE(store.read(SettingKey::Button), QStringLiteral("5"));
    QVERIFY(store.writeBool(SettingKey::Option, true));
    QCOMPARE(store.read(SettingKey::Option), QStringLiteral("True"));
    QVERIFY(store.writeBool(SettingKey::Option, false));
    QCOMPARE(store.read(SettingKey::Option), QStringLiteral("False"));
}

void TestSettingsStore::deleteSectionRemovesOnlyThatSection()
{
    TempHome home;
    SettingsStore store;
    const QString app = SettingsStore::application();
    QVERIFY(
        store.writeValue(app, QStringLiteral("Anderes"), QStringLiteral("Key"), QStringLiteral("bleibt")));
    QVERIFY(store.write(SettingKey::Option, QStringLiteral("True")));
    QVERIFY(store.writeValue(app, SettingsStore::section(), QStringLiteral("Top20"), QStringLiteral("T")));

    QVERIFY(store.deleteSection(app, SettingsStore::section()));
    QCOMPARE(store.read(SettingKey::Option), QStringLiteral("False"));
    QCOMPARE(store.readValue(app, SettingsStore::section(), QStringLiteral("Top20"), QString()), QString());
    QCOMPARE(store.readValue(app, QStringLiteral("Anderes"), QStringLiteral("Key"), QString()),
        QStringLiteral("bleibt"));
    const QSettings direct(home.settingsFile(), QSettings::IniFormat);
    QVERIFY(!direct.childGroups().contains(QStringLiteral("Parlanto")));
}

void TestSettingsStore::deleteMissingSectionFails()
{
    TempHome home;
    SettingsStore store;
    QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QVERIFY(store.writeValue(
        SettingsStore::application(), QStringLiteral("Anderes"), QStringLiteral("K"), QStringLiteral("v")));
    QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QVERIFY(store.deleteSection(SettingsStore::application(), QStringLiteral("Anderes")));
    QVERIFY(!store.deleteSection(SettingsStore::application(), QStringLiteral("Anderes")));
}

void TestSettingsStore::failedWriteReturnsFalse()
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

void TestSettingsStore::followsChangedConfigFolder()
{
    SettingsStore store;
    {
        TempHome first;
        QVERIFY(store.write(SettingKey::Title, QStringLiteral("erste")));
        QVERIFY(QFile::exists(first.settingsFile()));
    }
    TempHome second;
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("Hallo Welt"));
    QVERIFY(store.write(SettingKey::Title, QStringLiteral("zweite")));
    QVERIFY(QFile::exists(second.settingsFile()));
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("zweite"));
}

void TestSettingsStore::keyTableIsComplete()
{
    // Every key has its own name, and its default reads back under its form.
    QSet<QString> names;
    const SettingsStore store;
    for (int k = int(SettingKey::MsgBox_Codelaenge); k <= int(SettingKey::YPos); ++k) {
        const auto key = SettingKey(k);
        const QString name = store.keyName(key);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(k)));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        const QString text = settingDefault(key);
        switch (settingForm(key)) {
        case SettingForm::Index:
            QVERIFY2(SettingConversions::toIndex(text).has_value(), qPrintable(name));
            break;
        case SettingForm::Check:
            QVERIFY2(text == u"0" || text == u"1", qPrintable(name));
            break;
        case SettingForm::Boolean:
            QVERIFY2(text == u"False", qPrintable(name));
            break;
        case SettingForm::FreeText:
            break;
        }
    }
    QCOMPARE(names.size(), 27);
}

void TestSettingsStore::batchWritesTogether()
{
    TempHome home;
    SettingsStore store;
    {
        SettingsBatch batch;
        QVERIFY(store.write(SettingKey::Button, QStringLiteral("3")));
        QCOMPARE(store.read(SettingKey::Button), QStringLiteral("3"));
        QVERIFY(!QFile::exists(home.settingsFile()));
        QVERIFY(store.deleteSection(SettingsStore::application(), SettingsStore::section()));
        QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
        QCOMPARE(store.read(SettingKey::Button), QStringLiteral("0"));
        QVERIFY(store.write(SettingKey::Symbol, QStringLiteral("16")));
        {
            SettingsBatch inner;
            QVERIFY(store.write(SettingKey::Default, QStringLiteral("512")));
            QVERIFY(inner.commit());
        }
        QVERIFY(!QFile::exists(home.settingsFile()));
        // Another application is not part of the batch.
        QVERIFY(store.writeValue(QStringLiteral("Anderer Hersteller"), QStringLiteral("S"),
            QStringLiteral("K"), QStringLiteral("v")));
        QVERIFY(QFile::exists(home.configPath() + QStringLiteral("/Anderer Hersteller.conf")));
    }
    const QSettings direct(home.settingsFile(), QSettings::IniFormat);
    QCOMPARE(direct.value(QStringLiteral("Parlanto/Symbol")).toString(), QStringLiteral("16"));
    QCOMPARE(direct.value(QStringLiteral("Parlanto/Default")).toString(), QStringLiteral("512"));
    QVERIFY(!direct.contains(QStringLiteral("Parlanto/Button")));
}

void TestSettingsStore::batchReportsFailedCommit()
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

void TestSettingsStore::readsWhatEarlierVersionsWrote_data()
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

void TestSettingsStore::readsWhatEarlierVersionsWrote()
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

void TestSettingsStore::keepsOtherLinesByteForByte()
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

void TestSettingsStore::deleteSectionKeepsOtherLines()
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

void TestSettingsStore::staleLockEndsSavingForTheRun()
{
    // A folder where the lock file belongs never goes away by itself.
    TempHome home;
    writeFile(home.settingsFile(), "[Parlanto]\nButton=1\n");
    QVERIFY(QDir().mkpath(home.settingsFile() + QStringLiteral(".lock")));
    SettingsStore store;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ist gesperrt")));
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

void TestSettingsStore::specialSettingsFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("link to /dev/zero") << "zero";
    QTest::addRow("folder") << "folder";
}

void TestSettingsStore::specialSettingsFilesAreLeftAlone()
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

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
