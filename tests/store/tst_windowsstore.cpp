// The store as Windows has it: the settings in the registry key of Visual Basic's SaveSetting,
// each a REG_SZ text, so that the settings of a VB program and Parlanto's pass both ways; and the
// notes of C:\Parlanto.txt (or Windows' copy of it in the VirtualStore) carried over once to their
// new place. The test root stands in for HKEY_CURRENT_USER's key, %APPDATA% and C:\.

#include "FakeWindow.h"
#include "StoredSettings.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "form/Lifecycle.h"
#include "store/NotesFile.h"
#include "store/SettingsStore.h"
#include "store/StoreLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <qt_windows.h>

namespace {

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

QString sectionKey()
{
    return StoreLocation::registryKey(SettingsStore::application()) + QStringLiteral("\\Parlanto");
}

// A value as another program leaves it in the section "Parlanto", byte for byte.
void putValue(const QString &name, DWORD type, const QByteArray &data)
{
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyExW(
                 HKEY_CURRENT_USER, wide(sectionKey()), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    const LSTATUS status = RegSetValueExW(
        key, wide(name), 0, type, reinterpret_cast<const BYTE *>(data.constData()), DWORD(data.size()));
    RegCloseKey(key);
    QCOMPARE(status, ERROR_SUCCESS);
}

// A text as SaveSetting stores it: UTF-16 with its terminating NUL.
QByteArray stringData(const QString &text, bool terminated = true)
{
    QByteArray data(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    if (terminated)
        data.append(2, '\0');
    return data;
}

} // namespace

class TestWindowsStore : public QObject {
    Q_OBJECT
private slots:
    void readsWhatOtherProgramsWrote_data();
    void readsWhatOtherProgramsWrote();
    void everyValueIsAText();
    void settingsOfAVbProgramStartTheWindow();
    void notesCarryOverOnce_data();
    void notesCarryOverOnce();
};

void TestWindowsStore::readsWhatOtherProgramsWrote_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    QTest::addRow("SaveSetting's text")
        << "Title" << uint(REG_SZ) << stringData("Hallo, Welt") << "Hallo, Welt";
    QTest::addRow("empty text") << "Title" << uint(REG_SZ) << stringData("") << "";
    QTest::addRow("no data at all") << "Title" << uint(REG_SZ) << QByteArray() << "";
    QTest::addRow("no terminating NUL") << "Title" << uint(REG_SZ) << stringData("Hallo", false) << "Hallo";
    QTest::addRow("umlauts and euro") << "Title" << uint(REG_SZ) << stringData("Größe €") << "Größe €";
    QTest::addRow("line breaks") << "BoxText" << uint(REG_SZ) << stringData("a\r\nb\rc") << "a\r\nb\rc";
    // QSettings would read these as its own escapes; to VB they are plain text.
    QTest::addRow("variant lookalike")
        << "Title" << uint(REG_SZ) << stringData("@Variant(\\0\\0\\0\\x7f)") << "@Variant(\\0\\0\\0\\x7f)";
    QTest::addRow("two at signs") << "Title" << uint(REG_SZ) << stringData("@@x") << "@@x";
    QTest::addRow("invalid lookalike") << "Title" << uint(REG_SZ) << stringData("@Invalid()") << "@Invalid()";
    QTest::addRow("name in other letter case") << "TITLE" << uint(REG_SZ) << stringData("gross") << "gross";
    QTest::addRow("expandable text, unexpanded")
        << "Title" << uint(REG_EXPAND_SZ) << stringData("%APPDATA%\\x") << "%APPDATA%\\x";
    QTest::addRow("number") << "Title" << uint(REG_DWORD) << QByteArray("\x03\x00\x00\x00", 4) << "3";
    QTest::addRow("binary") << "Title" << uint(REG_BINARY) << QByteArray("abc") << "Vorgabe";
    QTest::addRow("list of texts") << "Title" << uint(REG_MULTI_SZ)
                                   << stringData(QString::fromUtf16(u"a\0b\0", 4)) << "Vorgabe";
}

void TestWindowsStore::readsWhatOtherProgramsWrote()
{
    QFETCH(QString, name);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    TempHome home;
    putValue(name, DWORD(type), data);
    const QString key = name == u"BoxText" ? name : QStringLiteral("Title");
    SettingsStore store;
    QCOMPARE(store.readValue(
                 SettingsStore::application(), SettingsStore::section(), key, QStringLiteral("Vorgabe")),
        expected);
}

void TestWindowsStore::everyValueIsAText()
{
    // Whatever a remembered run writes is a REG_SZ text with one terminating NUL.
    TempHome home;
    SettingsStore store;
    {
        FakeWindow window(store);
        Lifecycle::startUp(store, window, window.notesKeeper());
        window.setText(TextField::Text_Titel, QStringLiteral("@Titel"));
        window.setText(TextField::Text_MSGBOX, QStringLiteral("Zeile 1\r\nZeile 2"));
        Lifecycle::toggleRemember(store, window);
        QVERIFY(Lifecycle::shutDown(store, window, window.notesKeeper()));
    }
    HKEY key = nullptr;
    QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, wide(sectionKey()), 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    const StoredSettings stored(home);
    QStringList names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names << QString::fromWCharArray(name, int(length));
    }
    RegCloseKey(key);
    for (const QString &name : std::as_const(names)) {
        const QString text = stored.value(QStringLiteral("Parlanto"), name);
        QVERIFY2(!text.startsWith(u'<'), qPrintable(name + QStringLiteral(": ") + text));
    }
    QCOMPARE(stored.value(QStringLiteral("Parlanto"), QStringLiteral("Title")), QStringLiteral("@Titel"));
    QCOMPARE(stored.value(QStringLiteral("Parlanto"), QStringLiteral("BoxText")),
        QStringLiteral("Zeile 1\r\nZeile 2"));
    QCOMPARE(stored.value(QStringLiteral("Parlanto"), QStringLiteral("Option")), QStringLiteral("True"));
}

void TestWindowsStore::settingsOfAVbProgramStartTheWindow()
{
    TempHome home;
    putValue(QStringLiteral("Option"), REG_SZ, stringData("True"));
    putValue(QStringLiteral("Button"), REG_SZ, stringData("4"));
    putValue(QStringLiteral("Symbol"), REG_SZ, stringData("32"));
    putValue(QStringLiteral("Title"), REG_SZ, stringData("Frage"));
    putValue(QStringLiteral("Top1"), REG_SZ, stringData("Frage"));
    SettingsStore store;
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    QVERIFY(window.menuChecked(MenuItem::Menü_Setup));
    QCOMPARE(window.selectedOption(OptionGroup::Option_Button).value_or(-1), 4);
    QCOMPARE(window.selectedOption(OptionGroup::Option_Symbol).value_or(-1), 32);
    QCOMPARE(window.text(TextField::Text_Titel), QStringLiteral("Frage"));
}

void TestWindowsStore::notesCarryOverOnce_data()
{
    // Where the notes lie before the first start: the new place, C:\Parlanto.txt, and Windows' copy
    // of that file in the VirtualStore ("-" for none, "folder" for a folder in its place).
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("drive");
    QTest::addColumn<QByteArray>("virtualStore");
    QTest::addColumn<QString>("shown");
    QTest::addRow("only C:") << QByteArray("-") << QByteArray("alt \xE4\r\n") << QByteArray("-")
                             << "alt ä\r\n";
    QTest::addRow("only the VirtualStore")
        << QByteArray("-") << QByteArray("-") << QByteArray("virtuell\r\n") << "virtuell\r\n";
    QTest::addRow("the VirtualStore before C:")
        << QByteArray("-") << QByteArray("alt") << QByteArray("virtuell") << "virtuell";
    QTest::addRow("unreadable VirtualStore, then C:")
        << QByteArray("-") << QByteArray("alt") << QByteArray("folder") << "alt";
    QTest::addRow("the new place before both")
        << QByteArray("neu") << QByteArray("alt") << QByteArray("virtuell") << "neu";
    QTest::addRow("an empty new place before both")
        << QByteArray("") << QByteArray("alt") << QByteArray("virtuell") << "";
    QTest::addRow("nowhere") << QByteArray("-") << QByteArray("-") << QByteArray("-") << "";
}

void TestWindowsStore::notesCarryOverOnce()
{
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, drive);
    QFETCH(QByteArray, virtualStore);
    QFETCH(QString, shown);
    TempHome home;
    const QStringList earlier = StoreLocation::earlierNotesFiles();
    QCOMPARE(earlier.size(), 2);
    const QString virtualFile = earlier.at(0);
    const QString driveFile = earlier.at(1);
    const auto put = [](const QString &path, const QByteArray &bytes) {
        if (bytes == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (bytes != "-")
            writeFile(path, bytes);
    };
    put(NotesFile::path(), current);
    put(driveFile, drive);
    put(virtualFile, virtualStore);

    SettingsStore store;
    {
        FakeWindow window(store);
        Lifecycle::startUp(store, window, window.notesKeeper());
        QCOMPARE(window.notes(), shown);
        QVERIFY(Lifecycle::shutDown(store, window, window.notesKeeper()));
    }
    // The notes are in the new place now, byte for byte; the earlier files stay as they were.
    if (shown.isEmpty() && current == "-")
        QVERIFY(!QFile::exists(NotesFile::path()) || fileBytes(NotesFile::path()).isEmpty());
    else
        QCOMPARE(NotesFile::decode(fileBytes(NotesFile::path())).text, shown);
    if (drive != "-")
        QCOMPARE(fileBytes(driveFile), drive);
    if (virtualStore != "-" && virtualStore != "folder")
        QCOMPARE(fileBytes(virtualFile), virtualStore);

    // The next start reads the new place, whatever happens to the earlier files.
    if (drive != "-")
        writeFile(driveFile, "später");
    FakeWindow next(store);
    Lifecycle::startUp(store, next, next.notesKeeper());
    QCOMPARE(next.notes(), shown);
}

QTEST_GUILESS_MAIN(TestWindowsStore)
#include "tst_windowsstore.moc"
