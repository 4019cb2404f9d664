// The notes file through the real list box: a close without an edit leaves the file byte for byte
// as it was, an edit keeps every line it did not touch, a file that cannot be read is left alone
// (and the user told so at start), and a notes file that cannot be written makes the window ask.

#include "ModalAnswer.h"
#include "TestFiles.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A start with remembered settings, which has always loaded the notes.
void remember()
{
    // Writing the Option key as true is what every test that expects its notes in the list does
    // before openWindow(); a test that never calls remember() starts from settings that are not
    // remembered.
    SettingsStore store;
    QVERIFY(store.writeBool(SettingKey::Option, true));
}

// The window gets RecordingDialogs, so the boxes it asks its dialogs for can be read back through
// msgBoxes() instead of showing on screen. The window is not shown here; tests that need it
// exposed call show() themselves.
std::unique_ptr<MainWindow> openWindow()
{
    return std::make_unique<MainWindow>(std::make_unique<RecordingDialogs>());
}

// Looks the list up by object name, so the tests reach the same widget the user types into rather
// than a copy of its text.
QPlainTextEdit *notesBox(MainWindow &window)
{
    return window.findChild<QPlainTextEdit *>(QStringLiteral("Liste_Lager"));
}

// Compares the caption exactly, mnemonic ampersand included, so callers pass "&Abbrechen" and not
// "Abbrechen"; with no such button the result is nullptr.
QAbstractButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Prefixed to rows whose file starts with this mark; the edit rows show which of two marks the
// list keeps as the file's own and which as text.
const QByteArray mark = "\xEF\xBB\xBF";

// HOME on the notes' own disk while it lives, so that the trash is the one of XDG_DATA_HOME and
// not one at the top of another disk.
class HomeOnNotesDisk {
public:
    // HOME is saved before it is changed so that the destructor can put back the value the process
    // had.
    explicit HomeOnNotesDisk(const TempHome &home)
        : m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(home.dataPath()));
    }
    // Restores HOME when the test's scope ends, also when a QCOMPARE returns early, so later tests
    // in the same run see the old home again.
    ~HomeOnNotesDisk() { qputenv("HOME", m_oldHome); }
    // Copying is deleted so that only one object restores HOME, and it does so only once.
    HomeOnNotesDisk(const HomeOnNotesDisk &) = delete;
    HomeOnNotesDisk &operator=(const HomeOnNotesDisk &) = delete;

private:
    // HOME as it was before construction, as raw bytes from qgetenv.
    const QByteArray m_oldHome;
};

} // namespace

// Each slot with a _data twin runs once per row that the twin adds, with QFETCH reading that row's
// columns; every row builds its own TempHome, so no row sees another's files.
class TestNotesKeeping : public QObject {
    Q_OBJECT
private slots:
    void closeWithoutEditKeepsBytes_data();
    void closeWithoutEditKeepsBytes();
    void editKeepsUntouchedLines_data();
    void editKeepsUntouchedLines();
    void unreadableFileIsLeftAlone();
    void failedSaveAsks_data();
    void failedSaveAsks();
    void otherProgramsLinesSurvive_data();
    void otherProgramsLinesSurvive();
    void removedNotesCanBeTakenBack_data();
    void removedNotesCanBeTakenBack();
    void uncheckedSwitchSaysWhereNotesGo();
    void linkedNotesKeepTheirText_data();
    void linkedNotesKeepTheirText();
    void utf8WithoutMarkStaysUtf8_data();
    void utf8WithoutMarkStaysUtf8();
    void asideFailuresNameTheirCause_data();
    void asideFailuresNameTheirCause();
    void notesNeverPassTheLimit();
    void copySaysWhenTheNotesWouldPassTheLimit_data();
    void copySaysWhenTheNotesWouldPassTheLimit();
};

// The rows cover line ends, Unicode separators, repeated and broken marks, a code page, control
// characters and an empty file; a close without an edit must write none of them differently.
void TestNotesKeeping::closeWithoutEditKeepsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("LF only") << QByteArray("eins\nzwei\n\ndrei\n");
    // A lone CR, then CR LF, and no line end after the last line: all three must survive
    // unchanged.
    QTest::addRow("lone CR") << QByteArray("eins\rzwei\r\ndrei");
    QTest::addRow("line and paragraph separator") << mark
            + QByteArray("eins\xE2\x80\xA8zwei\xE2\x80\xA9"
                         "drei");
    QTest::addRow("second mark") << mark + mark + QByteArray("eins\r\nzwei");
    QTest::addRow("invalid UTF-8 after the mark") << mark + QByteArray("eins\n\xFF zwei\n");
    // No mark and bytes above 0x7F with CR LF; the file comes back byte for byte although it went
    // through the list's text.
    QTest::addRow("code page") << QByteArray("Gr\xF6\xDF\x65\r\n\x80 \x81\x8D\x8F\x90\x9D");
    QTest::addRow("UTF-8 that fits the code page") << mark + QByteArray("\xC3\xA4rger\r\n");
    // The explicit length 7 keeps the NUL and what follows it; without it QByteArray would stop at
    // the NUL and hold only "a".
    QTest::addRow("NUL and tab") << QByteArray("a\0b\tc\r\n", 7);
    QTest::addRow("empty") << QByteArray();
}

void TestNotesKeeping::closeWithoutEditKeepsBytes()
{
    QFETCH(QByteArray, bytes);
    TempHome home;
    remember();
    writeFile(home.notesFile(), bytes);
    std::unique_ptr<MainWindow> window = openWindow();
    // The list must show something unless the file was empty, so the round trip really goes
    // through the list and is not a file the window never read.
    QVERIFY(!notesBox(*window)->toPlainText().isEmpty() || bytes.isEmpty());
    window->close();
    QCOMPARE(fileBytes(home.notesFile()), bytes);
}

// A second column holds the file expected after an "X" is typed at the very start of the list.
void TestNotesKeeping::editKeepsUntouchedLines_data()
{
    // The edit puts an "X" at the start of the list.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("edited");
    QTest::addRow("LF only") << QByteArray("eins\nzwei\n\ndrei\n") << QByteArray("Xeins\nzwei\n\ndrei\n");
    QTest::addRow("lone CR") << QByteArray("eins\rzwei\r\ndrei") << QByteArray("Xeins\rzwei\r\ndrei");
    QTest::addRow("line and paragraph separator") << mark
            + QByteArray("eins\xE2\x80\xA8zwei\xE2\x80\xA9"
                         "drei")
                                                  << mark
            + QByteArray("Xeins\xE2\x80\xA8zwei\xE2\x80\xA9"
                         "drei");
    // The first mark stays the file's own mark ahead of the X, while the second is text and stays
    // after it.
    QTest::addRow("second mark") << mark + mark + QByteArray("eins\nzwei")
                                 << mark + QByteArray("X") + mark + QByteArray("eins\nzwei");
    // Here the X goes before the mark: with invalid UTF-8 behind it, the mark is kept as bytes of
    // the text, not taken as the file's encoding.
    QTest::addRow("invalid UTF-8 after the mark")
        << mark + QByteArray("eins\n\xFF zwei\n") << QByteArray("X") + mark + QByteArray("eins\n\xFF zwei\n");
    QTest::addRow("code page") << QByteArray("Gr\xF6\xDF\x65\n\x81\n")
                               << QByteArray("XGr\xF6\xDF\x65\n\x81\n");
    QTest::addRow("UTF-8 stays UTF-8")
        << mark + QByteArray("\xC3\xA4rger\n") << mark + QByteArray("X\xC3\xA4rger\n");
}

// The edit goes through a QTextCursor on the list's document, so no show and no key events are
// needed.
void TestNotesKeeping::editKeepsUntouchedLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, edited);
    TempHome home;
    remember();
    writeFile(home.notesFile(), bytes);
    std::unique_ptr<MainWindow> window = openWindow();
    QTextCursor cursor(notesBox(*window)->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QStringLiteral("X"));
    window->close();
    QCOMPARE(fileBytes(home.notesFile()), edited);

    // Code appended by a copy follows with CR LF; the lines before it stay as they were.
    std::unique_ptr<MainWindow> next = openWindow();
    next->findChild<QCheckBox *>(QStringLiteral("Check_VBCodeListe"))->setChecked(true);
    next->findChild<QPushButton *>(QStringLiteral("cmd_Copy"))->click();
    // The code is compared as Latin-1 bytes, the form it is expected to take in the file.
    const QByteArray code = next->codeText().toLatin1();
    next->close();
    const QByteArray saved = fileBytes(home.notesFile());
    // An LF-only file keeps its LF lines, while the appended block starts with CR LF, a blank line
    // and the "--- Erzeugt am " header.
    QVERIFY2(saved.startsWith(edited + "\r\n\r\n--- Erzeugt am "), saved.constData());
    // The header line ends in a space and 64 dashes, then CR LF and the code itself.
    QVERIFY(saved.endsWith(" " + QByteArray(64, '-') + "\r\n" + code));
}

void TestNotesKeeping::unreadableFileIsLeftAlone()
{
#ifdef Q_OS_UNIX
    TempHome home;
    // A FIFO stands where the notes file belongs: the path exists but is not a regular file.
    QCOMPARE(::mkfifo(QFile::encodeName(home.notesFile()).constData(), 0600), 0);
    // The warning that the notes could not be read is expected in the log; without this line
    // QtTest would report it as unexpected output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Die Notizen in .* konnten nicht")));
    std::unique_ptr<MainWindow> window = openWindow();
    window->show();
    QMessageBox *notice = nullptr;
    // The notice comes only after the window shows, so QTRY_VERIFY polls until a visible
    // QMessageBox named saveNotice exists.
    QTRY_VERIFY(
        (notice = window->findChild<QMessageBox *>(QStringLiteral("saveNotice"))) && notice->isVisible());
    QCOMPARE(notice->icon(), QMessageBox::Warning);
    QCOMPARE(notice->text(),
        QStringLiteral("Die Notizen in %1 konnten nicht vollständig gelesen werden (es ist keine gewöhnliche "
                       "Datei). Sie werden in dieser Sitzung nicht gespeichert.")
            .arg(home.notesFile()));
    // In that session the list is read-only and the clear button is off, so the user cannot build
    // notes that would be thrown away.
    QVERIFY(notesBox(*window)->isReadOnly());
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("cmd_Löschen"))->isEnabled());
    notice->accept();

    // Notes set and the window closed: the FIFO must still be a FIFO afterwards, never replaced by
    // a regular file holding "neu".
    window->setNotes(QStringLiteral("neu"));
    window->close();
    QVERIFY(QFileInfo(home.notesFile()).isFile() == false);
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(home.notesFile()).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
#else
    QSKIP("needs a FIFO");
#endif
}

// Each row is the caption clicked in the save warning, whether the close then goes through, and
// the file expected afterwards; "<missing>" marks a run in which no notes file was written.
void TestNotesKeeping::failedSaveAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("file");
    QTest::addRow("Abbrechen") << "&Abbrechen" << false << QByteArray("<missing>");
    QTest::addRow("Wiederholen") << "&Wiederholen" << true << QByteArray("Notiz");
    QTest::addRow("Ohne Speichern beenden") << "&Ohne Speichern beenden" << true << QByteArray("<missing>");
}

void TestNotesKeeping::failedSaveAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, file);
    TempHome home;
    // With the data folder blocked, the save at close fails and the window asks what to do.
    home.blockDataFolder();
    std::unique_ptr<MainWindow> window = openWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->setNotes(QStringLiteral("Notiz"));

    QString asked;
    // accepted is what window->close() returned once the box was answered; it is compared with the
    // row's closed.
    const bool accepted = answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            asked = box->text();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->windowTitle(), QStringLiteral("Parlanto"));
            QStringList captions;
            for (QAbstractButton *button : box->buttons())
                captions << button->text();
            // Sorted before comparing, so only the set of buttons counts, not the order they
            // appear in on screen.
            captions.sort();
            QCOMPARE(captions,
                (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Ohne Speichern beenden"),
                    QStringLiteral("&Wiederholen")}));
            // The folder is unblocked before Wiederholen is clicked, so the retry can succeed and
            // write "Notiz".
            if (answer == u"&Wiederholen") {
                // The user makes room, then tries again.
                home.unblockDataFolder();
            }
            buttonWithText(box, answer)->click();
        },
        [&] { return window->close(); });
    QVERIFY2(asked.startsWith(QStringLiteral("Die Notizen konnten nicht gespeichert werden: ")),
        qPrintable(asked));
    QVERIFY(asked.endsWith(u'.'));
    QCOMPARE(accepted, closed);
    QCOMPARE(window->isVisible(), !closed);
    QCOMPARE(fileBytes(home.notesFile()), file);
}

// The shell commands get the notes path as $1; each row checks how the close merges its own edit
// with the other program's change.
void TestNotesKeeping::otherProgramsLinesSurvive_data()
{
    // What the list starts from, what this run does to it, what another program (a real shell)
    // does to the file meanwhile, and the file after the close.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("edit"); // "start": an "X" at the start; "end": a line at the end; "clear"
    QTest::addColumn<QString>("other");
    QTest::addColumn<QByteArray>("saved");
    // Our line goes after the other program's LF line and ends without a line end, as it was
    // typed.
    QTest::addRow("both add a line") << QByteArray("Zeile A\r\nZeile B\r\n") << "end"
                                     << "printf 'Zeile von anderem Programm\\n' >> \"$1\""
                                     << QByteArray(
                                            "Zeile A\r\nZeile B\r\nZeile von anderem Programm\nunsere Zeile");
    QTest::addRow("other changes another line")
        << QByteArray("eins\r\nzwei\r\ndrei\r\n") << "start"
        << "sed -i 's/zwei/ZWEI/' \"$1\"" << QByteArray("Xeins\r\nZWEI\r\ndrei\r\n");
    // Both sides changed line one: the other program's EINS comes first, and our Xeins follows as
    // a line of its own.
    QTest::addRow("both change the same line")
        << QByteArray("eins\r\nzwei\r\n") << "start"
        << "sed -i 's/eins/EINS/' \"$1\"" << QByteArray("EINS\r\nXeins\r\nzwei\r\n");
    // A cleared list leaves only what the other program added after the start.
    QTest::addRow("list cleared, other adds a line")
        << QByteArray("eins\r\nzwei\r\n") << "clear"
        << "printf 'neu\\r\\n' >> \"$1\"" << QByteArray("neu\r\n");
    // The other program removed the file, and our edited text is still written.
    QTest::addRow("other removes the file") << QByteArray("eins\r\n") << "start"
                                            << "rm \"$1\"" << QByteArray("Xeins\r\n");
    QTest::addRow("other writes a file where there was none")
        << QByteArray() << "end"
        << "printf 'fremd\\r\\n' > \"$1\"" << QByteArray("fremd\r\nunsere Zeile");
}

void TestNotesKeeping::otherProgramsLinesSurvive()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, edit);
    QFETCH(QString, other);
    QFETCH(QByteArray, saved);
#ifdef Q_OS_WIN
    QSKIP("The other program here is a POSIX shell, which the Windows test machine (Wine) does not have.");
#endif
    TempHome home;
    remember();
    // With no bytes no file is written, so the last row starts with no notes file at all.
    if (!bytes.isEmpty())
        writeFile(home.notesFile(), bytes);
    std::unique_ptr<MainWindow> window = openWindow();
    QTextCursor cursor(notesBox(*window)->document());
    if (edit == u"clear") {
        window->findChild<QPushButton *>(QStringLiteral("cmd_Löschen"))->click();
    } else {
        cursor.movePosition(edit == u"start" ? QTextCursor::Start : QTextCursor::End);
        cursor.insertText(edit == u"start" ? QStringLiteral("X") : QStringLiteral("unsere Zeile"));
    }
    // In sh -c the argument after the script becomes $0, here "sh", and the next one becomes $1,
    // the notes path; the script must exit with 0.
    QCOMPARE(QProcess::execute(
                 QStringLiteral("sh"), {QStringLiteral("-c"), other, QStringLiteral("sh"), home.notesFile()}),
        0);
    window->close();
    QCOMPARE(fileBytes(home.notesFile()), saved);
}

// Removing the notes by unticking the switch or by clearing the list, each with and without a
// trash.
void TestNotesKeeping::removedNotesCanBeTakenBack_data()
{
    QTest::addColumn<QString>("how"); // "unticked" or "cleared"
    QTest::addColumn<bool>("trash"); // whether the desktop has a trash
    QTest::addRow("switch unticked") << "unticked" << true;
    QTest::addRow("list cleared") << "cleared" << true;
    QTest::addRow("switch unticked, no trash") << "unticked" << false;
    QTest::addRow("list cleared, no trash") << "cleared" << false;
}

void TestNotesKeeping::removedNotesCanBeTakenBack()
{
    QFETCH(QString, how);
    QFETCH(bool, trash);
#ifdef Q_OS_WIN
    // Windows' recycle bin belongs to the shell, and Wine has none: the notes go beside themselves.
    if (trash)
        QSKIP("Looks at the desktop's trash of Linux (XDG_DATA_HOME/Trash).");
#endif
    TempHome home;
    // The home on the notes' own disk, so the trash is the one of XDG_DATA_HOME (not one at the top
    // of another disk).
    const HomeOnNotesDisk homeOnNotesDisk(home);
    remember();
    const QByteArray old = "alte Notiz\r\nnoch eine\r\n";
    writeFile(home.notesFile(), old);
    // A file where the trash belongs: the desktop has none here.
    if (!trash)
        writeFile(home.dataPath() + QStringLiteral("/Trash"), "");
    std::unique_ptr<MainWindow> window = openWindow();
    if (how == u"unticked")
        window->findChild<QCheckBox *>(QStringLiteral("Check_Memory"))->setChecked(false);
    else
        window->findChild<QPushButton *>(QStringLiteral("cmd_Löschen"))->click();
    window->close();

    // Unticking removes the notes file entirely; clearing leaves it in place with no content.
    QCOMPARE(fileBytes(home.notesFile()), how == u"unticked" ? QByteArray("<missing>") : QByteArray());
    if (trash) {
        // The trash follows the desktop's layout: the old content under files/, and a .trashinfo
        // under info/ whose Path= line names where the file was.
        QCOMPARE(fileBytes(home.dataPath() + QStringLiteral("/Trash/files/Parlanto.txt")), old);
        const QByteArray info
            = fileBytes(home.dataPath() + QStringLiteral("/Trash/info/Parlanto.txt.trashinfo"));
        QVERIFY2(info.contains("Path=" + QFile::encodeName(home.notesFile())), info.constData());
    } else {
        // Without a trash, the old content is kept next to the notes as Parlanto.txt.bak.
        QCOMPARE(fileBytes(home.notesFile() + QStringLiteral(".bak")), old);
    }
}

// The tooltip stays empty while the switch is ticked and names the notes path with native
// separators once it is unticked.
void TestNotesKeeping::uncheckedSwitchSaysWhereNotesGo()
{
    TempHome home;
    remember();
    std::unique_ptr<MainWindow> window = openWindow();
    auto *keep = window->findChild<QCheckBox *>(QStringLiteral("Check_Memory"));
    QVERIFY(keep->isChecked());
    QCOMPARE(keep->toolTip(), QString());
    keep->setChecked(false);
    QCOMPARE(keep->toolTip(),
        QStringLiteral(
            "Beim nächsten Beenden werden die Notizen entfernt:\n%1 kommt in den Papierkorb und lässt "
            "sich von dort wiederherstellen.")
            .arg(QDir::toNativeSeparators(home.notesFile())));
    window->close();

    // Unticked at the next start too.
    std::unique_ptr<MainWindow> next = openWindow();
    keep = next->findChild<QCheckBox *>(QStringLiteral("Check_Memory"));
    QVERIFY(!keep->isChecked());
    QVERIFY(keep->toolTip().contains(QStringLiteral("Papierkorb")));
    keep->setChecked(true);
    QCOMPARE(keep->toolTip(), QString());
}

// Each row is how the notes are cut down, whether a trash exists, and what the linked file holds
// afterwards.
void TestNotesKeeping::linkedNotesKeepTheirText_data()
{
    QTest::addColumn<QString>("edit"); // "cleared" or "line removed"
    QTest::addColumn<bool>("trash");
    QTest::addColumn<QByteArray>("saved");
    QTest::addRow("list cleared") << "cleared" << true << QByteArray();
    QTest::addRow("line removed") << "line removed" << true << QByteArray("noch eine\r\n");
    QTest::addRow("list cleared, no trash") << "cleared" << false << QByteArray();
}

void TestNotesKeeping::linkedNotesKeepTheirText()
{
    // The notes linked into a synced folder: the link stays a link, the file it points to takes the
    // new text, and what was removed is kept as a file of its own, never as a link.
    QFETCH(QString, edit);
    QFETCH(bool, trash);
    QFETCH(QByteArray, saved);
#ifdef Q_OS_UNIX
    TempHome home;
    const HomeOnNotesDisk homeOnNotesDisk(home);
    remember();
    const QByteArray old = "alte Notiz\r\nnoch eine\r\n";
    const QString synced = home.configPath() + QStringLiteral("/Sync/Notizen.txt");
    writeFile(synced, old);
    // QFile::link makes the notes path a symbolic link to the file in the synced folder.
    QVERIFY(QFile::link(synced, home.notesFile()));
    if (!trash)
        writeFile(home.dataPath() + QStringLiteral("/Trash"), "");
    std::unique_ptr<MainWindow> window = openWindow();
    if (edit == u"cleared") {
        window->findChild<QPushButton *>(QStringLiteral("cmd_Löschen"))->click();
    } else {
        QTextCursor cursor(notesBox(*window)->document());
        // Selecting from the start to the next block takes the whole first line with its line end,
        // so only "noch eine\r\n" remains.
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    window->close();

    // The notes path must still be a link to the same target, and the new text lands in the
    // target.
    QCOMPARE(QFileInfo(home.notesFile()).symLinkTarget(), synced);
    QCOMPARE(fileBytes(synced), saved);
    const QString aside = trash ? home.dataPath() + QStringLiteral("/Trash/files/Parlanto.txt")
                                : home.notesFile() + QStringLiteral(".bak");
    // The kept old version must be a real file holding the old text, not a link that would follow
    // later changes.
    QVERIFY2(!QFileInfo(aside).isSymLink(), qPrintable(QFileInfo(aside).symLinkTarget()));
    QCOMPARE(fileBytes(aside), old);
#else
    Q_UNUSED(trash);
    QSKIP("needs symbolic links");
#endif
}

// The file has no mark, and text added through the list must keep it UTF-8 even when the code page
// could hold that text.
void TestNotesKeeping::utf8WithoutMarkStaysUtf8_data()
{
    // A file as Linux editors save it: UTF-8 without a mark. What the list adds, and the file after
    // the close.
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("other"); // what another program appends meanwhile, if anything
    QTest::addColumn<QByteArray>("saved");
    const QByteArray file = "Größe\nÄrger\n";
    QTest::addRow("a line the code page holds") << "neu ü" << QString() << file + "neu ü";
    QTest::addRow("a line it cannot hold") << "a → b" << QString() << file + "a → b";
    QTest::addRow("through the merge") << "a → b"
                                       << "printf 'fremd\\n' >> \"$1\"" << file + "fremd\na → b";
}

void TestNotesKeeping::utf8WithoutMarkStaysUtf8()
{
    QFETCH(QString, added);
    QFETCH(QString, other);
    QFETCH(QByteArray, saved);
#ifdef Q_OS_WIN
    if (!other.isEmpty())
        QSKIP("The other program here is a POSIX shell.");
#endif
    TempHome home;
    remember();
    writeFile(home.notesFile(), "Größe\nÄrger\n");
    std::unique_ptr<MainWindow> window = openWindow();
    // The list shows CR LF line ends, yet the saved file below keeps its LF ones.
    QCOMPARE(window->notes(), QStringLiteral("Größe\r\nÄrger\r\n"));
    QTextCursor cursor(notesBox(*window)->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(added);
    if (!other.isEmpty()) {
        QCOMPARE(QProcess::execute(QStringLiteral("sh"),
                     {QStringLiteral("-c"), other, QStringLiteral("sh"), home.notesFile()}),
            0);
    }
    window->close();
    QCOMPARE(fileBytes(home.notesFile()), saved);
}

// Each row says whether a folder blocks the .bak, and gives the pattern of what is logged or
// asked.
void TestNotesKeeping::asideFailuresNameTheirCause_data()
{
    // Without a trash (a file in its place), the list cleared: the old notes go to the .bak, or,
    // with a folder in that place, the close asks. What is said, as a pattern.
    QTest::addColumn<bool>("folderAtBackup");
    QTest::addColumn<QString>("said");
#ifdef Q_OS_WIN
    // Windows has no trash folder of the desktop's kind: the cause names the file.
    const QString noTrash = QStringLiteral("es gibt keinen Papierkorb für .*\\\\Parlanto\\.txt");
    const QString separator = QStringLiteral("\\\\");
#else
    const QString noTrash = QStringLiteral(".*/Trash ist kein Ordner");
    const QString separator = QStringLiteral("/");
#endif
    // %1 takes the cause that no trash exists, %2 the path separator; ^ and $ require the whole
    // message to match.
    QTest::addRow("kept as .bak") << false
                                  << QStringLiteral(
                                         "^Kein Papierkorb für .*%2Parlanto\\.txt \\(%1\\); die "
                                         "letzte Fassung bleibt als .*%2Parlanto\\.txt\\.bak erhalten\\.$")
                                         .arg(noTrash, separator);
    QTest::addRow("folder at the .bak")
        << true
        << QStringLiteral("^Die Notizen konnten nicht gespeichert werden: die letzte Fassung ließ sich "
                          "weder in den Papierkorb legen \\(%1\\) noch als "
                          ".*%2Parlanto\\.txt\\.bak behalten \\(an der Stelle von .*%2Parlanto\\.txt\\.bak "
                          "steht ein Ordner oder eine besondere Datei\\)\\.$")
               .arg(noTrash, separator);
}

void TestNotesKeeping::asideFailuresNameTheirCause()
{
    QFETCH(bool, folderAtBackup);
    QFETCH(QString, said);
    TempHome home;
    const HomeOnNotesDisk homeOnNotesDisk(home);
    remember();
    const QByteArray old = "alte Notiz\r\n";
    writeFile(home.notesFile(), old);
    // A regular file where the trash folder belongs forces the .bak fallback.
    writeFile(home.dataPath() + QStringLiteral("/Trash"), "");
    if (folderAtBackup)
        QVERIFY(QDir().mkpath(home.notesFile() + QStringLiteral(".bak")));
    std::unique_ptr<MainWindow> window = openWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QPushButton *>(QStringLiteral("cmd_Löschen"))->click();
    const QRegularExpression pattern(said);
    if (!folderAtBackup) {
        // When the .bak can be written the close does not ask; the cause is only logged as info
        // and must match the pattern.
        QTest::ignoreMessage(QtInfoMsg, pattern);
        QVERIFY(window->close());
        QCOMPARE(fileBytes(home.notesFile() + QStringLiteral(".bak")), old);
        return;
    }
    QString asked;
    answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            asked = box->text();
            buttonWithText(box, QStringLiteral("&Ohne Speichern beenden"))->click();
        },
        [&] { return window->close(); });
    QVERIFY2(pattern.match(asked).hasMatch(), qPrintable(asked));
    QCOMPARE(fileBytes(home.notesFile()), old);
    // After the refusal the data folder holds only the notes and the Trash file, so no partial
    // .bak or temporary file is left behind.
    QCOMPARE(QDir(home.dataPath()).entryList(QDir::Files),
        (QStringList{QStringLiteral("Parlanto.txt"), QStringLiteral("Trash")}));
}

void TestNotesKeeping::notesNeverPassTheLimit()
{
    // A file of exactly the largest size read, and one line more in the list: the close says so
    // instead of writing a file that the next start would refuse.
    TempHome home;
    remember();
    // Whole 80-byte lines are added while they fit, then y bytes fill up to exactly sizeLimit;
    // with a limit of 200, two lines make 160, a third would make 240, so 40 y bytes follow.
    QByteArray full;
    const QByteArray line = QByteArray(78, 'x') + "\r\n";
    while (full.size() + line.size() <= NotesFile::sizeLimit)
        full += line;
    full += QByteArray(NotesFile::sizeLimit - full.size(), 'y');
    QCOMPARE(full.size(), NotesFile::sizeLimit);
    writeFile(home.notesFile(), full);
    std::unique_ptr<MainWindow> window = openWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!notesBox(*window)->isReadOnly());
    // A list this large goes into its box from its first show on; the user adds a line at its end.
    window->findChild<QTabWidget *>(QStringLiteral("SSTab"))->setCurrentIndex(4);
    QPlainTextEdit *box = notesBox(*window);
    // Ctrl+End goes to the very end, and Return starts the new line the user then types.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("eine Zeile mehr"));

    QString asked;
    const bool closed = answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            asked = box->text();
            buttonWithText(box, QStringLiteral("&Ohne Speichern beenden"))->click();
        },
        [&] { return window->close(); });
    QVERIFY(closed);
    QCOMPARE(asked,
        QStringLiteral(
            "Die Notizen konnten nicht gespeichert werden: die Notizen wären größer als 16 MiB, und "
            "eine so große Datei liest Parlanto beim nächsten Start nicht; kürzen Sie die Liste."));
    // Declining to save leaves the file exactly at its old size and content.
    QCOMPARE(fileBytes(home.notesFile()), full);
    // Still read at the next start.
    std::unique_ptr<MainWindow> next = openWindow();
    QVERIFY(!notesBox(*next)->isReadOnly());
    // Every byte is ASCII, so the list's length in characters equals the file's byte count.
    QCOMPARE(next->notes().size(), full.size());
}

// room is the number of free bytes under the limit: 4000 is enough for the copied code, 20 is not;
// noNotice ticks the action that suppresses the message after a copy.
void TestNotesKeeping::copySaysWhenTheNotesWouldPassTheLimit_data()
{
    QTest::addColumn<int>("room"); // bytes between the file and the largest size read
    QTest::addColumn<bool>("noNotice");
    QTest::addColumn<bool>("passes");
    QTest::addRow("room for the code, notice") << 4000 << false << false;
    QTest::addRow("room for the code, no notice") << 4000 << true << false;
    QTest::addRow("no room, notice") << 20 << false << true;
    QTest::addRow("no room, no notice") << 20 << true << true;
}

// A copy that makes the list larger than the notes file may be says so at once, also when no
// notice is wanted; the code still goes to the clipboard, and the close still keeps the file.
void TestNotesKeeping::copySaysWhenTheNotesWouldPassTheLimit()
{
    QFETCH(int, room);
    QFETCH(bool, noNotice);
    QFETCH(bool, passes);
    TempHome home;
    remember();
    const QByteArray line = QByteArray(78, 'x') + "\r\n";
    QByteArray notes;
    // The notes come to exactly sizeLimit minus room bytes, built the same way as in
    // notesNeverPassTheLimit.
    while (notes.size() + line.size() <= NotesFile::sizeLimit - room)
        notes += line;
    notes += QByteArray(NotesFile::sizeLimit - room - notes.size(), 'y');
    writeFile(home.notesFile(), notes);
    auto recording = std::make_unique<RecordingDialogs>();
    RecordingDialogs *dialogs = recording.get();
    auto window = std::make_unique<MainWindow>(std::move(recording));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QAction *>(QStringLiteral("NoMsgbox_Zwischenablage"))->setChecked(noNotice);
    window->findChild<QCheckBox *>(QStringLiteral("Check_VBCodeListe"))->setChecked(true);
    window->findChild<QPushButton *>(QStringLiteral("cmd_Copy"))->click();

    const QString code = window->codeText();
    // The code reaches the clipboard and the list whether or not the list now passes the limit.
    QCOMPARE(QApplication::clipboard()->text(), code);
    QVERIFY(window->notes().endsWith(code));
    const std::vector<MsgBoxCall> shown = dialogs->msgBoxes();
    const QString warning = QStringLiteral(
        "Mit diesem Code werden die Notizen größer als 16 MiB, und eine so große Datei liest Parlanto beim "
        "nächsten Start nicht; kürzen Sie die Liste unter \"meine Codes\", sonst werden die Notizen beim "
        "Beenden nicht gespeichert.");
    // A copy that fits shows nothing when no notice is wanted; passing the limit always shows one
    // box, whatever the setting.
    if (!passes && noNotice) {
        QVERIFY(shown.empty());
    } else {
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].prompt,
            passes ? QStringLiteral("Code wurde kopiert.\r\n") + warning
                   : QStringLiteral("Code wurde kopiert."));
        // 64 is VB's vbInformation for the plain notice, 48 is vbExclamation for the one carrying
        // the warning.
        QCOMPARE(shown[0].style, passes ? 48 : 64);
    }

    bool asked = false;
    answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            asked = true;
            buttonWithText(box, QStringLiteral("&Ohne Speichern beenden"))->click();
        },
        [&] { return window->close(); });
    // The close asks only when the list has passed the limit, and answering Ohne Speichern beenden
    // keeps the old file.
    QCOMPARE(asked, passes);
    const QByteArray saved = fileBytes(home.notesFile());
    QVERIFY(saved.size() <= NotesFile::sizeLimit);
    // When the code fits, it is saved after the old notes, a blank line and the header; when it
    // does not, the file stays exactly as it was.
    QCOMPARE(saved.startsWith(notes + "\r\n\r\n--- Erzeugt am "), !passes);
    if (passes)
        QCOMPARE(saved, notes);
}

QTEST_MAIN(TestNotesKeeping)
#include "tst_noteskeeping.moc"
