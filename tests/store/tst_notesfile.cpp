/*
 * Tests the notes file through helpers that read it as start-up does (the whole file under
 * NotesFile::sizeLimit, then decoded) and write it as shut-down does (encode, then
 * NotesFile::write). Each test sets up a TempHome and works at its notesFile() and dataPath().
 * Rows check the one-byte code-page form against UTF-8 with the mark, byte-exact round trips,
 * refusal of files that are not plain or are too large, and that a failed write or removal keeps
 * the old content and gives a reason. Unix-only tests use FIFOs, a file size limit or a private
 * tmpfs, and skip where these cannot be set up.
 */
#include "TempHome.h"
#include "store/NotesFile.h"
#include "store/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // Returns the placeholder <missing> when the file cannot be opened, so a failed comparison
    // shows a readable value instead of empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Marker that readNotes returns for a refused file, distinct from the empty text of a missing
// file.
const QString notRead = QStringLiteral("<not read>");

// The list as start-up reads it: the whole file decoded, an empty list without a file, or nothing
// at all from a file that cannot be read completely.
QString readNotes(const QString &path)
{
    // Refused covers every file that is not read completely, such as one over sizeLimit; the
    // switch then leaves it to notRead.
    const WholeFile file = WholeFile::read(path, NotesFile::sizeLimit);
    switch (file.outcome) {
    case WholeFile::Outcome::Complete:
        return NotesFile::decode(file.bytes).text;
    case WholeFile::Outcome::Missing:
        return QString();
    case WholeFile::Outcome::Refused:
        break;
    }
    return notRead;
}

// The list as shut-down writes a list that did not come from a file.
Outcome writeNotes(const QString &path, const QString &notes)
{
    // Encoding without a form lets the text choose it: one byte per character where the code page
    // holds every character, else UTF-8 with the mark, as the tests below expect.
    return NotesFile::write(path, NotesFile::encode(notes));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY only returns from this void helper on failure, so the calling test goes on, and a
    // write error shows up later as wrong content.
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
    void codePageTable_data();
    void codePageTable();
    void everyByteReadsBack_data();
    void everyByteReadsBack();
    void specialFilesAreNotRead_data();
    void specialFilesAreNotRead();
    void missingFileGivesEmptyText();
    void clearCheckRemovesFile();
    void shorterListReplacesLongerFile();
    void createsMissingFolder();
    void unwritablePlaceKeepsOldFile();
    void failedWriteKeepsOldFile();
    void trashOfAnotherDisk_data();
    void trashOfAnotherDisk();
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
    // An empty list writes a file of zero bytes, not a mark.
    QTest::addRow("empty list") << QString() << QByteArray();
    QTest::addRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::addRow("umlauts") << QStringLiteral("Ää Öö Üü ß") << QByteArray("\xC4\xE4 \xD6\xF6 \xDC\xFC \xDF");
    QTest::addRow("euro") << QStringLiteral("5 €") << QByteArray("5 \x80");
    QTest::addRow("quotes and tabs") << QStringLiteral("\t„Zitat“ ‚x‘")
                                     << QByteArray("\t\x84Zitat\x93 \x82x\x91");
    // NUL is a character like any other and takes one zero byte.
    QTest::addRow("NUL") << QString(QChar(0)) << QByteArray(1, '\0');
}

void TestNotesFile::writesOneBytePerCharacter()
{
    QFETCH(QString, notes);
    QFETCH(QByteArray, bytes);
    TempHome home;
    QVERIFY(writeNotes(NotesFile::path(), notes));
    QVERIFY(QFile::exists(home.notesFile()));
    QCOMPARE(bytesOf(home.notesFile()), bytes);
    // Reading back shows that these bytes decode to the same list.
    QCOMPARE(readNotes(NotesFile::path()), notes);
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
    QVERIFY(writeNotes(NotesFile::path(), notes));
    // Once any character is outside the code page, the whole text is written as UTF-8 after the
    // three-byte mark, including the characters the code page could hold; the row that starts like
    // the mark fits the code page yet still gets this form.
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("\xEF\xBB\xBF") + notes.toUtf8());
    QCOMPARE(readNotes(NotesFile::path()), notes);
}

void TestNotesFile::readsBytesAsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notes");
    // Bytes that are not UTF-8 and have no mark are read one byte per character through the code
    // page.
    QTest::addRow("code page") << QByteArray("Gr\xF6\xDF\x65\r\n\x80") << QStringLiteral("Größe\r\n€");
    QTest::addRow("lone CR kept") << QByteArray("a\rb\n") << QStringLiteral("a\rb\n");
    // 0x1A is kept as a character; it does not end the text.
    QTest::addRow("byte 0x1A") << QByteArray("a\x1A") << QStringLiteral("a\x1A");
    QTest::addRow("marked UTF-8") << QByteArray("\xEF\xBB\xBF\xE2\x9C\x93\r\n") << QStringLiteral("✓\r\n");
    // Valid UTF-8 is read as UTF-8 even without the mark.
    QTest::addRow("UTF-8 without mark")
        << QByteArray("Gr\xC3\xB6\xC3\x9F\x65 \xE2\x86\x92") << QStringLiteral("Größe →");
    // The check for ASCII takes eight bytes at a time, then the rest one by one.
    QTest::addRow("UTF-8 after 16 ASCII bytes")
        << QByteArray(16, 'a') + "\xC3\xB6" << QString(16, u'a') + QStringLiteral("ö");
    QTest::addRow("code page after 16 ASCII bytes")
        << QByteArray(16, 'a') + "\xF6" << QString(16, u'a') + QStringLiteral("ö");
    // The sequence starts at the eighth byte and ends at the ninth, across the edge of the first
    // eight-byte step.
    QTest::addRow("UTF-8 across the eighth byte") << QByteArray("abcdefg\xC3\xB6") + QByteArray(16, 'c')
                                                  << QStringLiteral("abcdefgö") + QString(16, u'c');
    // Only the first mark is taken off; a second one stays in the text as U+FEFF.
    QTest::addRow("second mark kept") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx");
    // Not UTF-8 after all: every byte stays one character, nothing becomes U+FFFD.
    QTest::addRow("invalid UTF-8 after the mark")
        << QByteArray("\xEF\xBB\xBF\xE4rger\xFF") << QStringLiteral("ï»¿ärgerÿ");
}

void TestNotesFile::readsBytesAsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notes);
    TempHome home;
    writeBytes(home.notesFile(), bytes);
    QCOMPARE(readNotes(home.notesFile()), notes);
}

void TestNotesFile::codePageTable_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("character");
    // Expected character for each byte from 0x80 to 0x9F, indexed by byte - 0x80.
    const char16_t upper[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
        0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
        0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        QTest::addRow("0x%X", byte) << byte << int(upper[byte - 0x80]);
    // The two ends of the range above 0x9F, where each byte stands for the character of the same
    // number.
    QTest::addRow("0xA0") << 0xA0 << 0xA0;
    QTest::addRow("0xFF") << 0xFF << 0xFF;
}

void TestNotesFile::codePageTable()
{
    // The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
    // control characters of the same number, so they too come back as they were.
    QFETCH(int, byte);
    QFETCH(int, character);
    TempHome home;
    // Each row checks both ways: the single byte reads as the character, and that character alone
    // writes back as the same single byte.
    writeBytes(home.notesFile(), QByteArray(1, char(byte)));
    QCOMPARE(readNotes(home.notesFile()), QString(QChar(char16_t(character))));
    QVERIFY(writeNotes(home.notesFile(), QString(QChar(char16_t(character)))));
    QCOMPARE(bytesOf(home.notesFile()), QByteArray(1, char(byte)));
}

void TestNotesFile::everyByteReadsBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray all;
    // Every byte value once, in order, so the code-page form must carry each of the 256 bytes back
    // unchanged.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QTest::addRow("all 256 bytes") << all;
    QTest::addRow("mark, then no UTF-8") << QByteArray("\xEF\xBB\xBF") + all;
    // The mark followed by a UTF-8 sequence cut off after two of its three bytes.
    QTest::addRow("mark, cut UTF-8 sequence") << QByteArray("\xEF\xBB\xBF"
                                                            "a\xE2\x9C");
    // A surrogate written in UTF-8 form is not valid UTF-8; the bytes must still come back
    // unchanged.
    QTest::addRow("mark, encoded surrogate") << QByteArray("\xEF\xBB\xBF\xED\xA0\x80");
    QTest::addRow("UTF-8 without mark") << QByteArray("Gr\xC3\xB6\xC3\x9F\x65\r\n\xE2\x86\x92");
    QTest::addRow("ASCII") << QByteArray("plain\r\n");
}

void TestNotesFile::everyByteReadsBack()
{
    QFETCH(QByteArray, bytes);
    TempHome home;
    writeBytes(home.notesFile(), bytes);
    // decode reports the form it found along with the text, and encode with that form must rebuild
    // the exact file, mark and all.
    const NotesFile::Content read = NotesFile::decode(bytesOf(home.notesFile()));
    QVERIFY(NotesFile::write(home.notesFile(), NotesFile::encode(read.text, read.form)));
    QCOMPARE(bytesOf(home.notesFile()), bytes);
}

void TestNotesFile::specialFilesAreNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("link to /dev/zero") << "zero";
    QTest::addRow("link to a FIFO") << "fifo link";
    QTest::addRow("larger than the limit") << "large";
    QTest::addRow("folder") << "folder";
}

void TestNotesFile::specialFilesAreNotRead()
{
    // None of them may block or be read without end; none is read at all.
    QFETCH(QString, kind);
#ifdef Q_OS_UNIX
    TempHome home;
    // Each kind puts something other than a plain file of allowed size at the notes path; the FIFO
    // that the link points to lies in the data folder.
    const QByteArray path = QFile::encodeName(home.notesFile());
    const QByteArray fifo = QFile::encodeName(home.dataPath() + QStringLiteral("/fifo"));
    if (kind == u"fifo") {
        // Opening a FIFO for reading blocks while no writer has it open, so this row hangs unless
        // the read refuses it.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == u"fifo link") {
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QVERIFY(QFile::link(QFile::decodeName(fifo), home.notesFile()));
    } else if (kind == u"zero") {
        // QFile::link makes a symbolic link, so the notes path only looks like a file until its
        // target is checked.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), home.notesFile())); // only ever read here
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(home.notesFile()));
    } else {
        // One byte over sizeLimit must already be refused.
        QFile large(home.notesFile());
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(NotesFile::sizeLimit + 1)); // sparse: takes no room on the disk
    }
    QCOMPARE(readNotes(home.notesFile()), notRead);
#else
    QSKIP("needs FIFOs and /dev/zero");
#endif
}

void TestNotesFile::missingFileGivesEmptyText()
{
    TempHome home;
    // A missing file is not refused: it gives an empty list.
    QCOMPARE(readNotes(home.notesFile()), QString());
}

void TestNotesFile::clearCheckRemovesFile()
{
    TempHome home;
    writeBytes(home.notesFile(), "alte Notizen");
    QVERIFY(NotesFile::remove(home.notesFile()));
    QVERIFY(!QFile::exists(home.notesFile()));
    // Nothing to remove is no failure.
    QVERIFY(NotesFile::remove(home.notesFile()));
    QVERIFY(!QFile::exists(home.notesFile()));
}

void TestNotesFile::shorterListReplacesLongerFile()
{
    TempHome home;
    // A longer file written first shows that write replaces the whole file rather than overwriting
    // only its start.
    writeBytes(home.notesFile(), QByteArray(5000, 'x'));
    QVERIFY(writeNotes(home.notesFile(), QStringLiteral("kurz")));
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("kurz"));
    QVERIFY(writeNotes(home.notesFile(), QString()));
    QCOMPARE(QFileInfo(home.notesFile()).size(), 0);
}

void TestNotesFile::createsMissingFolder()
{
    TempHome home;
    // With the whole data folder gone, write must create it on the way to the notes file.
    QVERIFY(QDir(home.dataPath()).removeRecursively());
    QVERIFY(writeNotes(NotesFile::path(), QStringLiteral("da")));
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("da"));
}

void TestNotesFile::unwritablePlaceKeepsOldFile()
{
    TempHome home;
    // Below a plain file nothing can be created, not even by root.
    const QString blocker = home.dataPath() + QStringLiteral("/datei");
    writeBytes(blocker, "alt");
    const Outcome below = writeNotes(blocker + QStringLiteral("/Parlanto.txt"), QStringLiteral("neu"));
    // The write fails and the plain file standing in the way keeps its bytes.
    QVERIFY(!below);
    QVERIFY(!below.reason().isEmpty()); // the box on closing names it
    QCOMPARE(bytesOf(blocker), QByteArray("alt"));

    // A notes file that is a folder cannot be replaced; whatever it holds stays.
    const QString folder = home.dataPath() + QStringLiteral("/Ordner.txt");
    // The folder has something inside, so neither a replace nor a remove could succeed by taking
    // away an empty folder.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inhalt")));
    QVERIFY(!writeNotes(folder, QStringLiteral("neu")));
    const Outcome removed = NotesFile::remove(folder);
    QVERIFY(!removed);
    QVERIFY(!removed.reason().isEmpty());
    QVERIFY(QFileInfo(folder + QStringLiteral("/inhalt")).isDir());

    // Without any place there is nothing to write to.
    QCOMPARE(writeNotes(QString(), QStringLiteral("neu")).reason(),
        QStringLiteral("es ist kein Ordner für die Notizen bekannt"));
}

void TestNotesFile::failedWriteKeepsOldFile()
{
#ifdef Q_OS_UNIX
    TempHome home;
    writeBytes(home.notesFile(), "alte Notizen");
    // A file size limit makes the write itself fail half-way, as a full disk would.
    rlimit old{};
    // The current limits are saved so they can be restored right after the write, before any check
    // could return early.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignored, it
    // makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 100 bytes is well below the 5000 characters written, so the write stops part-way.
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Outcome saved = writeNotes(home.notesFile(), QString(5000, u'n'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);
    QVERIFY(!saved.reason().isEmpty());
    QCOMPARE(bytesOf(home.notesFile()), QByteArray("alte Notizen"));
    // No file other than the notes file is left in the data folder after the failed write.
    QCOMPARE(QDir(home.dataPath()).entryList(QDir::Files), QStringList{QStringLiteral("Parlanto.txt")});
#else
    QSKIP("needs a file size limit");
#endif
}

void TestNotesFile::trashOfAnotherDisk_data()
{
    // What is at the top of the other disk beforehand, and whether the old notes go into the trash
    // there (else beside the notes as .bak).
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("trashed");
    QTest::addRow("no trash yet") << "none" << true;
    QTest::addRow("our own trash") << "own" << true;
    // A trash that another user owns is unfit even when its mode lets everyone write to it.
    QTest::addRow("trash open to everyone, made by another user") << "open" << false;
    QTest::addRow("trash of another user") << "foreign" << false;
    QTest::addRow("link to another user's folder") << "link" << false;
    // A full disk leaves no room for the trash copy, so the old text must go beside the notes as
    // .bak.
    QTest::addRow("disk full") << "full" << false;
}

void TestNotesFile::trashOfAnotherDisk()
{
    // The notes linked into a folder on another disk (a tmpfs of this test's own), and replaced by
    // an empty list: the old text goes into that disk's trash only where the trash is the user's
    // alone, and only with a complete .trashinfo.
    QFETCH(QString, before);
    QFETCH(bool, trashed);
#ifdef Q_OS_LINUX
    TempHome home;
    const QString disk = home.configPath() + QStringLiteral("/disk");
    QVERIFY(QDir().mkpath(disk));
    // unshare gives the test its own mount namespace, and marking all mounts private keeps the 64k
    // tmpfs from showing anywhere else.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("parlanto-test", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("needs a file system of the test's own (root, or a user namespace)");
    // Lazy unmount on every way out of the slot, including an early return through QSKIP or a
    // failed check.
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    // The per-user trash at the top of the disk: .Trash- followed by the effective user id.
    const QString trash = disk + QStringLiteral("/.Trash-") + QString::number(::geteuid());
    const QString elsewhere = disk + QStringLiteral("/anderswo");
    const QByteArray trashPath = QFile::encodeName(trash);
    if (before == u"own") {
        QCOMPARE(::mkdir(trashPath.constData(), 0700), 0);
    } else if (before == u"open" || before == u"foreign") {
        QCOMPARE(::mkdir(trashPath.constData(), 0700), 0);
        QCOMPARE(::chmod(trashPath.constData(), before == u"open" ? 0777 : 0700), 0);
        // Handing the folder to another user id needs root or the right to change owners, hence
        // the skip.
        if (::chown(trashPath.constData(), ::geteuid() + 4242, ::getegid()) != 0)
            QSKIP("needs to give a folder to another user");
    } else if (before == u"link") {
        QVERIFY(QDir().mkpath(elsewhere));
        // The trash name is a symbolic link to another folder, which must not be followed.
        QVERIFY(QFile::link(elsewhere, trash));
    }
    const QString target = disk + QStringLiteral("/Notizen.txt");
    writeBytes(target, "alte Notizen\r\n");
    // The notes path in the home is a link to the file on the other disk, so the old text lies
    // there.
    QVERIFY(QFile::link(target, home.notesFile()));
    if (before == u"full") {
        QFile filler(disk + QStringLiteral("/voll"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // Writes 4096-byte blocks until a write or flush fails, leaving the disk full.
        while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) { }
    }

    // PutAside keeps the old content before the empty list is written; where it ends up is what
    // each row checks.
    const Outcome written = NotesFile::write(home.notesFile(), QByteArray(), NotesFile::Previous::PutAside);
    QVERIFY2(written, qPrintable(written.reason()));
    // The link itself stays; only the file it points to is emptied.
    QCOMPARE(QFileInfo(home.notesFile()).symLinkTarget(), target);
    QCOMPARE(bytesOf(target), QByteArray());
    if (trashed) {
        struct stat status = {};
        QCOMPARE(::lstat(trashPath.constData(), &status), 0);
        // The trash must be mode 0700, also when write created it.
        QCOMPARE(status.st_mode & 0777, 0700u);
        QCOMPARE(bytesOf(trash + QStringLiteral("/files/Parlanto.txt")), QByteArray("alte Notizen\r\n"));
        const QByteArray info = bytesOf(trash + QStringLiteral("/info/Parlanto.txt.trashinfo"));
        // The info file starts with its section header, the path of the notes link and a deletion
        // date beginning with 20.
        QVERIFY2(info.startsWith(
                     "[Trash Info]\nPath=" + QFile::encodeName(home.notesFile()) + "\nDeletionDate=20"),
            info.constData());
        QVERIFY(info.endsWith('\n'));
    } else {
        // Any unfit trash, a full disk included, sends the old text to a .bak beside the notes
        // path.
        QCOMPARE(bytesOf(home.notesFile() + QStringLiteral(".bak")), QByteArray("alte Notizen\r\n"));
        // Nothing went into the place that was not fit for it.
        QCOMPARE(QDir(trash + QStringLiteral("/files")).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(trash + QStringLiteral("/info")).entryList(QDir::Files), QStringList());
        // The folder the link pointed to must stay empty, which shows the link was not followed.
        QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
#else
    Q_UNUSED(trashed);
    QSKIP("needs a file system of the test's own");
#endif
}

QTEST_GUILESS_MAIN(TestNotesFile)
#include "tst_notesfile.moc"
