// "Code → Code einlesen…" on the real window: the dialog and what it offers from the clipboard,
// a statement read into the form, a refusal that changes nothing, and closing without reading.

#include "ControlState.h"
#include "FormFixtures.h"
#include "ModalAnswer.h"
#include "PutForm.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "form/ControlReactions.h"
#include "gen/CodeReader.h"
#include "gen/Generator.h"

#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <functional>

using DialogStep = std::function<void(QDialog *)>;
// Registers DialogStep with Qt's metatype system, which QTest::addColumn needs before a
// std::function can serve as a data column in closingChangesNothing_data.
Q_DECLARE_METATYPE(DialogStep)

class TestReadCodeDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each of its data rows. Each *_data slot
    // fills the rows that the slot of the same name without the suffix then fetches.
    void init();
    void menuItemOpensTheDialog();
    void offersTheClipboard_data();
    void offersTheClipboard();
    void readFillsTheForm_data();
    void readFillsTheForm();
    void notesAreTold_data();
    void notesAreTold();
    void atOnceKeysAsTheReactionsWriteThem_data();
    void atOnceKeysAsTheReactionsWriteThem();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void closingChangesNothing_data();
    void closingChangesNothing();
    void ctrlReturnReads();
};

namespace {

// Looks a dialog child up by object name among all its descendants. If none is found, qFatal ends
// the whole run instead of failing one check, because every caller uses the returned pointer at
// once.
template <typename T> T *part(QDialog *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromUtf8(name));
    if (!found)
        qFatal("the dialog has no %s", name);
    return found;
}
QPlainTextEdit *codeBox(QDialog *dialog)
{
    return part<QPlainTextEdit>(dialog, "txt_Einlesen");
}
QLabel *messageLine(QDialog *dialog)
{
    return part<QLabel>(dialog, "lbl_Einlesen");
}
// The name with its umlaut is passed as a UTF-8 literal, and part turns it into a QString through
// fromUtf8 before the lookup.
void clickTake(QDialog *dialog)
{
    part<QPushButton>(dialog, "cmd_Übernehmen")->click();
}

// Opens the dialog by its menu item and hands it to answer; false when no dialog came.
bool openDialog(WindowFixture &f, const DialogStep &answer)
{
    // Stays false unless the answer callback ran, so a false return means no dialog was handed to
    // it.
    bool shown = false;
    // The first callback answers the modal dialog, and the second opens it by triggering the
    // action that menuItemOpensTheDialog checks.
    answerModal<QDialog>(
        [&](QDialog *dialog) {
            shown = true;
            answer(dialog);
        },
        [&f] { f.action(QStringLiteral("CodeEinlesen"))->trigger(); });
    return shown;
}

// Reads code through the dialog: typed over whatever it offered, then "Übernehmen".
bool readThroughDialog(WindowFixture &f, const QString &code)
{
    return openDialog(f, [&code](QDialog *dialog) {
        // Replaces whatever the dialog offered from the clipboard, so the read never depends on
        // the clipboard.
        codeBox(dialog)->setPlainText(code);
        clickTake(dialog);
    });
}

// Everything a read must leave alone when it fails: the controls, the tab, the code, the store.
QStringList everything(const WindowFixture &f)
{
    // The controls' state alone would miss a read that only switched the tab, rewrote a result box
    // or saved to the settings file. All of these go into one list that QCOMPARE can show line by
    // line.
    return controlState(*f.window)
        << QStringLiteral("tab=%1").arg(f.tabs()->currentIndex())
        << QStringLiteral("code=[%1]").arg(f.result(0)) << QStringLiteral("code1=[%1]").arg(f.result(1))
        << QStringLiteral("store=[%1]").arg(QString::fromUtf8(fileBytes(f.home.settingsFile())));
}

// A started window whose every field differs from what the statements read set.
void changeEveryField(WindowFixture &f)
{
    putForm(*f.window, contrastingForm());
}

// Test sources write VBA code and umlauts as UTF-8 literals; vb keeps each row's construction
// short.
QString vb(const char *code)
{
    return QString::fromUtf8(code);
}

} // namespace

void TestReadCodeDialog::init()
{
    // Without this, a clipboard set by one test or row would be offered by the next dialog; an
    // empty clipboard offers nothing.
    QGuiApplication::clipboard()->clear();
}

void TestReadCodeDialog::menuItemOpensTheDialog()
{
    WindowFixture f;
    QAction *item = f.action(QStringLiteral("CodeEinlesen"));
    QCOMPARE(item->text(), QStringLiteral("Code &einlesen…")); // "e" its access key in the menu
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    // In the menu "Code", after a separator that parts it from the code form.
    const QList<QAction *> code = f.find<QMenu>(QStringLiteral("MenüMSGBOX"))->actions();
    // indexOf gives -1 for an item that is not in the menu. at >= 1 therefore fails both for a
    // missing item and for a top item with nothing above it, and only then is code[at - 1] read.
    const qsizetype at = code.indexOf(item);
    QVERIFY(at >= 1);
    QVERIFY(code[at - 1]->isSeparator());

    // The window must be shown and active so that the Ctrl+E key click below reaches it as a key
    // event.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QString title;
    QString name;
    QFont font;
    QFont codeFont;
    bool messageHidden = false;
    QString message;
    bool defaultButton = false;
    bool codeHasFocus = false;
    // Values are copied out inside the callback and compared only after answerModal returns. A
    // failing QCOMPARE would merely return from the lambda, and the Abbrechen click at its end
    // must still run to close the dialog.
    answerModal<QDialog>(
        [&](QDialog *dialog) {
            title = dialog->windowTitle();
            name = dialog->objectName();
            font = dialog->font();
            codeFont = codeBox(dialog)->font();
            messageHidden = messageLine(dialog)->isHidden();
            message = messageLine(dialog)->text();
            defaultButton = part<QPushButton>(dialog, "cmd_Übernehmen")->isDefault();
            // The focus follows the window's activation, which may come a moment later.
            codeHasFocus = QTest::qWaitFor([&] { return codeBox(dialog)->hasFocus(); }, 1000);
            part<QPushButton>(dialog, "cmd_Abbrechen")->click();
        },
        [&f] { QTest::keyClick(f.window.get(), Qt::Key_E, Qt::ControlModifier); });
    QCOMPARE(title, QStringLiteral("Code einlesen"));
    QCOMPARE(name, QStringLiteral("frmEinlesen"));
    // The dialog keeps the window's font, while only the code box uses a fixed-pitch one.
    QCOMPARE(font, f.window->font());
    QVERIFY(QFontInfo(codeFont).fixedPitch());
    // The message line stays hidden and empty until a refused read fills it, as
    // refusalChangesNothing checks.
    QVERIFY(messageHidden);
    QCOMPARE(message, QString());
    QVERIFY(defaultButton);
    QVERIFY(codeHasFocus);
}

void TestReadCodeDialog::offersTheClipboard_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("offered");
    QTest::addRow("MsgBox statement") << vb(R"(MsgBox "Hallo", vbYesNo)") << vb(R"(MsgBox "Hallo", vbYesNo)");
    // The box gives back LF for each CR LF, so the text offered differs from the clipboard only in
    // its line breaks.
    QTest::addRow("InputBox in small letters, CR LF")
        << vb("x = inputbox(\"a\", _\r\n  \"T\")") << vb("x = inputbox(\"a\", _\n  \"T\")");
    QTest::addRow("MSGBOX inside other text") << vb("siehe MSGBOX") << vb("siehe MSGBOX");
    QTest::addRow("other text") << vb("Hallo Welt") << QString();
    // Names merely close to MsgBox or InputBox offer nothing, while the real name in any case or
    // inside other text is offered.
    QTest::addRow("a name close to it") << vb("Msg Box InputBx") << QString();
    QTest::addRow("empty clipboard") << QString() << QString();
    // A statement and a copied table behind it: 64 KiB are offered, a byte more is not.
    const QString statement = vb(R"(MsgBox "Tabelle")") + QStringLiteral("\n");
    const QString atLimit = statement + QString(64 * 1024 - statement.size(), u'x');
    QTest::addRow("64 KiB") << atLimit << atLimit;
    QTest::addRow("64 KiB and one byte") << atLimit + u'x' << QString();
    // 17 + 32 768 = 32 785 characters, fewer than atLimit holds. Yet each ä takes two bytes in
    // UTF-8, giving 17 + 65 536 = 65 553 bytes, so this row is refused while atLimit is offered.
    QTest::addRow("64 KiB in umlauts") << statement + QString(32 * 1024, u'\u00e4') << QString();
}

void TestReadCodeDialog::offersTheClipboard()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, offered);
    WindowFixture f;
    QGuiApplication::clipboard()->setText(clipboard);
    QString shown;
    int selectionStart = -1;
    int selectionEnd = -1;
    QVERIFY(openDialog(f, [&](QDialog *dialog) {
        const QTextCursor cursor = codeBox(dialog)->textCursor();
        shown = codeBox(dialog)->toPlainText();
        selectionStart = cursor.selectionStart();
        selectionEnd = cursor.selectionEnd();
        // Rejected inside the callback so nothing is read, and only what the box showed is kept.
        dialog->reject();
    }));
    QCOMPARE(shown, offered);
    // All of it selected, so that typing or pasting replaces it.
    QCOMPARE(selectionStart, 0);
    QCOMPARE(selectionEnd, int(offered.size()));
}

void TestReadCodeDialog::readFillsTheForm_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("shown");
    // An empty shown skips the comparison of the generated code with a literal in
    // readFillsTheForm.
    const auto row = [](const char *name, const char *code, int tab, const char *shown) {
        QTest::newRow(name) << vb(code) << tab << vb(shown);
    };
    row("MsgBox string code", R"(MsgBox "Hallo" & vbCrLf & "Welt", vbYesNo + vbQuestion, "Frage")", 0,
        R"(MsgBox "Hallo" & vbCrLf & "Welt", vbYesNo + vbQuestion, "Frage")");
    row("MsgBox numeric code, no title", R"(MsgBox "Hallo" & vbCr & "Welt", 68)", 0,
        R"(MsgBox "Hallo" & vbCr & "Welt", 68)");
    // The generated If line spells Msgbox, so shown need not match the input letter for letter.
    row("MsgBox If", R"(If MsgBox("Speichern?", 292, "Frage") = vbYes Then)", 0,
        R"(If Msgbox("Speichern?", 292, "Frage") = vbYes Then)");
    // A declaration plus an assignment; shown is empty, so only agreement with readCode and
    // generateCode is checked.
    row("MsgBox complete",
        "Dim Antwort As VbMsgBoxResult\r\nAntwort = MsgBox(\"Weiter?\", vbOKCancel, \"T\")", 0, "");
    row("MsgBox help", R"(MsgBox "a", vbOKOnly + vbMsgBoxHelpButton, "T", "hilfe.hlp", 12)", 0,
        R"(MsgBox "a", vbOKOnly + vbMsgBoxHelpButton, "T", "hilfe.hlp", 12)");
    row("InputBox positions", R"(InputBox "Ihr Name?", "Anmeldung", "Gast", 1000, 2000)", 1,
        R"(InputBox "Ihr Name?", "Anmeldung", "Gast", 1000, 2000)");
    row("InputBox default kind and If", R"(If InputBox("Datum?", "T", Date) <> "x" Then)", 1,
        R"(If InputBox ("Datum?", "T", Date) <>  "x" Then)");
    // Small letters, a continuation line and a named argument are all read. vbCritical (16) Or
    // &H100 (256) comes out as the number 272.
    row("hand-written",
        "call msgbox (\"Fehler\" & VBCRLF & _\r\n  \"Ende\", vbCritical Or &H100, Title:=\"T\")", 0,
        R"(MsgBox "Fehler" & vbCrLf & "Ende", 272, "T")");
}

void TestReadCodeDialog::readFillsTheForm()
{
    QFETCH(QString, code);
    QFETCH(int, tab);
    QFETCH(QString, shown);
    WindowFixture f;
    // Every field starts at a contrasting value, so a field the read should set but leaves alone
    // differs from expected.
    changeEveryField(f);
    BoxSettings expected = f.window->snapshot();
    // readCode and generateCode run outside the dialog to build the expectation: the snapshot with
    // the read settings applied, and the code generated from it.
    const auto read = readCode(code);
    // Every row must read as a StatementRead; any other alternative of the variant fails here,
    // before the dialog opens.
    QVERIFY(std::holds_alternative<StatementRead>(read));
    std::get<StatementRead>(read).settings.applyTo(expected);
    const QString expectedCode = *generateCode(expected).code;
    if (!shown.isEmpty())
        QCOMPARE(expectedCode, shown);
    bool stillOpen = true;

    QVERIFY(openDialog(f, [&](QDialog *dialog) {
        codeBox(dialog)->setPlainText(code);
        clickTake(dialog);
        // Captured right after the click, because a successful read closes the dialog at once.
        stillOpen = dialog->isVisible();
    }));

    QVERIFY(!stillOpen);
    // MsgBox rows end on tab 0 and InputBox rows on tab 1.
    QCOMPARE(f.tabs()->currentIndex(), tab);
    QCOMPARE(differences(f.window->snapshot(), expected), QStringList());
    // The result box holds LF where the generated code has CR LF, while codeText keeps the
    // generated text unchanged; the second result box must match the first.
    QCOMPARE(f.result(0), QString(expectedCode).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(f.window->codeText(), expectedCode);
    QCOMPARE(f.result(1), f.result(0));
    // A read without notes shows no message box; notes arrive in f.dialogs, as notesAreTold
    // checks.
    QVERIFY(f.dialogs->calls.empty());
}

void TestReadCodeDialog::notesAreTold_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("notice");
    QTest::addRow("InputBox answer with its own check")
        << vb("Dim sName As String\r\nsName = InputBox(\"Ihr Name?\", \"Anmeldung\", \"Gast\")\r\n"
              "If StrPtr(sName) = 0 Then Exit Sub")
        << vb("Dim sName As String\r\nsName = InputBox(\"Ihr Name?\", \"Anmeldung\", \"Gast\")\r\n"
              "    'Auswertung\r\n    If StrPtr(sName) = 0 then\r\n        'Abbrechen\r\n"
              "    ElseIf sName = \"\" then\r\n        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n"
              "    End if")
        << vb("Der Code wurde eingelesen.\r\n\r\n"
              "Zeile 3: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.\r\n"
              "Zeile 3: Was nach Then folgt, wurde nicht übernommen.");
    QTest::addRow("procedure around the statement")
        << vb("Sub Speichern()\r\n    If MsgBox(\"Speichern?\", vbYesNo) = vbYes Then\r\n"
              "        ActiveWorkbook.Save\r\n    End If\r\nEnd Sub")
        << vb(R"(If Msgbox("Speichern?", vbYesNo) = vbYes Then)")
        << vb("Der Code wurde eingelesen.\r\n\r\n"
              "Zeilen 1, 5: Die Prozedur Speichern wurde nicht übernommen, nur die Anweisung in ihr.\r\n"
              "Zeilen 3–4: Was nach Then folgt, wurde nicht übernommen.");
    QTest::addRow("body of an If line")
        << vb(R"(If MsgBox("Weiter?", vbYesNo) = vbNo Then Exit Sub)")
        << vb(R"(If Msgbox("Weiter?", vbYesNo) = vbNo Then)")
        << vb("Der Code wurde eingelesen.\r\n\r\nZeile 1: Was nach Then folgt, wurde nicht übernommen.");
    // The declared Long comes back as VbMsgBoxResult, and the answer If keeps only an empty frame.
    QTest::addRow("complete block with a body of its own")
        << vb("Dim lngAntwort As Long\r\nlngAntwort = MsgBox(\"Speichern?\", vbYesNo)\r\n"
              "If lngAntwort = vbYes Then\r\n    Speichern ' sichern\r\nEnd If")
        << vb("Dim lngAntwort As VbMsgBoxResult \r\nlngAntwort = MsgBox (\"Speichern?\", vbYesNo)\r\n"
              "    'Auswertung\r\n    If lngAntwort = vbYes then\r\n\r\n    Else\r\n\r\n    End if")
        << vb("Der Code wurde eingelesen.\r\n\r\n"
              "Zeile 1: Der Typ Long wurde nicht übernommen; das Formular schreibt VbMsgBoxResult.\r\n"
              "Zeilen 3, 5: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.\r\n"
              "Zeile 4: Was in der Auswertung steht, wurde nicht übernommen.\r\n"
              "Zeile 4: Der Kommentar wurde nicht übernommen.");
    // vbNewLine is written as vbCrLf, vbCritical gains vbOKOnly in front, and the trailing comment
    // is dropped.
    QTest::addRow("line break written otherwise")
        << vb(R"(MsgBox "Fehler" & vbNewLine & "Ende", vbCritical ' aus)")
        << vb(R"(MsgBox "Fehler" & vbCrLf & "Ende", vbOKOnly + vbCritical)")
        << vb("Der Code wurde eingelesen.\r\n\r\nZeile 1: vbNewLine wird nun als vbCrLf geschrieben.\r\n"
              "Zeile 1: Der Kommentar wurde nicht übernommen.");
}

void TestReadCodeDialog::notesAreTold()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(QString, notice);
    WindowFixture f;

    QVERIFY(readThroughDialog(f, code));

    QCOMPARE(f.window->codeText(), shown);
    // One notice, shown once the form holds the statement and the result boxes its code.
    QCOMPARE(f.dialogs->msgBoxes().size(), size_t(1));
    const MsgBoxCall told = f.dialogs->msgBoxes().front();
    QCOMPARE(told.prompt, notice);
    QCOMPARE(told.title, QStringLiteral("Code einlesen"));
    // The result box is recorded at the moment the notice appears, which proves the form was
    // filled before the notice rather than after it closed.
    QCOMPARE(f.dialogs->resultsWhenShown.front(),
        QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TestReadCodeDialog::atOnceKeysAsTheReactionsWriteThem_data()
{
    // With changeFirst every field gets a contrasting value first, so the read changes more
    // controls than on a fresh start.
    QTest::addColumn<bool>("changeFirst");
    QTest::addColumn<QString>("code");
    QTest::addRow("If MsgBox, first start")
        << false << vb(R"(If MsgBox("Speichern?", 292, "Frage") = vbYes Then)");
    QTest::addRow("complete form, every field changed")
        << true << vb("Antwort = MsgBox(\"a\", vbYesNoCancel + vbMsgBoxRight + vbMsgBoxRtlReading)");
    QTest::addRow("InputBox, every field changed") << true << vb(R"(If InputBox("a", , Now) >= "5" Then)");
}

void TestReadCodeDialog::atOnceKeysAsTheReactionsWriteThem()
{
    QFETCH(bool, changeFirst);
    QFETCH(QString, code);
    WindowFixture f;
    if (changeFirst)
        changeEveryField(f);
    std::map<QString, QString> keysBefore;
    std::map<QString, QString> valuesBefore;
    for (const ControlReaction &row : ControlReactions::table()) {
        // "<missing>" stands for a key the store does not hold, so a key written for the first
        // time still counts as changed.
        keysBefore[row.name] = f.store.readValue(SettingsStore::application(), SettingsStore::section(),
            f.store.keyName(row.key), QStringLiteral("<missing>"));
        valuesBefore[row.name] = ControlReactions::currentValue(*f.window, row.control);
    }

    QVERIFY(readThroughDialog(f, code));

    QStringList changed;
    for (const ControlReaction &row : ControlReactions::table()) {
        const QString key = f.store.keyName(row.key);
        const QString now = f.store.readValue(
            SettingsStore::application(), SettingsStore::section(), key, QStringLiteral("<missing>"));
        const QString value = ControlReactions::currentValue(*f.window, row.control);
        // A key saved at once holds a changed control's new value; every other key stays as it was.
        const bool written = row.saved == Saved::AtOnce && value != valuesBefore[row.name];
        // The key name stands on both sides so that a failing row names its key in the output.
        QCOMPARE(key + u'=' + now, key + u'=' + (written ? value : keysBefore[row.name]));
        if (written)
            changed << key;
    }
    // Without this check, a statement that changed no AtOnce control would let the loop pass
    // without testing any write.
    QVERIFY2(!changed.isEmpty(), "the statement changed no control that saves at once");
}

void TestReadCodeDialog::refusalChangesNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("message");
    // Nothing here is a statement, so the cursor stays at 0 and the message gives column 1.
    QTest::addRow("no code") << vb("Hallo Welt") << 0
                             << vb("Zeile 1, Spalte 1: Hier wird MsgBox oder InputBox erwartet");
    QTest::addRow("vbSystemModal")
        << vb(R"(MsgBox "a", vbOKOnly + vbSystemModal)") << 23
        << vb("Zeile 1, Spalte 24: vbSystemModal (4096) kann im Formular nicht eingestellt werden");
    // The box holds LF where the text had CR LF: the cursor counts one character per line break.
    QTest::addRow("variable on the second line")
        << vb("MsgBox _\r\n  strMeldung, vbYesNo") << 11
        << vb("Zeile 2, Spalte 3: Der Text ist kein fester Text, sondern der Ausdruck strMeldung");
    QTest::addRow("two statements")
        << vb("MsgBox \"a\"\nMsgBox \"b\"") << 11
        << vb("Zeile 2, Spalte 1: Hier beginnt eine zweite Anweisung; es kann nur eine eingelesen werden");
    // The message is not fixed here; only its prefix is checked, column 8 for the opening quote at
    // position 7.
    QTest::addRow("quote not closed") << vb("MsgBox \"a, vbYesNo") << 7 << QString();
    QTest::addRow("empty") << QString() << 0 << vb("Zeile 1, Spalte 1: Hier steht kein Code zum Einlesen");
}

void TestReadCodeDialog::refusalChangesNothing()
{
    QFETCH(QString, code);
    QFETCH(int, cursor);
    QFETCH(QString, message);
    WindowFixture f;
    changeEveryField(f);
    const QStringList before = everything(f);

    // Everything is recorded inside the callback because a refusal keeps the dialog open until the
    // reject at the end.
    bool stillOpen = false;
    bool messageShown = false;
    QString said;
    int cursorAt = -1;
    bool codeHasFocus = false;
    QString kept;
    QStringList whileOpen;
    QVERIFY(openDialog(f, [&](QDialog *dialog) {
        codeBox(dialog)->setPlainText(code);
        clickTake(dialog);
        stillOpen = dialog->isVisible();
        messageShown = messageLine(dialog)->isVisible();
        said = messageLine(dialog)->text();
        cursorAt = codeBox(dialog)->textCursor().position();
        codeHasFocus = codeBox(dialog)->hasFocus();
        kept = codeBox(dialog)->toPlainText();
        whileOpen = everything(f);
        dialog->reject();
    }));

    QVERIFY(stillOpen);
    QVERIFY(messageShown);
    // For rows without a message only the position prefix is checked, built from the cursor plus
    // one.
    if (message.isEmpty())
        QVERIFY2(said.startsWith(QStringLiteral("Zeile 1, Spalte %1: ").arg(cursor + 1)), qPrintable(said));
    else
        QCOMPARE(said, message);
    QCOMPARE(cursorAt, cursor);
    QVERIFY(codeHasFocus);
    // The box keeps the text as typed, with LF for CR LF, so it can be corrected and read again.
    QCOMPARE(kept, QString(code).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Compared both while the dialog is open and after it closes: neither the refusal nor the
    // later reject may change anything.
    QCOMPARE(whileOpen, before);
    QCOMPARE(everything(f), before);
    QVERIFY(f.dialogs->calls.empty());
}

void TestReadCodeDialog::closingChangesNothing_data()
{
    QTest::addColumn<DialogStep>("close");
    QTest::addRow("Abbrechen") << DialogStep(
        [](QDialog *dialog) { part<QPushButton>(dialog, "cmd_Abbrechen")->click(); });
    // Escape is sent to the code box, where the focus sits, and still closes the dialog.
    QTest::addRow("Escape") << DialogStep(
        [](QDialog *dialog) { QTest::keyClick(codeBox(dialog), Qt::Key_Escape); });
    QTest::addRow("close box") << DialogStep([](QDialog *dialog) { dialog->close(); });
}

void TestReadCodeDialog::closingChangesNothing()
{
    QFETCH(DialogStep, close);
    WindowFixture f;
    // A statement that would change almost everything stands ready in the box.
    QGuiApplication::clipboard()->setText(vb(R"(If InputBox("neu", "T", Time, 5, 6) = "x" Then)"));
    const QStringList before = everything(f);
    bool closed = false;
    QVERIFY(openDialog(f, [&](QDialog *dialog) {
        close(dialog);
        // Visibility is taken inside the callback, right after the closing step.
        closed = !dialog->isVisible();
    }));
    QVERIFY(closed);
    QCOMPARE(everything(f), before);
    QVERIFY(f.dialogs->calls.empty());
}

void TestReadCodeDialog::ctrlReturnReads()
{
    // Return breaks the line in the box; Ctrl+Return reads.
    WindowFixture f;
    QString afterReturn;
    bool stillOpen = true;
    QVERIFY(openDialog(f, [&](QDialog *dialog) {
        QPlainTextEdit *box = codeBox(dialog);
        // The line ends in the continuation " _", so breaking the line before vbYesNo keeps one
        // statement.
        box->setPlainText(vb(R"(MsgBox "a", _)"));
        box->moveCursor(QTextCursor::End);
        // A plain Return inserts a line break in the box instead of reading the code.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, vb(R"(vbYesNo)"));
        afterReturn = box->toPlainText();
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        stillOpen = dialog->isVisible();
    }));
    QCOMPARE(afterReturn, vb("MsgBox \"a\", _\nvbYesNo"));
    QVERIFY(!stillOpen);
    // Through the continuation the two lines become one statement in the form's code.
    QCOMPARE(f.window->codeText(), vb(R"(MsgBox "a", vbYesNo)"));
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include supplies
// the Q_OBJECT code for the class declared in this .cpp file.
QTEST_MAIN(TestReadCodeDialog)
#include "tst_readcodedialog.moc"
