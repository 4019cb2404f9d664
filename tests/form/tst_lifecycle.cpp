/*
 * Tests how Lifecycle starts up, shuts down, resets and toggles the form, run against a FakeWindow
 * and a SettingsStore after a TempHome is set up. Most tests seed the store with storeValues or
 * the notes file with raw bytes, run Lifecycle::startUp, and compare window.state() with
 * rememberedState() or fixedState(). Those two lists hold "name=value" lines, and patched()
 * overrides single lines for each case. Other checks read the store back through stored() or
 * StoredSettings, or compare the tail of the window log after the last "tab 0" with
 * endOfStartUp().
 */
#include "FakeWindow.h"
#include "FormFixtures.h"
#include "KeyCoverage.h"
#include "PutForm.h"
#include "StoredSettings.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "form/FormSteps.h"
#include "form/Lifecycle.h"
#include "form/TitleHistory.h"
#include "store/NotesFile.h"
#include "store/SettingsBatch.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

using Values = QList<std::pair<QString, QString>>;

// Writes each key and text into the form's section while one SettingsBatch is alive. A failed
// QVERIFY returns only from this helper, but Qt Test still records the failure for the calling
// test.
void storeValues(SettingsStore &store, const Values &values)
{
    // Built before the first write and destroyed after the last, so every write in the loop falls
    // within its lifetime.
    const SettingsBatch batch;
    for (const auto &[key, text] : values)
        QVERIFY(store.writeValue(SettingsStore::application(), SettingsStore::section(), key, text));
}

// The "<missing>" fallback lets a test tell a key that was never written apart from one that holds
// an empty text.
QString stored(const SettingsStore &store, const QString &key)
{
    return store.readValue(
        SettingsStore::application(), SettingsStore::section(), key, QStringLiteral("<missing>"));
}

// Remembers whether start-up told the window that its notes list is not saved in this run.
class NotesLockWindow : public FakeWindow {
public:
    using FakeWindow::FakeWindow;
    // Records the last value start-up passed in. It stays false unless the window was told its
    // notes are read-only.
    void setNotesReadOnly(bool readOnly) override { notesReadOnly = readOnly; }
    // Starts false, so true can only come from start-up calling setNotesReadOnly(true).
    bool notesReadOnly = false;
};

// Reads the home's settings through StoredSettings, not through the SettingsStore under test, so
// it shows what actually reached the settings.
bool hasSection(const TempHome &home)
{
    return StoredSettings(home).hasSection(QStringLiteral("Parlanto"));
}

// Writes the bytes unchanged and without any encoding to NotesFile::path(). WriteOnly truncates an
// older file. Call it only after a TempHome exists, so the path lands in the test's home.
void writeNotesFile(const QByteArray &bytes)
{
    QFile file(NotesFile::path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A remembered store in which every key holds a value other than its default.
Values rememberedValues()
{
    // Each pair shows up in rememberedState under the control's own name. For example, "Button" 4
    // gives Option_Button=4 and preview=4, "NoTitle" gives Check_Title, "HelpButton" gives
    // Check_Help, "Default" gives Option_Standartfläche, "Option" True gives Menü_Setup=1, and
    // "Top3"/"Top20" give titles=[Alt|Neu]. "Ant wort" is expected back as "Antwort", because the
    // name box drops the blank.
    return {
        {"MsgBox_Codelaenge", "1"},
        {"Option", "True"},
        {"NoMsgbox_Zwischenablage", "True"},
        {"Fenster", "40 30 600 560 0"}, // the window's own, which the form leaves alone
        {"Check_Memory", "1"},
        {"Check_VBCodeListe", "0"},
        {"Top3", "Alt"},
        {"Top20", "Neu"},
        {"Combo_Enter", "2"},
        {"txt_Dim", "Ant wort"},
        {"Check_vbMsgBoxRight", "1"},
        {"Check_RightToLeft", "1"},
        {"Check_Komplett", "1"},
        {"Check_SelectCase", "1"},
        {"Option_Default", "5"},
        {"txt_Context", "42"},
        {"txt_Helpfile", " hilfe.chm "},
        {"Title", "  Titel  "},
        {"NoTitle", "1"},
        {"BoxText", "Zeile 1\r\nZeile 2"},
        {"Button", "4"},
        {"Default", "256"},
        {"Symbol", "48"},
        {"Text_Vorgabe", "vor"},
        {"Text_Bedinung", "bed"},
        {"Option_Norm", "2"},
        {"Check_IfThen", "1"},
        {"Option_InputBoxBedingung", "3"},
        {"HelpButton", "1"},
        {"XPos", "-12"},
        {"YPos", "300"},
        {"Check_InputVariable", "1"},
    };
}

// The state expected after a start from rememberedValues() with the notes file
// "Notiz\r\n\xC4\xD6". The brackets mark where each text begins and ends, so kept blanks such as "
// Titel  " stay visible. The notes line shows each of the two high bytes read as one character.
QStringList rememberedState()
{
    return {
        "Option_Default=5",
        "Option_MsgBox=1",
        "Option_Button=4",
        "Option_Standartfläche=256",
        "Option_Symbol=48",
        "Option_Norm=2",
        "Option_InputBoxBedingung=3",
        "Check_Memory=1",
        "Check_VBCodeListe=0",
        "Check_vbMsgBoxRight=1",
        "Check_RightToLeft=1",
        "Check_Komplett=1",
        "Check_SelectCase=1",
        "Check_Title=1",
        "Check_IfThen=1",
        "Check_Help=1",
        "Check_InputVariable=1",
        "txt_Dim=[Antwort]",
        "txt_Context=[42]",
        "txt_Helpfile=[ hilfe.chm ]",
        "Text_Titel=[  Titel  ]",
        "Text_MSGBOX=[Zeile 1\r\nZeile 2]",
        "Text_Vorgabe=[vor]",
        "Text_Bedinung=[bed]",
        "txt_XPos=[-12]",
        "txt_YPos=[300]",
        "Menü_Setup=1",
        "NoMsgbox_Zwischenablage=1",
        "MsgBox_Codelaenge0=0",
        "MsgBox_Codelaenge1=1",
        "Combo_Enter=2",
        "preview=4",
        "tab=0",
        "titles=[Alt|Neu]",
        "notes=[Notiz\r\nÄÖ]",
    };
}

// The state expected after a start that does not find "Option=True" and has no notes file. Most
// other expectations are this list or rememberedState with a few lines patched.
QStringList fixedState()
{
    return {
        "Option_Default=2",
        "Option_MsgBox=0",
        "Option_Button=0",
        "Option_Standartfläche=0",
        "Option_Symbol=0",
        "Option_Norm=3",
        "Option_InputBoxBedingung=0",
        "Check_Memory=1",
        "Check_VBCodeListe=1",
        "Check_vbMsgBoxRight=0",
        "Check_RightToLeft=0",
        "Check_Komplett=0",
        "Check_SelectCase=0",
        "Check_Title=0",
        "Check_IfThen=0",
        "Check_Help=0",
        "Check_InputVariable=0",
        "txt_Dim=[Ergebnis]",
        "txt_Context=[]",
        "txt_Helpfile=[]",
        "Text_Titel=[Hallo Welt]",
        "Text_MSGBOX=[Hallo Welt]",
        "Text_Vorgabe=[]",
        "Text_Bedinung=[]",
        "txt_XPos=[]",
        "txt_YPos=[]",
        "Menü_Setup=0",
        "NoMsgbox_Zwischenablage=0",
        "MsgBox_Codelaenge0=1",
        "MsgBox_Codelaenge1=0",
        "Combo_Enter=0",
        "preview=0",
        "tab=0",
        "titles=[]",
        "notes=[]",
    };
}

// The lines are taken by value, so the caller's list stays as it was. Each patch replaces every
// line with the same name and leaves the rest in order.
QStringList patched(QStringList lines, const QStringList &patches)
{
    for (const QString &patch : patches) {
        // Only the text before the first '=' forms the name, so a value holding '=' (such as a
        // prompt with " 3 = ") still matches. Adding the '=' back means whole names only: a patch
        // named "tab" cannot hit a line whose name merely starts with "tab".
        const QString name = patch.section(u'=', 0, 0) + u'=';
        bool found = false;
        for (QString &line : lines) {
            if (line.startsWith(name)) {
                line = patch;
                found = true;
            }
        }
        // A patch with no matching line only warns. The mistyped name then shows up as a failed
        // comparison next to the warning.
        if (!found)
            qWarning("no line for %s", qPrintable(patch));
    }
    return lines;
}

// The tab change regenerates, and so does the explicit last step.
QStringList endOfStartUp()
{
    return {QStringLiteral("tab 0"), QStringLiteral("regenerate"), QStringLiteral("regenerate")};
}

// Starting from the last "tab 0" skips earlier tab changes, so only the closing steps of start-up
// are compared.
QStringList endOfLog(const FakeWindow &window)
{
    return window.log().mid(window.log().lastIndexOf(QStringLiteral("tab 0")));
}

} // namespace

// A Qt Test class: each private slot runs as a test, and each _data slot feeds rows to the slot of
// the same name.
class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void firstStartTakesFixedPath();
    void closingUnrememberedLeavesNoSection();
    void rememberedStartRestoresEveryKey();
    void badStoredValueIsSkipped_data();
    void badStoredValueIsSkipped();
    void unreadableOptionTakesFixedPath();
    void rememberedRoundTrip();
    void rememberedStartWithoutCodeFormGivesNumericCode();
    void storedTextIsHeldToItsBox_data();
    void storedTextIsHeldToItsBox();
    void resetWhileRememberedThenClose();
    void resetLeavesBedingungDisabled_data();
    void resetLeavesBedingungDisabled();
    void resetAndFixedPathSetAllButTheKept();
    void rememberedValuesCoverEveryKey();
    void notesFollowCheckMemory_data();
    void notesFollowCheckMemory();
    void damagedSettingsKeepNotes_data();
    void damagedSettingsKeepNotes();
    void unrememberedRunsKeepNotes();
    void oversizedNotesFileIsLeftAlone();
    void toggles_data();
    void toggles();
};

// A start with an empty store takes the fixed path, but it still reads the notes file, because the
// fixed path sets Check_Memory.
void TestLifecycle::firstStartTakesFixedPath()
{
    TempHome home;
    writeNotesFile("alte Notizen"); // read on the fixed path too: Check_Memory is set by default
    SettingsStore store;
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());

    // Only the notes line differs from the fixed state. The file bytes are shown as text.
    QCOMPARE(window.state(), patched(fixedState(), {"notes=[alte Notizen]"}));
    // The Enter box holds three items, so a Combo_Enter index of 0 to 2 picks one of them.
    QCOMPARE(window.enterItems(),
        (QStringList{
            QStringLiteral("mit vbCr"), QStringLiteral("mit vbCrLf"), QStringLiteral("mit Chr(13)")}));
    // The tab change and the explicit last step each regenerate, so start-up ends with these three
    // entries in the log.
    QCOMPARE(endOfLog(window), endOfStartUp());
    // The reactions saved at once; "Option" stays unwritten.
    QCOMPARE(stored(store, "MsgBox_Codelaenge"), QStringLiteral("0"));
    QCOMPARE(stored(store, "Check_Memory"), QStringLiteral("1"));
    QCOMPARE(stored(store, "Check_VBCodeListe"), QStringLiteral("1"));
    QCOMPARE(stored(store, "Button"), QStringLiteral("0"));
    QCOMPARE(stored(store, "Option_Norm"), QStringLiteral("3"));
    QCOMPARE(stored(store, "Option"), QStringLiteral("<missing>"));
}

// Closing without remembering removes the form's own section, but leaves other sections of the
// same application alone.
void TestLifecycle::closingUnrememberedLeavesNoSection()
{
    TempHome home;
    SettingsStore store;
    // A neighbouring section that must survive the shutDown.
    QVERIFY(store.writeValue(SettingsStore::application(), QStringLiteral("Nachbar"), QStringLiteral("K"),
        QStringLiteral("bleibt")));
    writeNotesFile("alte Notizen");
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // Selecting a symbol saves its reaction at once, so the section exists before shutDown.
    window.selectOption(OptionGroup::Option_Symbol, 32);
    QVERIFY(hasSection(home));

    // Remembering was never switched on, so shutDown removes the section again.
    Lifecycle::shutDown(store, window, window.notesKeeper());
    QVERIFY(!hasSection(home));
    QCOMPARE(store.readValue(
                 SettingsStore::application(), QStringLiteral("Nachbar"), QStringLiteral("K"), QString()),
        QStringLiteral("bleibt"));
    // Check_Memory is set, so the notes were loaded, and, not edited, stay as they were.
    QCOMPARE(fileBytes(home.notesFile()), QByteArray("alte Notizen"));

    // A second close with nothing stored goes through quietly.
    Lifecycle::shutDown(store, window, window.notesKeeper());
    // By now the section is already gone, and removing it again must neither fail nor bring it
    // back.
    QVERIFY(!hasSection(home));
}

// Every key from rememberedValues reaches its control, and restoring the button raises its
// reaction just as a click would.
void TestLifecycle::rememberedStartRestoresEveryKey()
{
    TempHome home;
    SettingsStore store;
    storeValues(store, rememberedValues());
    writeNotesFile("Notiz\r\n\xC4\xD6");
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    QCOMPARE(window.state(), rememberedState());
    QCOMPARE(endOfLog(window), endOfStartUp());
    // The Button value 4 was applied through the reaction, not set silently.
    QVERIFY(window.log().contains(QStringLiteral("Option_Button reaction 4")));
}

// Each row stores every remembered value and then overwrites one key with text that must be
// rejected. "kept" patches rememberedState with what that control holds instead.
void TestLifecycle::badStoredValueIsSkipped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("kept");

    // The row name becomes the test tag; key and text are converted from UTF-8.
    const auto row = [](const char *name, const char *key, const char *text, const QStringList &kept) {
        QTest::addRow("%s", name) << QString::fromUtf8(key) << QString::fromUtf8(text) << kept;
    };
    // A rejected button leaves Option_Button at 0, and the expected preview line then reads -1.
    row("Button 9", "Button", "9", {"Option_Button=0", "preview=-1"});
    // 65540 is 65536 + 4, so cutting it to 16 bits would give the valid 4. The row expects the
    // whole number to be rejected instead.
    row("Button beyond 16 bits", "Button", "65540", {"Option_Button=0", "preview=-1"});
    row("Button empty", "Button", "", {"Option_Button=0", "preview=-1"});
    row("Symbol 20", "Symbol", "20", {"Option_Symbol=0"});
    row("Default 300", "Default", "300", {"Option_Standartfläche=0"});
    row("Option_Default 11", "Option_Default", "11", {"Option_Default=2"});
    // 7 and -1 both lie outside the three Enter items, indexes 0 to 2.
    row("Combo_Enter 7", "Combo_Enter", "7", {"Combo_Enter=0"});
    row("Combo_Enter -1", "Combo_Enter", "-1", {"Combo_Enter=0"});
    // "none" means no member of the group is selected at all.
    row("Option_Norm x", "Option_Norm", "x", {"Option_Norm=none"});
    row("Option_Norm 8", "Option_Norm", "8", {"Option_Norm=none"});
    // A fraction is rejected, not rounded to a member.
    row("Option_InputBoxBedingung fraction", "Option_InputBoxBedingung", "1.5",
        {"Option_InputBoxBedingung=none"});
    row("NoTitle 5", "NoTitle", "5", {"Check_Title=0"});
    row("Check_IfThen word", "Check_IfThen", "ja", {"Check_IfThen=0"});
    row("HelpButton -1", "HelpButton", "-1", {"Check_Help=0"});
    row("Check_vbMsgBoxRight x", "Check_vbMsgBoxRight", "x", {"Check_vbMsgBoxRight=0"});
    row("Check_Memory 3", "Check_Memory", "3", {"Check_Memory=0"});
    // Two is not a code form, so neither Option_MsgBox member is selected, and the code length
    // boxes keep 1 and 0.
    row("MsgBox_Codelaenge 2", "MsgBox_Codelaenge", "2",
        {"Option_MsgBox=none", "MsgBox_Codelaenge0=1", "MsgBox_Codelaenge1=0"});
    row("NoMsgbox_Zwischenablage maybe", "NoMsgbox_Zwischenablage", "maybe", {"NoMsgbox_Zwischenablage=0"});
}

void TestLifecycle::badStoredValueIsSkipped()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QStringList, kept);
    TempHome home;
    SettingsStore store;
    storeValues(store, rememberedValues());
    // The second write overwrites the remembered value of the one key under test.
    storeValues(store, {{key, text}});
    writeNotesFile("Notiz\r\n\xC4\xD6");
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // The control keeps what it had, every other step still ran.
    QCOMPARE(window.state(), patched(rememberedState(), kept));
}

// "maybe" is neither True nor False, so the start takes the fixed path. The three lines patched
// here were read from the store before that decision was made.
void TestLifecycle::unreadableOptionTakesFixedPath()
{
    TempHome home;
    SettingsStore store;
    storeValues(store, rememberedValues());
    storeValues(store, {{"Option", "maybe"}});
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // The steps before the decision still read the store.
    QCOMPARE(window.state(),
        patched(fixedState(), {"NoMsgbox_Zwischenablage=1", "Check_VBCodeListe=0", "titles=[Alt|Neu]"}));
}

// The settings are saved by one window and restored into a second one. Every text is chosen to
// stress how the store keeps it.
void TestLifecycle::rememberedRoundTrip()
{
    TempHome home;
    SettingsStore store;
    QStringList before;
    {
        // Scoped, so this window is destroyed before the next one starts up.
        FakeWindow window(store);
        Lifecycle::startUp(store, window, window.notesKeeper());
        // The user's changes, each raising its reaction as a click or a keystroke would.
        window.selectOption(OptionGroup::Option_MsgBox, 1);
        window.selectOption(OptionGroup::Option_Button, 3);
        window.selectOption(OptionGroup::Option_Symbol, 64);
        window.selectOption(OptionGroup::Option_Standartfläche, 768);
        window.selectOption(OptionGroup::Option_Default, 9);
        window.selectOption(OptionGroup::Option_InputBoxBedingung, 5);
        window.selectOption(OptionGroup::Option_Norm, 6);
        window.setCheck(CheckBox::Check_VBCodeListe, 0);
        window.setCheck(CheckBox::Check_vbMsgBoxRight, 1);
        window.setCheck(CheckBox::Check_Komplett, 1);
        window.setCheck(CheckBox::Check_Title, 1);
        window.setCheck(CheckBox::Check_IfThen, 1);
        window.setCheck(CheckBox::Check_Help, 1);
        window.setText(TextField::txt_Dim, QStringLiteral("Wahl"));
        window.setText(TextField::txt_Context, QStringLiteral("-7"));
        window.setText(TextField::txt_Helpfile, QStringLiteral("C:\\Hilfe\\a b.chm"));
        // Leading and trailing blanks, a comma and quotes: Title must keep them all, while the
        // title history keeps the trimmed text.
        window.setText(TextField::Text_Titel, QStringLiteral("  Frage, \"dringend\"  "));
        // Blanks around a line, an empty line, and the characters ';', '=', '#' and 'ü', which a
        // text settings format could take for syntax.
        window.setText(TextField::Text_MSGBOX, QStringLiteral(" Zeile 1 \r\n\r\nZeile; 3 = ü # "));
        // A leading '@' and parentheses must come back as plain text.
        window.setText(TextField::Text_Vorgabe, QStringLiteral("@Variant(x)"));
        window.setText(TextField::Text_Bedinung, QStringLiteral("Ja"));
        window.setText(TextField::txt_XPos, QStringLiteral("1440"));
        // A lone minus is accepted in a position box (see the "context lone minus" row).
        window.setText(TextField::txt_YPos, QStringLiteral("-"));
        window.selectEnterPosition(1);
        window.setNotes(QStringLiteral("Notiz\r\nÄrger ✓"));
        // Adds the current title to the history, which is stored trimmed under "Top20".
        TitleHistory::addTitle(store, window);
        Lifecycle::toggleNoCopyNotice(store, window);
        // Switching remembering on here makes shutDown keep the settings; without it the section
        // would be removed.
        Lifecycle::toggleRemember(store, window);
        // Captured after every change and before shutDown, so the next start has to reproduce
        // exactly this state.
        before = window.state();
        Lifecycle::shutDown(store, window, window.notesKeeper());
    }

    QCOMPARE(stored(store, "Option"), QStringLiteral("True"));
    // The history entry has lost the title's outer blanks; only the stored Title keeps them.
    QCOMPARE(stored(store, "Top20"), QStringLiteral("Frage, \"dringend\""));
    // The untrimmed title and the prompt with its line breaks are in the store as they were (on
    // Windows every value a REG_SZ text).
    const StoredSettings direct(home);
    const QString section = QStringLiteral("Parlanto");
    QCOMPARE(direct.value(section, QStringLiteral("Title")), QStringLiteral("  Frage, \"dringend\"  "));
    QCOMPARE(
        direct.value(section, QStringLiteral("BoxText")), QStringLiteral(" Zeile 1 \r\n\r\nZeile; 3 = ü # "));
    // Each of these keys must be in the settings after shutDown, even where its value is empty or
    // a single character.
    for (const char *key : {"txt_Context", "txt_Helpfile", "Title", "NoTitle", "BoxText", "Text_Vorgabe",
             "Text_Bedinung", "Check_IfThen", "XPos", "YPos", "Combo_Enter", "txt_Dim"})
        QVERIFY2(direct.value(section, QLatin1String(key)) != StoredSettings::missing(), key);

    FakeWindow next(store);
    Lifecycle::startUp(store, next, next.notesKeeper());
    // The second start restores exactly the state the first window held before it closed.
    QCOMPARE(next.state(), before);
}

// With only "Option=True" stored, every other key falls back to its default. Unlike the fixed
// path, that selects the numeric code form (Option_MsgBox 1) and Option_Norm member 6.
void TestLifecycle::rememberedStartWithoutCodeFormGivesNumericCode()
{
    TempHome home;
    SettingsStore store;
    storeValues(store, {{"Option", "True"}});
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // Every key falls back to its default; no notes file is fine.
    QCOMPARE(window.state(),
        patched(fixedState(),
            {"Option_MsgBox=1", "MsgBox_Codelaenge0=0", "MsgBox_Codelaenge1=1", "Menü_Setup=1",
                "Option_Norm=6"}));
    // Choosing the code form on start-up saves it at once, as "1".
    QCOMPARE(stored(store, "MsgBox_Codelaenge"), QStringLiteral("1"));
}

// Each row stores one text under "Option=True" and names the text field it should fill and what
// that field must then show.
void TestLifecycle::storedTextIsHeldToItsBox_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("shown");
    const int prompt = int(TextField::Text_MSGBOX);
    // 1024 characters is the prompt's limit: 1024 fit, and 2000 are cut to 1024.
    QTest::addRow("exactly 1024") << "BoxText" << prompt << QString(1024, u'x') << QString(1024, u'x');
    QTest::addRow("2000 characters") << "BoxText" << prompt << QString(2000, u'x') << QString(1024, u'x');
    // 1023 x's and "\r\n" would need 1025 characters, so the break is not split; the whole break
    // and everything after it are dropped, leaving 1023.
    QTest::addRow("line break at the limit")
        << "BoxText" << prompt << QString(1023, u'x') + QStringLiteral("\r\nmehr") << QString(1023, u'x');
    // 1022 x's plus "\r\n" make exactly 1024, so the break stays and only "mehr" is cut.
    QTest::addRow("line break before the limit")
        << "BoxText" << prompt << QString(1022, u'x') + QStringLiteral("\r\nmehr")
        << QString(1022, u'x') + QStringLiteral("\r\n");
    // The one-line boxes hold one line within their limits; the digit boxes a whole number.
    const int title = int(TextField::Text_Titel);
    // One-line boxes turn each line break into a single blank, and the title is cut at 255
    // characters.
    QTest::addRow("title of two lines")
        << "Title" << title << QStringLiteral("Zeile A\r\nZeile B") << QStringLiteral("Zeile A Zeile B");
    QTest::addRow("title of 300") << "Title" << title << QString(300, u't') << QString(255, u't');
    QTest::addRow("help file with a lone CR")
        << "txt_Helpfile" << int(TextField::txt_Helpfile) << QStringLiteral("a\rb") << QStringLiteral("a b");
    QTest::addRow("default text with a lone LF")
        << "Text_Vorgabe" << int(TextField::Text_Vorgabe) << QStringLiteral("a\nb") << QStringLiteral("a b");
    // The name box drops the line break entirely, with no blank, so "a\r\nb" becomes "ab".
    QTest::addRow("name of two lines")
        << "txt_Dim" << int(TextField::txt_Dim) << QStringLiteral("a\r\nb") << QStringLiteral("ab");
    // A minus after the digits, or a doubled minus, empties the position box, while a single
    // leading minus is kept.
    QTest::addRow("x position 5-") << "XPos" << int(TextField::txt_XPos) << QStringLiteral("5-") << QString();
    QTest::addRow("y position --5") << "YPos" << int(TextField::txt_YPos) << QStringLiteral("--5")
                                    << QString();
    QTest::addRow("x position -5") << "XPos" << int(TextField::txt_XPos) << QStringLiteral("-5")
                                   << QStringLiteral("-5");
    QTest::addRow("context lone minus")
        << "txt_Context" << int(TextField::txt_Context) << QStringLiteral("-") << QStringLiteral("-");
    // A leading blank makes the context text no whole number, so the box is left empty.
    QTest::addRow("context with blanks")
        << "txt_Context" << int(TextField::txt_Context) << QStringLiteral(" 7") << QString();
}

// "Option=True" sends start-up down the remembered path, so the stored key is read into its field.
void TestLifecycle::storedTextIsHeldToItsBox()
{
    QFETCH(QString, key);
    QFETCH(int, field);
    QFETCH(QString, boxText);
    QFETCH(QString, shown);
    TempHome home;
    SettingsStore store;
    storeValues(store, {{QStringLiteral("Option"), QStringLiteral("True")}, {key, boxText}});
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // The field arrives as an int in the data column and is cast back to TextField here.
    QCOMPARE(window.text(TextField(field)), shown);
}

// Reset while remembering is on keeps a few controls and sets everything else back, and it removes
// "Option" so the next start takes the fixed path.
void TestLifecycle::resetWhileRememberedThenClose()
{
    TempHome home;
    SettingsStore store;
    storeValues(store, rememberedValues());
    writeNotesFile("Notiz\r\n\xC4\xD6");
    {
        FakeWindow window(store);
        Lifecycle::startUp(store, window, window.notesKeeper());
        // Clearing the log means the order check below sees only the reset.
        window.clearLog();
        Lifecycle::reset(store, window);

        // The code form, Option_Default, the help texts, the two notes check boxes, the menu
        // marks and the notes stay; everything else is back at the reset values.
        QCOMPARE(window.state(),
            patched(rememberedState(),
                {"Option_Button=0", "Option_Symbol=0", "Option_Standartfläche=0",
                    "Option_InputBoxBedingung=0", "Option_Norm=6", "Check_vbMsgBoxRight=0",
                    "Check_RightToLeft=0", "Check_Komplett=0", "Check_Title=0", "Check_IfThen=0",
                    "Check_Help=0", "Check_SelectCase=0", "Check_InputVariable=0", "txt_Dim=[Ergebnis]",
                    "Text_Titel=[Hallo Welt]", "Text_MSGBOX=[Hallo Welt]", "Text_Vorgabe=[]",
                    "Text_Bedinung=[]", "txt_XPos=[]", "txt_YPos=[]", "Combo_Enter=1", "preview=0",
                    "titles=[]"}));
        const QStringList &log = window.log();
        // Reset switches to the first tab before it focuses the title.
        QVERIFY(log.indexOf(QStringLiteral("tab 0")) < log.indexOf(QStringLiteral("focus title")));
        // Reset removes "Option" and the title history from the store, but writes the button's
        // value, 0, right away.
        QCOMPARE(stored(store, "Option"), QStringLiteral("<missing>"));
        QCOMPARE(stored(store, "Top20"), QStringLiteral("<missing>"));
        QCOMPARE(stored(store, "Button"), QStringLiteral("0"));
        Lifecycle::shutDown(store, window, window.notesKeeper());
    }
    // shutDown wrote the reset texts but did not bring "Option" back.
    QCOMPARE(stored(store, "Option"), QStringLiteral("<missing>"));
    QCOMPARE(stored(store, "BoxText"), QStringLiteral("Hallo Welt"));
    QCOMPARE(stored(store, "Combo_Enter"), QStringLiteral("1"));

    FakeWindow next(store);
    Lifecycle::startUp(store, next, next.notesKeeper());
    // Without "Option" the next start takes the fixed path, which selects Option_Norm 3, not
    // reset's 6.
    QCOMPARE(next.selectedOption(OptionGroup::Option_Norm), 3);
    QVERIFY(!next.menuChecked(MenuItem::Menü_Setup));
    // Check_Memory stayed set: the notes come back on the fixed path too.
    QCOMPARE(next.notes(), QStringLiteral("Notiz\r\nÄÖ"));
}

void TestLifecycle::resetLeavesBedingungDisabled_data()
{
    QTest::addColumn<int>("norm");
    QTest::addRow("other member selected") << 3;
    QTest::addRow("member 6 selected") << 6;
}

// Whether reset changes the Option_Norm member (3 to 6) or not (6 stays 6), the condition boxes
// end up disabled.
void TestLifecycle::resetLeavesBedingungDisabled()
{
    QFETCH(int, norm);
    TempHome home;
    SettingsStore store;
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    window.setCheck(CheckBox::Check_IfThen, 1);
    window.selectOption(OptionGroup::Option_Norm, norm);
    Lifecycle::reset(store, window);
    // The Option_Norm reaction comes after the Check_IfThen reaction when the member changes; it
    // leaves the box disabled, since the condition is off by then.
    QVERIFY(!window.bedinungEnabled());
    QVERIFY(!window.conditionEnabled());
}

// Reset and the fixed path of an unremembered start each write their values out step by step; a
// control that neither names is one of the few they leave alone on purpose, or it was forgotten.
void TestLifecycle::resetAndFixedPathSetAllButTheKept()
{
    TempHome home;
    SettingsStore store;
    // Unlike a new window, and unlike what reset and the fixed path set.
    BoxSettings changed = contrastingForm();
    // 4 and 2 differ both from reset's 6 and 1 and from the fixed path's 3 and 0, so a field that
    // still holds them was not written.
    changed.Option_Norm = 4;
    changed.Combo_Enter = 2;
    {
        FakeWindow window(store);
        Lifecycle::startUp(store, window, window.notesKeeper());
        // Puts every control at the contrasting value before reset runs.
        putForm(window, changed);
        Lifecycle::reset(store, window);
        // The code form, the default kind and the help texts stay as the user set them.
        QCOMPARE(unchangedFields(changed, FormSteps::snapshot(window)),
            (QStringList{"Option_Default", "txt_Context", "txt_Helpfile", "MsgBox_Codelaenge"}));
    }
    {
        // The fixed path runs on a start without remembered settings, over a window that holds
        // other values already.
        FakeWindow window(store);
        // The store holds no "Option=True", so this start takes the fixed path over a window that
        // already holds other values.
        putForm(window, changed);
        Lifecycle::startUp(store, window, window.notesKeeper());
        // These keep the values of a window just created, which the fixed path does not set again.
        QCOMPARE(unchangedFields(changed, FormSteps::snapshot(window)),
            (QStringList{"txt_Dim", "Check_vbMsgBoxRight", "Check_RightToLeft", "Check_Komplett",
                "Check_SelectCase", "Option_Default", "txt_Context", "txt_Helpfile", "Check_InputVariable"}));
    }
}

// rememberedValues must name every key the form stores. keysLeftOut is expected to find none
// missing.
void TestLifecycle::rememberedValuesCoverEveryKey()
{
    QStringList names;
    for (const auto &[key, text] : rememberedValues())
        names.append(key);
    QCOMPARE(keysLeftOut(names), QStringList());
}

// The notes file is written only when Check_Memory is set, with greyed (2) counting as set, and it
// is removed when Check_Memory is clear, with or without remembering.
void TestLifecycle::notesFollowCheckMemory_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<int>("checkMemory");
    QTest::addColumn<QByteArray>("file");
    // The expected bytes end in one byte for 'Ü', the same single-byte form the notes file is read
    // in.
    QTest::addRow("remembered, kept") << true << 1 << QByteArray("neu\r\n\xDC");
    QTest::addRow("remembered, greyed counts as set") << true << 2 << QByteArray("neu\r\n\xDC");
    QTest::addRow("remembered, removed") << true << 0 << QByteArray("<missing>");
    QTest::addRow("not remembered, kept") << false << 1 << QByteArray("neu\r\n\xDC");
    QTest::addRow("not remembered, removed") << false << 0 << QByteArray("<missing>");
}

void TestLifecycle::notesFollowCheckMemory()
{
    QFETCH(bool, remembered);
    QFETCH(int, checkMemory);
    QFETCH(QByteArray, file);
    TempHome home;
    // The old file is longer than the new notes, so a write that does not truncate would leave its
    // tail behind.
    writeNotesFile("eine viel laengere alte Notiz");
    SettingsStore store;
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // Turns remembering on, so shutDown takes the remembered path.
    if (remembered)
        Lifecycle::toggleRemember(store, window);
    window.setCheck(CheckBox::Check_Memory, checkMemory);
    window.setNotes(QStringLiteral("neu\r\nÜ"));
    Lifecycle::shutDown(store, window, window.notesKeeper());
    QFile notes(home.notesFile());
    // A missing file reads as "<missing>" and can be compared like file contents.
    QCOMPARE(notes.open(QIODevice::ReadOnly) ? notes.readAll() : QByteArray("<missing>"), file);
}

void TestLifecycle::damagedSettingsKeepNotes_data()
{
    // Each keeps "Option=True" from being read, so start-up takes the fixed path.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("folder");
    const QByteArray remembered = "[Parlanto]\nOption=True\nCheck_Memory=1\n";
    // The same 512 bytes are built on every run, so a failing row reproduces.
    QByteArray random;
    for (int i = 0; i < 512; ++i)
        random += char((i * 73 + 11) % 251);
    QTest::addRow("random bytes") << random << false;
    // A byte-order mark followed by the remembered text in UTF-16. Each character of this Latin-1
    // text takes two bytes, hence size() * 2.
    QTest::addRow("UTF-16") << QByteArray("\xFF\xFE")
            + QByteArray(reinterpret_cast<const char *>(QString::fromLatin1(remembered).utf16()),
                remembered.size() * 2)
                            << false;
    // The section name differs only in case and must not be taken for the form's own.
    QTest::addRow("section in lower case") << QByteArray("[parlanto]\nOption=True\n") << false;
    QTest::addRow("folder instead of the file") << QByteArray() << true;
}

void TestLifecycle::damagedSettingsKeepNotes()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, folder);
    TempHome home;
    // A folder where the settings file belongs makes the settings impossible to open as a file.
    if (folder) {
        QVERIFY(QDir().mkpath(home.settingsFile()));
    } else {
        QFile file(home.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    const QByteArray notes = "Notiz 1\r\nNotiz 2 \xC4\r\n";
    writeNotesFile(notes);

    SettingsStore store;
    FakeWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // In every row the remembered start is missed, so the remember mark stays off.
    QVERIFY(!window.menuChecked(MenuItem::Menü_Setup));
    // The notes are still read, because the fixed path sets Check_Memory.
    QCOMPARE(window.notes(), QStringLiteral("Notiz 1\r\nNotiz 2 Ä\r\n"));
    Lifecycle::shutDown(store, window, window.notesKeeper());
    // shutDown leaves the notes file byte for byte as it was, since the notes were not edited.
    QCOMPARE(fileBytes(home.notesFile()), notes);
}

void TestLifecycle::unrememberedRunsKeepNotes()
{
    // "Einstellungen merken" off, the notes switch on: every run shows and keeps the notes.
    TempHome home;
    SettingsStore store;
    {
        // First run: the notes typed here are written out on shutDown even though nothing else is
        // remembered.
        FakeWindow first(store);
        Lifecycle::startUp(store, first, first.notesKeeper());
        first.setNotes(QStringLiteral("erste Sitzung"));
        Lifecycle::shutDown(store, first, first.notesKeeper());
    }
    QCOMPARE(fileBytes(home.notesFile()), QByteArray("erste Sitzung"));
    {
        FakeWindow second(store);
        // Second run: the fixed path reads the notes back, and closing unedited keeps the file
        // unchanged.
        Lifecycle::startUp(store, second, second.notesKeeper());
        QCOMPARE(second.notes(), QStringLiteral("erste Sitzung"));
        Lifecycle::shutDown(store, second, second.notesKeeper());
    }
    QCOMPARE(fileBytes(home.notesFile()), QByteArray("erste Sitzung"));
}

void TestLifecycle::oversizedNotesFileIsLeftAlone()
{
    TempHome home;
    // One byte past NotesFile::sizeLimit, which the expected warning text puts at 16 MiB.
    const qint64 size = NotesFile::sizeLimit + 1;
    {
        QFile large(home.notesFile());
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(size)); // sparse: takes no room on the disk
    }
    // Qt Test fails the test if this warning is not printed, so the test also checks that the
    // oversized file is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("größer als 16 MiB")));
    SettingsStore store;
    NotesLockWindow window(store);
    Lifecycle::startUp(store, window, window.notesKeeper());
    // The file is not loaded: the notes stay empty and the window is told not to save them.
    QCOMPARE(window.notes(), QString());
    QVERIFY(window.notesReadOnly);
    window.setNotes(QStringLiteral("neu"));
    // shutDown still succeeds, and the typed "neu" does not overwrite the large file.
    QVERIFY(Lifecycle::shutDown(store, window, window.notesKeeper()));
    QCOMPARE(QFileInfo(home.notesFile()).size(), size);
    // Nor is it removed when the notes are not to be kept.
    window.setCheck(CheckBox::Check_Memory, 0);
    QVERIFY(Lifecycle::shutDown(store, window, window.notesKeeper()));
    QCOMPARE(QFileInfo(home.notesFile()).size(), size);
}

void TestLifecycle::toggles_data()
{
    // remember picks toggleRemember, which writes "Option" and marks Menü_Setup; otherwise
    // toggleNoCopyNotice, which writes NoMsgbox_Zwischenablage.
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("item");
    QTest::addRow("Menü_Setup") << true << "Option" << int(MenuItem::Menü_Setup);
    QTest::addRow("NoMsgbox_Zwischenablage")
        << false << "NoMsgbox_Zwischenablage" << int(MenuItem::NoMsgbox_Zwischenablage);
}

// Runs on a window that never started up: the first toggle must check the item and store "True",
// and the second must clear it and store "False".
void TestLifecycle::toggles()
{
    QFETCH(bool, remember);
    QFETCH(QString, key);
    QFETCH(int, item);
    TempHome home;
    SettingsStore store;
    FakeWindow window(store);
    // Both functions take (store, window), so one pointer can stand for either.
    const auto toggle = remember ? Lifecycle::toggleRemember : Lifecycle::toggleNoCopyNotice;
    window.clearLog();
    toggle(store, window);
    QVERIFY(window.menuChecked(MenuItem(item)));
    QCOMPARE(stored(store, key), QStringLiteral("True"));
    toggle(store, window);
    QVERIFY(!window.menuChecked(MenuItem(item)));
    QCOMPARE(stored(store, key), QStringLiteral("False"));
    // Neither toggle regenerates the output.
    QVERIFY(!window.log().contains(QStringLiteral("regenerate")));
}

// Generates main() without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
