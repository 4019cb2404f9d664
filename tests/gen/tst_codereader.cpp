/*
 * Checks readCode on MsgBox and InputBox code. Most rows go through regenerated, which reads the
 * code, applies the result to the contrasting form and generates again. Code the generator writes
 * must come back unchanged, and hand-written variants must come back in the canonical spelling.
 * Other rows inspect the read result directly: which fields of the form change, what text Chr and
 * ChrW calls give, and the notes, German sentences opened by the lines they concern, that name
 * what was left out. A last table checks that every sentence of LeftOut comes out of the reader
 * for some input.
 */
#include "GenFixtures.h"
#include "ReaderFixtures.h"
#include "gen/LeftOut.h"
#include "gen/VbConstants.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <utility>

// Reading code back into the form: every form Parlanto writes reads back to itself, hand-written
// variants read back to their canonical form, and the fields a statement does not use keep their
// values.
class TestCodeReader : public QObject {
    Q_OBJECT
private slots:
    void writtenForms_data();
    void writtenForms();
    void generatedForms_data();
    void generatedForms();
    void handWritten_data();
    void handWritten();
    void fieldsSetAndKept_data();
    void fieldsSetAndKept();
    void characterCalls_data();
    void characterCalls();
    void notes_data();
    void notes();
    void answerCode_data();
    void answerCode();
    void everyNoticeIsSaid_data();
    void everyNoticeIsSaid();
};

void TestCodeReader::writtenForms_data()
{
    QTest::addColumn<QString>("code");
    // The worked examples of the generator, as it writes them.
    const char *const examples[] = {
        R"(MsgBox "Hallo Welt", vbOKOnly, "Hallo Welt")",
        R"(MsgBox "Hallo Welt", , "Hallo Welt")",
        R"(MsgBox "Hallo Welt")",
        R"(MsgBox "Hallo Welt", vbOKOnly)",
        R"(MsgBox "Weiter?", vbYesNo + vbQuestion + vbDefaultButton2, "Frage")",
        R"(MsgBox "Weiter?", 292, "Frage")",
        R"(MsgBox "Zeile 1" & vbCrLf & "Zeile 2", vbOKOnly, "Hallo Welt")",
        R"(MsgBox "Zeile 1" & vbCr & "Zeile 2", vbOKOnly, "Hallo Welt")",
        R"(MsgBox "Zeile 1" & Chr(13) & "Zeile 2", vbOKOnly, "Hallo Welt")",
        R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, "Hallo Welt", "hilfe.hlp", 12)",
        R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, , "hilfe.hlp", 12)",
        R"(MsgBox "Hallo Welt", 16384, , "hilfe.hlp", 12)",
        R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton)",
        R"(MsgBox "Hallo Welt", 16384)",
        R"(MsgBox "Hallo Welt", vbYesNoCancel + vbExclamation + vbMsgBoxHelpButton + vbDefaultButton3 + )"
        R"(vbMsgBoxRtlReading + vbMsgBoxRight, "T", "a.hlp", 7)",
        R"(MsgBox "Hallo Welt", 1589811, "T", "a.hlp", 7)",
        R"(MsgBox "", vbOKOnly, "")",
        R"(MsgBox "Hallo Welt" & vbCrLf & "", vbOKOnly, "Hallo Welt")",
        R"(MsgBox "" & vbCrLf & "Hallo Welt", vbOKOnly, "Hallo Welt")",
        R"(MsgBox "Sag ""Ja""", vbOKOnly, " T ")",
        R"(If Msgbox("Weiter?", vbYesNo, "Frage") = vbYes Then)",
        R"(If Msgbox("Weiter?", 4, "Frage") = vbYes Then)",
        R"(If Msgbox("Weiter?", , "Frage") = vbYes Then)",
        R"(If Msgbox("Weiter?", vbYesNo, "Frage") <> "abc" Then)",
        R"(If Msgbox("Weiter?", vbYesNo, "Frage") = "" Then)",
        R"(If Msgbox("Weiter?", vbYesNo + vbMsgBoxHelpButton, "Frage", "hilfe.hlp", 12) = vbYes Then)",
        R"(If Msgbox("Weiter?") = vbYes Then)",
        R"(If Msgbox("Weiter?", vbOKCancel, "Frage") = vbOK Then)",
        R"(If Msgbox("Weiter?", 1, "Frage") <> vbOK Then)",
        "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", vbYesNoCancel, \"Frage\")\r\n"
        "    'Auswertung\r\n    If Ergebnis = vbYes then\r\n\r\n    ElseIf Ergebnis = vbNo then\r\n\r\n"
        "    Else\r\n        'Exit Sub\r\n    End if",
        "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", , \"Frage\")\r\n"
        "    'Auswertung\r\n    If Ergebnis = 1 then\r\n\r\n    End if",
        R"(InputBox "Ihr Name?", "Eingabe", "Gast")",
        R"(InputBox "Ihr Name?", "Eingabe", "", 1000, 2000)",
        R"(InputBox "Ihr Name?", , Year(Date), ,500)",
        R"(If InputBox ("Ihr Name?", "Eingabe", "Gast") =  "Hans" Then)",
        R"(If InputBox ("Ihr Name?", "Eingabe", Date, 1000 ) <>  vbYes Then)",
        R"(If InputBox ("Ihr Name?", "Eingabe", Format(Time, "hh:mm"), 1000, 2000 ) >= "10" Then)",
        R"(If InputBox ("Ihr Name?", "Eingabe", "Gast", ,2000) = vbNo Then)",
        R"(InputBox "Zeile 1" & vbCrLf & "Zeile 2", "Eingabe", Date)",
        R"(InputBox "Ihr Name?", "Eingabe", "", -1, 2)",
    };
    for (const char *example : examples) {
        const QString code = vb(example);
        // Row names are the code itself, with CR LF shown as | so that a multi-line example names
        // its row on one line.
        QTest::newRow(qPrintable(QString(code).replace(QStringLiteral("\r\n"), QStringLiteral("|")))) << code;
    }
}

// The code is applied to the contrasting form. Any field this code depends on but the reader
// leaves unset would show its contrasting value in the regenerated text, so an exact match shows
// that the reader sets all of them.
void TestCodeReader::writtenForms()
{
    QFETCH(QString, code);
    QCOMPARE(regenerated(code), code);
}

// Each member of each group in the forms where it enters the code.
void TestCodeReader::generatedForms_data()
{
    QTest::addColumn<BoxSettings>("settings");
    // The prompt ends in CR LF, so every MsgBox row also carries a trailing empty line piece, and
    // both bases start the condition group at 0.
    const BoxSettings msgBox = changed(msgBoxBase(), [](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("Zeile 1\r\nZeile 2\r\n");
        s.Option_InputBoxBedingung = 0;
        s.Option_Norm = 0;
    });
    const BoxSettings inputBox = changed(inputBoxBase(), [](BoxSettings &s) {
        s.Option_InputBoxBedingung = 0;
        s.Option_Norm = 0;
    });

    for (const bool stringCode : {true, false}) {
        const char *form = stringCode ? "string" : "numeric";
        for (int button = 0; button < int(std::size(Vb::buttonSets)); ++button) {
            for (const int ifThen : {0, 1}) {
                QTest::addRow("MsgBox %s buttons %d if %d", form, button, ifThen)
                    << changed(msgBox, [=](BoxSettings &s) {
                           s.MsgBox_Codelaenge = stringCode;
                           s.Option_Button = button;
                           s.Check_IfThen = ifThen;
                           // Icon and default button step along with the button set: 16 * (button
                           // % 5) runs 0, 16, 32, 48, 64 and 256 * (button % 4) runs 0, 256, 512,
                           // 768, so icons and default buttons vary without a full product of the
                           // groups.
                           s.Option_Symbol = 16 * (button % 5);
                           s.Option_Standartfläche = 256 * (button % 4);
                       });
            }
            // The complete form takes the own name Antwort for every button set, in both string
            // and numeric code.
            QTest::addRow("complete %s buttons %d", form, button) << changed(msgBox, [=](BoxSettings &s) {
                s.MsgBox_Codelaenge = stringCode;
                s.Option_Button = button;
                s.Check_IfThen = 1;
                s.Check_Komplett = 1;
                s.txt_Dim = QStringLiteral("Antwort");
            });
        }
        for (const int titleOmitted : {0, 1}) {
            QTest::addRow("MsgBox %s help title omitted %d", form, titleOmitted)
                << changed(msgBox, [=](BoxSettings &s) {
                       s.MsgBox_Codelaenge = stringCode;
                       s.Check_Title = titleOmitted;
                       s.Check_Help = 1;
                       s.txt_Helpfile = QStringLiteral("hilfe.hlp");
                       // A negative context, right-to-left reading and right alignment are added
                       // so that the help button, its arguments and both layout flags enter the
                       // code.
                       s.txt_Context = QStringLiteral("-12");
                       s.Check_RightToLeft = 1;
                       s.Check_vbMsgBoxRight = 1;
                   });
        }
    }
    // Every separator value from -1 to 2, with the two-line prompt of the base.
    for (int separator = -1; separator < 3; ++separator) {
        QTest::addRow("separator %d", separator)
            << changed(msgBox, [=](BoxSettings &s) { s.Combo_Enter = separator; });
    }
    // The condition table is tried on both tabs: every operator against every compared constant,
    // with Hans as the own value.
    for (const auto &[name, base] : {std::pair{"MsgBox", msgBox}, std::pair{"InputBox", inputBox}}) {
        for (int op = 0; op < int(std::size(Vb::operators)); ++op) {
            for (int norm = 0; norm < int(std::size(Vb::comparedConstants)); ++norm) {
                QTest::addRow("%s operator %d compared value %d", name, op, norm)
                    << changed(base, [=](BoxSettings &s) {
                           s.Check_IfThen = 1;
                           s.Option_InputBoxBedingung = op;
                           s.Option_Norm = norm;
                           s.Text_Bedinung = QStringLiteral("Hans");
                       });
            }
        }
    }
    for (int kind = 0; kind < int(std::size(Vb::defaultArguments)); ++kind) {
        for (const int ifThen : {0, 1}) {
            // positions % 2 and positions & 1 are the same bit, so the title is omitted exactly
            // when x is 1000: 0 gives neither, 1 gives no title and x, 2 gives only y at -20, and
            // 3 gives all of them.
            for (int positions = 0; positions < 4; ++positions) {
                QTest::addRow("InputBox default %d if %d positions %d", kind, ifThen, positions)
                    << changed(inputBox, [=](BoxSettings &s) {
                           s.Option_Default = kind;
                           s.Text_Vorgabe = QStringLiteral("Gast");
                           s.Check_IfThen = ifThen;
                           s.Check_Title = positions % 2;
                           s.txt_XPos = positions & 1 ? QStringLiteral("1000") : QString();
                           s.txt_YPos = positions & 2 ? QStringLiteral("-20") : QString();
                       });
            }
        }
    }
}

void TestCodeReader::generatedForms()
{
    QFETCH(BoxSettings, settings);
    // The optional is dereferenced without a check, so every row must hold settings the generator
    // writes code for.
    const QString code = *generateCode(settings).code;
    QCOMPARE(regenerated(code), code);
}

void TestCodeReader::handWritten_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("canonical");
    const auto row = [](const char *name, const char *code, const char *canonical) {
        QTest::newRow(name) << vb(code) << vb(canonical);
    };
    // Keywords and constants in any letter case, with blanks and a tab around the arguments, come
    // back in the generator's spelling and spacing.
    row("letter case and blanks", "  msgBOX   \"Hallo\" ,VBYESNO+vbquestion,\t\"T\"  ",
        R"(MsgBox "Hallo", vbYesNo + vbQuestion, "T")");
    // Call and the parentheses it needs are dropped, and the plain statement form is written.
    row("Call", R"(Call MsgBox("Hallo", vbOKCancel, "T"))", R"(MsgBox "Hallo", vbOKCancel, "T")");
    row("parentheses around the arguments", R"(MsgBox ("Hallo", vbOKCancel))",
        R"(MsgBox "Hallo", vbOKCancel)");
    row("parentheses around the prompt alone", R"(MsgBox("Hallo"))", R"(MsgBox "Hallo")");
    row("line continuation", "MsgBox \"Hallo\", _\r\n    vbYesNo, _\r\n    \"T\"",
        R"(MsgBox "Hallo", vbYesNo, "T")");
    // A continuation also works before LF alone and with blanks after the underscore.
    row("line continuation with LF", "MsgBox \"a\" _\n& vbCrLf & \"b\" _  \n, , \"T\"",
        R"(MsgBox "a" & vbCrLf & "b", , "T")");
    row("trailing comment", R"(MsgBox "Hallo", vbYesNo ' fragt nach)", R"(MsgBox "Hallo", vbYesNo)");
    row("trailing Rem", R"(MsgBox "x", vbOKOnly, "T" REM Kommentar)", R"(MsgBox "x", vbOKOnly, "T")");
    // rem followed by a colon still opens a comment, so Beep is not read as a second statement.
    row("trailing Rem after the prompt", R"(MsgBox "x" rem: Beep)", R"(MsgBox "x")");
    row("comments and blank lines around", "' Frage\r\n\r\n    MsgBox \"Hallo\"\r\nRem Ende\r\n",
        R"(MsgBox "Hallo")");
    row("colon after the statement", R"(MsgBox "Hallo":)", R"(MsgBox "Hallo")");
    row("vbNewLine", R"(MsgBox "a" & vbNewLine & "b", vbOKOnly)", R"(MsgBox "a" & vbCrLf & "b", vbOKOnly)");
    row("vbLf", R"(MsgBox "a" & vbLf & "b")", R"(MsgBox "a" & vbCrLf & "b")");
    // A line break at the end still stands between two literals, so an empty literal closes the
    // text.
    row("Chr$(10)", R"(MsgBox "a" & Chr$(10))", R"(MsgBox "a" & vbCrLf & "")");
    row("vbCr & vbLf", R"(MsgBox "a" & vbCr & vbLf & "b")", R"(MsgBox "a" & vbCrLf & "b")");
    row("Chr$(13) & Chr$(10)", R"(MsgBox "a" & Chr$(13) & Chr$(10) & "b")", R"(MsgBox "a" & vbCrLf & "b")");
    // Chr(&HD) & vbLf merge into one vbCrLf. Two breaks in a row get an empty literal between
    // them, and so does a break at the start or at the end.
    row("Chr(&HD) & vbLf", R"(MsgBox Chr(&HD) & vbLf & "b" & vbLf & vbNewLine)",
        R"(MsgBox "" & vbCrLf & "b" & vbCrLf & "" & vbCrLf & "")");
    row("pair over a continuation", "MsgBox \"a\" & vbCr _\r\n  & vbLf & \"b\"",
        R"(MsgBox "a" & vbCrLf & "b")");
    row("pairs and vbCrLf", R"(MsgBox "a" & vbCrLf & "b" & vbCr & vbLf & "c")",
        R"(MsgBox "a" & vbCrLf & "b" & vbCrLf & "c")");
    row("vbNewLine with vbCrLf", R"(MsgBox "a" & vbNewLine & "b" & vbCrLf & "c")",
        R"(MsgBox "a" & vbCrLf & "b" & vbCrLf & "c")");
    // A carriage return alone written with Chr keeps that form, spelled Chr(13) whether the code
    // used Chr$, hexadecimal or small letters.
    row("Chr$(13)", R"(MsgBox "a" & Chr$(13) & "b" & chr(&HD) & "c")",
        R"(MsgBox "a" & Chr(13) & "b" & Chr(13) & "c")");
    // vbCr alone stays vbCr, unlike the Chr spelling above.
    row("line breaks one after another", R"(MsgBox vbCr & "a" & vbCr & vbCr)",
        R"(MsgBox "" & vbCr & "a" & vbCr & "" & vbCr & "")");
    row("literals joined", R"(MsgBox "Hallo " & "Welt", , "T" & "itel")",
        R"(MsgBox "Hallo Welt", , "Titel")");
    // Parentheses around single literals and around vbCr are removed, and neighbouring literals on
    // each side of the break are joined.
    row("literals in parentheses", R"(MsgBox("a") & ("b") & (vbCr) & (("c")))",
        R"(MsgBox "ab" & vbCr & "c")");
    row("joined texts in parentheses",
        R"(MsgBox ("a" & ("b" & (vbNewLine & ("c"))) & (vbCr & vbLf)), vbOKOnly)",
        R"(MsgBox "ab" & vbCrLf & "c" & vbCrLf & "", vbOKOnly)");
    row("flags in parentheses", R"(MsgBox "a", (vbYesNo + vbQuestion), "T")",
        R"(MsgBox "a", vbYesNo + vbQuestion, "T")");
    // Flags are written in a fixed order whatever the input order: button set, icon, default
    // button.
    row("flags in any order", R"(MsgBox "a", vbDefaultButton2 + vbQuestion + vbYesNo)",
        R"(MsgBox "a", vbYesNo + vbQuestion + vbDefaultButton2)");
    row("flags joined by Or", R"(MsgBox "a", vbYesNo Or vbMsgBoxRight or vbCritical)",
        R"(MsgBox "a", vbYesNo + vbCritical + vbMsgBoxRight)");
    // vbApplicationModal and vbDefaultButton1 are dropped while vbOKOnly is kept, here and alone
    // below; a bare 0 or an absent flags argument instead gives an empty argument before the
    // title.
    row("vbOKOnly, vbDefaultButton1, vbApplicationModal",
        R"(MsgBox "a", vbApplicationModal + vbOKOnly + vbDefaultButton1 + vbInformation)",
        R"(MsgBox "a", vbOKOnly + vbInformation)");
    row("vbOKOnly alone is string code", R"(MsgBox "a", vbOKOnly)", R"(MsgBox "a", vbOKOnly)");
    // With nothing else given, vbApplicationModal still counts as string code and is written as
    // vbOKOnly.
    row("vbApplicationModal alone is string code", R"(MsgBox "a", vbApplicationModal, "T")",
        R"(MsgBox "a", vbOKOnly, "T")");
    // One number among the flags turns the whole argument numeric: vbYesNo + 32 becomes 4 + 32 =
    // 36, as does &H24.
    row("constants and a number", R"(MsgBox "a", vbYesNo + 32, "T")", R"(MsgBox "a", 36, "T")");
    row("hexadecimal", R"(MsgBox "a", &H24, "T")", R"(MsgBox "a", 36, "T")");
    // &H4000& is 16384 with the Long suffix and &O1 is 1; Or gives 16385.
    row("hexadecimal Long", R"(MsgBox "a", &H4000& Or &O1)", R"(MsgBox "a", 16385)");
    row("zero", R"(MsgBox "a", 0, "T")", R"(MsgBox "a", , "T")");
    // Zero with no title after it drops the flags argument altogether.
    row("zero without title", R"(MsgBox "a", 0)", R"(MsgBox "a")");
    row("no flag argument", R"(MsgBox "a", , "T")", R"(MsgBox "a", , "T")");
    // Named arguments are matched by name in any order and letter case, and written back by
    // position.
    row("named arguments", R"(MsgBox Title:="T", Buttons:=vbYesNo, Prompt:="a")",
        R"(MsgBox "a", vbYesNo, "T")");
    row("named help arguments after positional ones",
        R"(MsgBox "a", vbMsgBoxHelpButton, context:=12, HELPFILE:="h.hlp")",
        R"(MsgBox "a", vbOKOnly + vbMsgBoxHelpButton, , "h.hlp", 12)");
    // Named InputBox arguments go to their positions; giving only YPos leaves the title and x
    // empty, written as , ,500.
    row("named InputBox arguments", R"(InputBox(YPos:=500, Prompt:="a", Default:=Date))",
        R"(InputBox "a", , Date, ,500)");
    // A trailing empty argument after the flags is dropped.
    row("old trailing comma", R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, )",
        R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton)");
    row("old trailing comma numeric", R"(MsgBox "Hallo Welt", 16384, )", R"(MsgBox "Hallo Welt", 16384)");
    // An assignment alone becomes the complete form: Dim as VbMsgBoxResult, the call in
    // parentheses and a new If skeleton for the button set.
    row("assignment", R"(Antwort = MsgBox("a", vbYesNo))",
        "Dim Antwort As VbMsgBoxResult \r\nAntwort = MsgBox (\"a\", vbYesNo)\r\n    'Auswertung\r\n"
        "    If Antwort = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
    // The name takes its spelling from the assignment, X, not from the Dim, and the declared Long
    // gives way to VbMsgBoxResult.
    row("declaration and assignment on one line", R"(Dim x As Long: X = MsgBox("a", vbOKOnly))",
        "Dim X As VbMsgBoxResult \r\nX = MsgBox (\"a\", vbOKOnly)\r\n    'Auswertung\r\n"
        "    If X = 1 then\r\n\r\n    End if");
    // A hand-written evaluation is replaced by the skeleton: its bodies are dropped, and for
    // button set 1 the Else branch gets the 'Exit Sub comment.
    row("evaluation written by hand",
        "Dim Antwort\r\nAntwort = MsgBox(\"a\", 1)\r\nIf Antwort = vbOK Then\r\n  Speichern\r\nElse\r\n"
        "  MsgBox \"Nicht gespeichert\"\r\nEnd If",
        "Dim Antwort As VbMsgBoxResult \r\nAntwort = MsgBox (\"a\", 1)\r\n    'Auswertung\r\n"
        "    If Antwort = vbOK then\r\n\r\n    Else\r\n        'Exit Sub\r\n    End if");
    // An assigned InputBox becomes a String variable with the StrPtr evaluation, and the missing
    // default is written as an empty literal.
    row("assigned InputBox", R"(Name = InputBox("Ihr Name?", "Eingabe"))",
        "Dim Name As String\r\nName = InputBox(\"Ihr Name?\", \"Eingabe\", \"\")\r\n    'Auswertung\r\n"
        "    If StrPtr(Name) = 0 then\r\n        'Abbrechen\r\n    ElseIf Name = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if");
    row("InputBox$", R"(InputBox$("Ihr Name?", "Eingabe"))", R"(InputBox "Ihr Name?", "Eingabe", "")");
    row("assigned InputBox$", R"(strName = InputBox$("Ihr Name?"))",
        "Dim strName As String\r\nstrName = InputBox(\"Ihr Name?\", , \"\")\r\n    'Auswertung\r\n"
        "    If StrPtr(strName) = 0 then\r\n        'Abbrechen\r\n    ElseIf strName = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if");
    row("Call InputBox$", R"(call INPUTBOX$("a", , "v"))", R"(InputBox "a", , "v")");
    // The If form of InputBox writes two blanks before the compared value, as the generator writes
    // it.
    row("If InputBox$", R"(If InputBox$("a") = "x" Then)", R"(If InputBox ("a", , "") =  "x" Then)");
    // Of a Select Case on the call, only the call is kept, as a plain statement.
    row("Select Case MsgBox", "Select Case MsgBox(\"a\", vbYesNo)\r\nCase vbYes\r\nEnd Select",
        R"(MsgBox "a", vbYesNo)");
    row("Select Case InputBox$", "select case InputBox$(\"a\", \"T\")\r\nCase \"\": Exit Sub\r\nEnd Select",
        R"(InputBox "a", "T", "")");
    row("complete form with Select Case",
        "Dim A As VbMsgBoxResult\r\nA = MsgBox(\"a\", vbYesNo)\r\nSelect Case A\r\nCase vbNo: Exit "
        "Sub\r\nEnd Select",
        "Dim A As VbMsgBoxResult \r\nA = MsgBox (\"a\", vbYesNo)\r\n    'Auswertung\r\n"
        "    Select Case A\r\n    Case vbYes\r\n\r\n    Case vbNo\r\n\r\n    End Select");
    // Select Case on another variable is not the answer's evaluation, so the If skeleton is
    // written instead.
    row("complete form with Select Case of another value",
        "A = MsgBox(\"a\", vbYesNo)\r\nSelect Case B\r\nCase 1\r\nEnd Select",
        "Dim A As VbMsgBoxResult \r\nA = MsgBox (\"a\", vbYesNo)\r\n    'Auswertung\r\n"
        "    If A = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
    row("InputBox without default", R"(InputBox "a", "T")", R"(InputBox "a", "T", "")");
    // A number as default becomes a typed text in quotes.
    row("InputBox with a number as default", R"(InputBox("Anzahl?", "T", 5))",
        R"(InputBox "Anzahl?", "T", "5")");
    // A default kind is recognised in any letter case and spacing, Format$ included, and written
    // in one spelling.
    row("default kind in any spelling", R"(InputBox "a", , format$( date ,"DDDD" ))",
        R"(InputBox "a", , Format(Date, "dddd"))");
    // For MsgBox a compared number becomes its result constant: 7 becomes vbNo, and 1 below
    // becomes vbOK.
    row("If with a number for the result", R"(If MsgBox("a", vbYesNo) = 7 Then)",
        R"(If Msgbox("a", vbYesNo) = vbNo Then)");
    row("compared with vbOK", R"(If MsgBox("a", vbOKCancel) = VBOK Then)",
        R"(If Msgbox("a", vbOKCancel) = vbOK Then)");
    row("compared with the number of vbOK", R"(If MsgBox("a", vbOKCancel) <> 1 Then)",
        R"(If Msgbox("a", vbOKCancel) <> vbOK Then)");
    // An operator written as => reads as >=, and the If form comes back in the generator's
    // spelling, Msgbox included.
    row("operator written round", R"(if msgbox("a") => VBRETRY then)", R"(If Msgbox("a") >= vbRetry Then)");
    row("If with a statement after Then", R"(If MsgBox("a", vbYesNo) = vbNo Then Exit Sub)",
        R"(If Msgbox("a", vbYesNo) = vbNo Then)");
    row("If block", "If InputBox(\"a\") <> \"\" Then\r\n    Weiter\r\nEnd If",
        R"(If InputBox ("a", , "") <>  "" Then)");
    // An omitted default becomes an empty literal, and with positions given the If form writes a
    // blank before the closing parenthesis.
    row("If InputBox with positions", R"(If InputBox("a", "T", , 10, 20) < "x" Then)",
        R"(If InputBox ("a", "T", "", 10, 20 ) < "x" Then)");
}

void TestCodeReader::handWritten()
{
    QFETCH(QString, code);
    QFETCH(QString, canonical);
    QCOMPARE(regenerated(code), canonical);
}

// What the statement sets and what it leaves alone, on a form whose every field holds a value.
void TestCodeReader::fieldsSetAndKept_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<BoxSettings>("expected");
    const BoxSettings before = contrastingForm();
    // Every MsgBox statement sets the tab and all six flag fields, so none of their contrasting
    // values survive; each row passes button set, icon and help button.
    const auto msgBoxFlags = [](BoxSettings &s, int button, int icon, int help) {
        s.SSTab = 0;
        s.Option_Button = button;
        s.Option_Symbol = icon;
        s.Option_Standartfläche = 0;
        s.Check_Help = help;
        s.Check_RightToLeft = 0;
        s.Check_vbMsgBoxRight = 0;
    };

    // The help file, context and separator are not in the expectation, so they keep their
    // contrasting values.
    QTest::newRow("MsgBox statement")
        << vb(R"(MsgBox "Hallo", vbYesNo + vbQuestion, "T")") << changed(before, [&](BoxSettings &s) {
               msgBoxFlags(s, 4, 32, 0);
               s.Text_MSGBOX = QStringLiteral("Hallo");
               s.Check_Title = 0;
               s.Text_Titel = QStringLiteral("T");
               s.MsgBox_Codelaenge = true;
               s.Check_IfThen = 0;
           });
    // A help button without help arguments clears the help file and context, unlike the statement
    // above without the button.
    QTest::newRow("help button without help arguments")
        << vb(R"(MsgBox "Hallo", vbMsgBoxHelpButton)") << changed(before, [&](BoxSettings &s) {
               msgBoxFlags(s, 0, 0, 1);
               s.Text_MSGBOX = QStringLiteral("Hallo");
               s.txt_Helpfile.clear();
               s.txt_Context.clear();
               s.MsgBox_Codelaenge = true;
               s.Check_IfThen = 0;
           });
    // vbCr sets separator 0 and is held as CR LF in the prompt, and 16384 + 512 gives the help
    // button and default button 512. The empty title argument leaves both title fields as they
    // were.
    QTest::newRow("help arguments") << vb(R"(MsgBox "a" & vbCr & "b", 16384 + 512, , "h.hlp", 7)")
                                    << changed(before, [&](BoxSettings &s) {
                                           msgBoxFlags(s, 0, 0, 1);
                                           s.Option_Standartfläche = 512;
                                           s.Text_MSGBOX = QStringLiteral("a\r\nb");
                                           s.Combo_Enter = 0;
                                           s.txt_Helpfile = QStringLiteral("h.hlp");
                                           s.txt_Context = QStringLiteral("7");
                                           s.Check_IfThen = 0;
                                       });
    // Texts are held as written between the quotes, with doubled quotes kept doubled, and the
    // trailing vbCrLf & "" leaves a final CR LF and separator 1.
    QTest::newRow("texts as they stand between the quotes")
        << vb(R"(MsgBox "Sag ""Ja""" & vbCrLf & "", vbOKOnly, " a""b ")")
        << changed(before, [&](BoxSettings &s) {
               msgBoxFlags(s, 0, 0, 0);
               s.Text_MSGBOX = QStringLiteral("Sag \"\"Ja\"\"\r\n");
               s.Combo_Enter = 1;
               s.Check_Title = 0;
               s.Text_Titel = QStringLiteral(" a\"\"b ");
               s.MsgBox_Codelaenge = true;
               s.Check_IfThen = 0;
           });
    // <> with a literal selects operator 3 and compared value 6, with the literal as its text; the
    // complete form is switched off.
    QTest::newRow("If form") << vb(R"(If MsgBox("a", vbYesNo) <> "x" Then)")
                             << changed(before, [&](BoxSettings &s) {
                                    msgBoxFlags(s, 4, 0, 0);
                                    s.Text_MSGBOX = QStringLiteral("a");
                                    s.MsgBox_Codelaenge = true;
                                    s.Check_IfThen = 1;
                                    s.Check_Komplett = 0;
                                    s.Option_InputBoxBedingung = 3;
                                    s.Option_Norm = 6;
                                    s.Text_Bedinung = QStringLiteral("x");
                                });
    // = vbNo selects operator 0 and compared value 1, and the own value text is left as it was.
    QTest::newRow("If form with a constant")
        << vb(R"(If MsgBox("a") = vbNo Then)") << changed(before, [&](BoxSettings &s) {
               msgBoxFlags(s, 0, 0, 0);
               s.Text_MSGBOX = QStringLiteral("a");
               s.Check_IfThen = 1;
               s.Check_Komplett = 0;
               s.Option_InputBoxBedingung = 0;
               s.Option_Norm = 1;
           });
    // The complete form also switches If-Then on and Select Case off, and takes the assigned name.
    QTest::newRow("complete form") << vb(R"(Antwort = MsgBox("a", vbOKCancel))")
                                   << changed(before, [&](BoxSettings &s) {
                                          msgBoxFlags(s, 1, 0, 0);
                                          s.Text_MSGBOX = QStringLiteral("a");
                                          s.MsgBox_Codelaenge = true;
                                          s.Check_IfThen = 1;
                                          s.Check_Komplett = 1;
                                          s.Check_SelectCase = 0;
                                          s.txt_Dim = QStringLiteral("Antwort");
                                      });
    // InputBox touches none of the MsgBox flags; Date selects kind 0 without touching the default
    // text, and the absent y position is cleared.
    QTest::newRow("InputBox statement")
        << vb(R"(InputBox "a", "T", Date, 100)") << changed(before, [](BoxSettings &s) {
               s.SSTab = 1;
               s.Text_MSGBOX = QStringLiteral("a");
               s.Check_Title = 0;
               s.Text_Titel = QStringLiteral("T");
               s.Option_Default = 0;
               s.txt_XPos = QStringLiteral("100");
               s.txt_YPos.clear();
               s.Check_IfThen = 0;
               s.Check_InputVariable = 0;
           });
    // Without a default argument the kind becomes 2 with an empty text, and both positions are
    // cleared.
    QTest::newRow("InputBox without default") << vb(R"(InputBox "a")") << changed(before, [](BoxSettings &s) {
        s.SSTab = 1;
        s.Text_MSGBOX = QStringLiteral("a");
        s.Option_Default = 2;
        s.Text_Vorgabe.clear();
        s.txt_XPos.clear();
        s.txt_YPos.clear();
        s.Check_IfThen = 0;
        s.Check_InputVariable = 0;
    });
    // = vbYes selects operator 0 and compared value 0; the variable switch is off in every
    // InputBox row.
    QTest::newRow("InputBox If form")
        << vb(R"(If InputBox("a", , "v", , 5) = vbYes Then)") << changed(before, [](BoxSettings &s) {
               s.SSTab = 1;
               s.Text_MSGBOX = QStringLiteral("a");
               s.Option_Default = 2;
               s.Text_Vorgabe = QStringLiteral("v");
               s.txt_XPos.clear();
               s.txt_YPos = QStringLiteral("5");
               s.Check_IfThen = 1;
               s.Option_InputBoxBedingung = 0;
               s.Option_Norm = 0;
               s.Check_InputVariable = 0;
           });
}

void TestCodeReader::fieldsSetAndKept()
{
    QFETCH(QString, code);
    QFETCH(BoxSettings, expected);
    const auto read = readCode(code);
    // A read error fails the row with the reader's own text.
    if (const auto *error = std::get_if<ReadError>(&read))
        QFAIL(qPrintable(error->text()));
    BoxSettings form = contrastingForm();
    // Only the fields the read result holds are applied, so the comparison checks both what is set
    // and what is kept.
    std::get<StatementRead>(read).settings.applyTo(form);
    QCOMPARE(differences(form, expected), QStringList());
}

// Chr and ChrW with a constant argument stand for their character in every text of the form.
void TestCodeReader::characterCalls_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    const auto row = [](const char *name, const char *code, const char *field, const QString &text) {
        QTest::newRow(name) << vb(code) << QString::fromLatin1(field) << text;
    };
    row("ChrW in hexadecimal between literals", R"(MsgBox "a" & ChrW(&H2192) & "b")", "prompt", vb("a→b"));
    row("ChrW$ and ChrW in decimal", R"(MsgBox chrw$(8364) & CHRW(937))", "prompt", vb("€Ω"));
    // Chr and Chr$ map a byte through the code page, so 128 gives €.
    row("Chr and Chr$ take a byte of the code page", R"(MsgBox Chr(65) & Chr$(128) & Chr(&HE4))", "prompt",
        vb("A€ä"));
    // Surrogate halves are not joined or checked; each ChrW gives one UTF-16 unit.
    row("surrogate pair in two pieces", R"(MsgBox "x" & ChrW(&HD83D) & ChrW(&HDE00))", "prompt",
        QStringLiteral("x") + QChar(0xD83D) + QChar(0xDE00));
    // ChrW(-1) counts from 65536: -1 + 65536 = 65535, the same unit as &HFFFF.
    row("negative ChrW counts from 65536", R"(MsgBox ChrW(-1) & ChrW(&HFFFF))", "prompt",
        QString(2, QChar(0xFFFF)));
    // Chr(34) is held doubled, as a quote typed in a literal is.
    row("a quote is held doubled", R"(MsgBox "a" & Chr(34) & "b" & ChrW(34))", "prompt", vb(R"(a""b"")"));
    // Chr(13) in the prompt becomes CR LF in the field.
    row("line breaks keep their meaning", R"(MsgBox "a" & Chr(13) & ChrW(&H2713))", "prompt", vb("a\r\n✓"));
    row("title", R"(MsgBox "a", , ChrW(&H3A9) & "hm")", "title", vb("Ωhm"));
    row("help file", R"(MsgBox "a", 16384, , "h" & ChrW(&H2192) & ".chm", 1)", "help file", vb("h→.chm"));
    row("default", R"(InputBox "a", , ChrW(&H2265) & "5")", "default", vb("≥5"));
    row("compared value", R"(If InputBox("a") = ChrW(&H2713) Then)", "compared value", vb("✓"));
}

void TestCodeReader::characterCalls()
{
    QFETCH(QString, code);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const auto read = readCode(code);
    if (const auto *error = std::get_if<ReadError>(&read))
        QFAIL(qPrintable(error->text()));
    const ReadSettings &settings = std::get<StatementRead>(read).settings;
    // The field column picks the optional text to check; any name not listed falls to the compared
    // value.
    const std::optional<QString> &value = field == u"prompt" ? settings.Text_MSGBOX
        : field == u"title"                                  ? settings.Text_Titel
        : field == u"help file"                              ? settings.txt_Helpfile
        : field == u"default"                                ? settings.Text_Vorgabe
                                                             : settings.Text_Bedinung;
    // An unset field reads as nicht gesetzt, so the comparison names it.
    QCOMPARE(value.value_or(QStringLiteral("nicht gesetzt")), text);
}

// Everything that is not taken into the form is named with its lines; what Parlanto wrote itself
// is taken whole and nothing is said.
void TestCodeReader::notes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("notes");
    // The notes are decoded as UTF-8, so the en dashes of line ranges and the umlauts come
    // through.
    const auto row = [](const char *name, const char *code, std::initializer_list<const char *> notes) {
        QStringList expected;
        for (const char *note : notes)
            expected.append(QString::fromUtf8(note));
        QTest::newRow(name) << vb(code) << expected;
    };
    // An assigned InputBox, with or without its Dim, is the generator's own form and draws no
    // note.
    row("assigned InputBox", R"(Name = InputBox("Ihr Name?"))", {});
    row("declared and assigned InputBox", "Dim strName As String\r\nstrName = InputBox(\"Ihr Name?\")", {});
    // If and End If count as the evaluation's skeleton, which is written anew; the line between
    // them is its body.
    row("assigned InputBox and its check",
        "strName = InputBox$(\"Name?\")\r\nIf strName = \"\" Then\r\n  Exit Sub\r\nEnd If",
        {"Zeilen 2, 4: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.",
            "Zeile 3: Was in der Auswertung steht, wurde nicht übernommen."});
    row("statement after Then", R"(If MsgBox("a") = vbNo Then Exit Sub)",
        {"Zeile 1: Was nach Then folgt, wurde nicht übernommen."});
    // The lines after an If line run to its End If, which is counted in the range.
    row("If block", "If MsgBox(\"a\") = vbNo Then\r\n  Exit Sub\r\nEnd If",
        {"Zeilen 2–3: Was nach Then folgt, wurde nicht übernommen."});
    // A comment line and a trailing comment on the next line make one plural note covering both
    // lines.
    row("If block and more",
        "' Frage\r\nIf MsgBox(\"a\", vbYesNo) = vbNo Then ' nein\r\n  Exit Sub\r\nEnd If\r\nWeiter",
        {"Zeilen 1–2: Die Kommentare wurden nicht übernommen.",
            "Zeilen 3–4: Was nach Then folgt, wurde nicht übernommen.",
            "Zeile 5: Die weiteren Anweisungen wurden nicht übernommen."});
    // A nested If belongs to the outer block up to the outer End If; only what follows that is
    // further statements.
    row("nested If block", "If MsgBox(\"a\") = vbNo Then\r\n  If x Then\r\n  End If\r\nEnd If\r\nBeep",
        {"Zeilen 2–4: Was nach Then folgt, wurde nicht übernommen.",
            "Zeile 5: Die weiteren Anweisungen wurden nicht übernommen."});
    // Lines that cannot be parsed, among them an unclosed literal and an unknown character, are
    // only named and cause no read error.
    row("lines the reader does not know",
        "If MsgBox(\"a\", vbYesNo) = vbYes Then\r\n  Debug.Print a; b\r\n  s = \"x\r\nEnd If\r\nPrint #1, §",
        {"Zeilen 2–4: Was nach Then folgt, wurde nicht übernommen.",
            "Zeile 5: Die weiteren Anweisungen wurden nicht übernommen."});
    row("If line with a comment", "If MsgBox(\"a\") = vbNo Then ' nein\r\n",
        {"Zeile 1: Der Kommentar wurde nicht übernommen."});
    row("trailing Rem", R"(MsgBox "x", vbOKOnly, "T" REM Kommentar)",
        {"Zeile 1: Der Kommentar wurde nicht übernommen."});
    // The blank line is in no note; line numbers that do not run on are listed with commas.
    row("comments around", "' Frage\r\nMsgBox \"a\" ' fragt\r\n\r\nRem Ende",
        {"Zeilen 1–2, 4: Die Kommentare wurden nicht übernommen."});
    row("complete form with its evaluation",
        "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"a\", , \"T\")\r\n    'Auswertung\r\n"
        "    If Ergebnis = 1 then\r\n\r\n    End if",
        {});
    // The generator's own evaluation is still recognised with LF line ends, without indentation
    // and in other letter case.
    row("complete form with its evaluation in other blanks and letter case",
        "Dim ergebnis As vbMsgBoxResult\nergebnis = MsgBox(\"a\", vbYesNo)\n'Auswertung\nIF ergebnis = VBYES "
        "Then\n"
        "Else\nEnd If\n",
        {});
    row("complete form alone", R"(Antwort = MsgBox("a", vbYesNo))", {});
    row("complete form with a comment", R"(Antwort = MsgBox("a", vbYesNo) ' fragt)",
        {"Zeile 1: Der Kommentar wurde nicht übernommen."});
    // A body in the evaluation makes it not the generator's own, so its 'Auswertung and 'Exit Sub
    // lines turn into comments of their own.
    row("its evaluation with a body",
        "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"a\", vbOKCancel)\r\n    'Auswertung\r\n"
        "    If Ergebnis = vbOK then\r\n        Speichern\r\n    Else\r\n        'Exit Sub\r\n    End if",
        {"Zeilen 3, 7: Die Kommentare wurden nicht übernommen.",
            "Zeilen 4, 6, 8: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.",
            "Zeile 5: Was in der Auswertung steht, wurde nicht übernommen."});
    // A one-line If with Exit Sub is both evaluation skeleton and text after Then, on the same
    // line.
    row("declared Long and Exit Sub",
        "Dim lngAntwort As Long\r\nlngAntwort = MsgBox(\"Speichern?\", vbYesNo)\r\nIf lngAntwort = vbNo Then "
        "Exit Sub",
        {"Zeile 1: Der Typ Long wurde nicht übernommen; das Formular schreibt VbMsgBoxResult.",
            "Zeile 3: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.",
            "Zeile 3: Was nach Then folgt, wurde nicht übernommen."});
    row("declared Integer, evaluation and more",
        "Dim Antwort As Integer\r\nAntwort = MsgBox(\"Weiter?\", vbOKCancel)\r\nIf Antwort = vbCancel "
        "Then\r\n"
        "  Exit Sub\r\nEnd If\r\nWeiter",
        {"Zeile 1: Der Typ Integer wurde nicht übernommen; das Formular schreibt VbMsgBoxResult.",
            "Zeilen 3, 5: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.",
            "Zeile 4: Was in der Auswertung steht, wurde nicht übernommen.",
            "Zeile 6: Die weiteren Anweisungen wurden nicht übernommen."});
    // Case Else: Exit Sub counts both as skeleton and as body, and the comment on the fifth line
    // gets a note of its own.
    row("Select Case of the result",
        "Dim Antwort As VbMsgBoxResult\r\nAntwort = MsgBox(\"a\", vbYesNoCancel)\r\nSelect Case Antwort\r\n"
        "  Case vbYes\r\n    Speichern ' sichern\r\n  Case vbNo\r\n    If x Then\r\n    End If\r\n"
        "  Case Else: Exit Sub\r\nEnd Select",
        {"Zeilen 3–4, 6, 9–10: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.",
            "Zeilen 5, 7–9: Was in der Auswertung steht, wurde nicht übernommen.",
            "Zeile 5: Der Kommentar wurde nicht übernommen."});
    row("declared without type", "Dim Antwort\r\nAntwort = MsgBox(\"a\")",
        {"Zeile 1: Die Variable Antwort hat keinen Typ; das Formular schreibt VbMsgBoxResult."});
    row("declared on the assignment's line", R"(Dim x As Long: X = MsgBox("a", vbOKOnly))",
        {"Zeile 1: Der Typ Long wurde nicht übernommen; das Formular schreibt VbMsgBoxResult."});
    // A declaration continued over two lines is named with both lines.
    row("declared over two lines", "Dim x _\r\n  As Long\r\nX = MsgBox(\"a\")",
        {"Zeilen 1–2: Der Typ Long wurde nicht übernommen; das Formular schreibt VbMsgBoxResult."});
    row("Select Case MsgBox",
        "Select Case MsgBox(\"a\", vbYesNoCancel)\r\n  Case vbYes: Speichern\r\n  Case vbNo\r\nEnd Select\r\n"
        "MsgBox \"fertig\"",
        {"Zeilen 1–4: Von Select Case wurde nur der Aufruf von MsgBox übernommen.",
            "Zeile 5: Die weiteren Anweisungen wurden nicht übernommen."});
    row("Select Case InputBox alone", "Select Case InputBox(\"a\")",
        {"Zeile 1: Von Select Case wurde nur der Aufruf von InputBox übernommen."});
    row("vbLf", R"(MsgBox "a" & vbLf & "b")",
        {"Zeile 1: vbLf ist ein Zeilenvorschub allein; er wird nun als Zeilenumbruch vbCrLf geschrieben."});
    row("Chr(10)", R"(InputBox "a" & Chr(10) & "b")",
        {"Zeile 1: Chr(10) ist ein Zeilenvorschub allein; er wird nun als Zeilenumbruch vbCrLf "
         "geschrieben."});
    // Repeated vbNewLine on one line gives one note.
    row("vbNewLine", R"(MsgBox "a" & vbNewLine & "b" & vbNewLine)",
        {"Zeile 1: vbNewLine wird nun als vbCrLf geschrieben."});
    row("Chr$(13) & Chr$(10)", R"(MsgBox "a" & Chr$(13) & Chr$(10) & "b")",
        {"Zeile 1: Chr$(13) & Chr$(10) wird nun als vbCrLf geschrieben."});
    row("vbCr & vbLf", R"(MsgBox "a" & vbCr & vbLf & "b")",
        {"Zeile 1: vbCr & vbLf wird nun als vbCrLf geschrieben."});
    // Carriage returns alone, in any spelling, keep their meaning and need no note.
    row("vbCrLf needs no word", R"(MsgBox "a" & Chr$(13) & "b" & chr(13) & "c" & CHR(&HD))", {});
    // Line-break notes name the physical lines: vbNewLine on the first, and the vbLf on the second
    // and third in one range.
    row("line breaks over lines",
        "MsgBox \"a\" & vbNewLine _\r\n  & \"b\" & vbLf & _\r\n  \"c\" & vbLf, vbOKOnly ' zwei",
        {"Zeile 1: vbNewLine wird nun als vbCrLf geschrieben.",
            "Zeilen 2–3: vbLf ist ein Zeilenvorschub allein; er wird nun als Zeilenumbruch vbCrLf "
            "geschrieben.",
            "Zeile 3: Der Kommentar wurde nicht übernommen."});
    // The forms that keep the answer are Parlanto's own only as it writes them.
    row("own Select Case block",
        "Dim A As VbMsgBoxResult \r\nA = MsgBox (\"a\", vbYesNo)\r\n    'Auswertung\r\n    Select Case A\r\n"
        "    Case vbYes\r\n\r\n    Case vbNo\r\n\r\n    End Select",
        {});
    // A body under a Case makes the Select Case block hand-written.
    row("Select Case block with a body",
        "Dim A As VbMsgBoxResult \r\nA = MsgBox (\"a\", vbYesNo)\r\n    'Auswertung\r\n    Select Case A\r\n"
        "    Case vbYes\r\n        Beep\r\n    Case vbNo\r\n\r\n    End Select",
        {"Zeile 3: Der Kommentar wurde nicht übernommen.",
            "Zeilen 4–5, 7, 9: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.",
            "Zeile 6: Was in der Auswertung steht, wurde nicht übernommen."});
    row("own InputBox evaluation",
        "Dim s As String\r\ns = InputBox(\"a\")\r\n    'Auswertung\r\n    If StrPtr(s) = 0 then\r\n"
        "        'Abbrechen\r\n    ElseIf s = \"\" then\r\n        'leere Eingabe\r\n    Else\r\n"
        "        'Eingabe\r\n    End if",
        {});
    row("vbApplicationModal", R"(MsgBox "a", vbApplicationModal + vbYesNo, "T")",
        {"Zeile 1: vbApplicationModal ist der Standard und wird nicht geschrieben."});
    // The note names the physical line of the flag inside a continued statement.
    row("vbDefaultButton1 on the second line",
        "If MsgBox(\"a\", _\r\n vbYesNo Or vbDefaultButton1) = vbYes Then",
        {"Zeile 2: vbDefaultButton1 ist der Standard und wird nicht geschrieben."});
    // Both default flags get a note each, in the order they stand in the code.
    row("both, in another letter case", R"(MsgBox "a", VBDEFAULTBUTTON1 + vbapplicationmodal)",
        {"Zeile 1: vbDefaultButton1 ist der Standard und wird nicht geschrieben.",
            "Zeile 1: vbApplicationModal ist der Standard und wird nicht geschrieben."});
    // Numbers, 0 among them, never name a default flag, so no note is given.
    row("their numbers are no names", R"(MsgBox "a", 0 + 4)", {});
    // The InputBox evaluation is recognised as the generator's own even without its Dim.
    row("InputBox evaluation without Dim",
        "s = InputBox(\"a\")\r\n    'Auswertung\r\n    If StrPtr(s) = 0 then\r\n"
        "        'Abbrechen\r\n    ElseIf s = \"\" then\r\n        'leere Eingabe\r\n    Else\r\n"
        "        'Eingabe\r\n    End if",
        {});
}

// The answer code people write around the box, read into the forms that keep the answer, and
// the procedure around it: the code the form then writes and everything the notice names.
void TestCodeReader::answerCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<QStringList>("notes");
    const auto row = [](const char *name, const char *code, const char *canonical,
                         std::initializer_list<const char *> notes) {
        QStringList expected;
        for (const char *note : notes)
            expected.append(QString::fromUtf8(note));
        QTest::newRow(name) << vb(code) << vb(canonical) << expected;
    };
    // A Cancel check of one's own on one line is both skeleton and text after Then; name, title
    // and default are kept.
    row("InputBox answer with its own Cancel check",
        "Dim sName As String\r\nsName = InputBox(\"Ihr Name?\", \"Anmeldung\", \"Gast\")\r\n"
        "If StrPtr(sName) = 0 Then Exit Sub",
        "Dim sName As String\r\nsName = InputBox(\"Ihr Name?\", \"Anmeldung\", \"Gast\")\r\n    "
        "'Auswertung\r\n"
        "    If StrPtr(sName) = 0 then\r\n        'Abbrechen\r\n    ElseIf sName = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if",
        {"Zeile 3: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst neu.",
            "Zeile 3: Was nach Then folgt, wurde nicht übernommen."});
    row("InputBox answer without Dim", R"(sPfad = InputBox("Pfad?", "Export"))",
        "Dim sPfad As String\r\nsPfad = InputBox(\"Pfad?\", \"Export\", \"\")\r\n    'Auswertung\r\n"
        "    If StrPtr(sPfad) = 0 then\r\n        'Abbrechen\r\n    ElseIf sPfad = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if",
        {});
    // An InputBox answer takes type String where a MsgBox answer takes VbMsgBoxResult; a Variant
    // or missing type draws a note either way.
    row("InputBox answer declared Variant", "Dim vWert As Variant\r\nvWert = InputBox(\"Wert?\", \"T\")",
        "Dim vWert As String\r\nvWert = InputBox(\"Wert?\", \"T\", \"\")\r\n    'Auswertung\r\n"
        "    If StrPtr(vWert) = 0 then\r\n        'Abbrechen\r\n    ElseIf vWert = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if",
        {"Zeile 1: Der Typ Variant wurde nicht übernommen; das Formular schreibt String."});
    row("InputBox answer declared without type", "Dim x\r\nx = InputBox(\"Wert?\", \"T\")",
        "Dim x As String\r\nx = InputBox(\"Wert?\", \"T\", \"\")\r\n    'Auswertung\r\n"
        "    If StrPtr(x) = 0 then\r\n        'Abbrechen\r\n    ElseIf x = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if",
        {"Zeile 1: Die Variable x hat keinen Typ; das Formular schreibt String."});
    // A statement after the assignment is dropped with a note, and the evaluation skeleton is
    // still written.
    row("InputBox answer and a statement using it",
        "s = InputBox(\"Wert?\", \"T\")\r\nRange(\"A1\").Value = s",
        "Dim s As String\r\ns = InputBox(\"Wert?\", \"T\", \"\")\r\n    'Auswertung\r\n"
        "    If StrPtr(s) = 0 then\r\n        'Abbrechen\r\n    ElseIf s = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if",
        {"Zeile 2: Die weiteren Anweisungen wurden nicht übernommen."});
    // Case Else becomes the button set's remaining result, vbCancel with 'Exit Sub; the Case Else
    // line counts as skeleton and its Exit Sub as body.
    row("MsgBox answer with its own Select Case",
        "Dim Antwort As Integer\r\nAntwort = MsgBox(\"Speichern?\", vbYesNoCancel + vbQuestion, "
        "\"Frage\")\r\n"
        "Select Case Antwort\r\n    Case vbYes\r\n        Speichern\r\n    Case vbNo\r\n    Case Else\r\n"
        "        Exit Sub\r\nEnd Select",
        "Dim Antwort As VbMsgBoxResult \r\nAntwort = MsgBox (\"Speichern?\", vbYesNoCancel + vbQuestion, "
        "\"Frage\")\r\n    'Auswertung\r\n    Select Case Antwort\r\n    Case vbYes\r\n\r\n    Case "
        "vbNo\r\n\r\n"
        "    Case vbCancel\r\n        'Exit Sub\r\n    End Select",
        {"Zeile 1: Der Typ Integer wurde nicht übernommen; das Formular schreibt VbMsgBoxResult.",
            "Zeilen 3–4, 6–7, 9: Die Auswertung wurde nicht übernommen; das Formular schreibt ihr Gerüst "
            "neu.",
            "Zeilen 5, 8: Was in der Auswertung steht, wurde nicht übernommen."});
    // A procedure around the statement is named by its first and last line, and only the statement
    // inside is read.
    row("procedure around an If block",
        "Sub Speichern()\r\n    If MsgBox(\"Speichern?\", vbYesNo + vbQuestion) = vbYes Then\r\n"
        "        ActiveWorkbook.Save\r\n    End If\r\nEnd Sub",
        R"(If Msgbox("Speichern?", vbYesNo + vbQuestion) = vbYes Then)",
        {"Zeilen 1, 5: Die Prozedur Speichern wurde nicht übernommen, nur die Anweisung in ihr.",
            "Zeilen 3–4: Was nach Then folgt, wurde nicht übernommen."});
    // The function's assignment from the answer counts as further statements, and the comment on
    // the header line gets its own note.
    row("private function around the complete form",
        "Private Function Frage() As Boolean ' fragt\r\n    Dim Antwort As VbMsgBoxResult\r\n"
        "    Antwort = MsgBox(\"Weiter?\", vbOKCancel)\r\n    Frage = (Antwort = vbOK)\r\nEnd Function",
        "Dim Antwort As VbMsgBoxResult \r\nAntwort = MsgBox (\"Weiter?\", vbOKCancel)\r\n    'Auswertung\r\n"
        "    If Antwort = vbOK then\r\n\r\n    Else\r\n        'Exit Sub\r\n    End if",
        {"Zeilen 1, 5: Die Prozedur Frage wurde nicht übernommen, nur die Anweisung in ihr.",
            "Zeile 1: Der Kommentar wurde nicht übernommen.",
            "Zeile 4: Die weiteren Anweisungen wurden nicht übernommen."});
    // vbInformation alone gains vbOKOnly before it, and the blank line inside the procedure draws
    // no note.
    row("procedure around a plain statement",
        "Public Static Sub Hinweis()\r\n\r\n    MsgBox \"Fertig\", vbInformation\r\nEnd Sub\r\n",
        R"(MsgBox "Fertig", vbOKOnly + vbInformation)",
        {"Zeilen 1, 4: Die Prozedur Hinweis wurde nicht übernommen, nur die Anweisung in ihr."});
    // Without End Sub, only the header line is named.
    row("procedure cut off before its end", "Sub Eingabe()\r\n    x = InputBox(\"Wert?\", \"T\")",
        "Dim x As String\r\nx = InputBox(\"Wert?\", \"T\", \"\")\r\n    'Auswertung\r\n"
        "    If StrPtr(x) = 0 then\r\n        'Abbrechen\r\n    ElseIf x = \"\" then\r\n"
        "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if",
        {"Zeile 1: Die Prozedur Eingabe wurde nicht übernommen, nur die Anweisung in ihr."});
}

void TestCodeReader::answerCode()
{
    QFETCH(QString, code);
    QFETCH(QString, canonical);
    QFETCH(QStringList, notes);
    QCOMPARE(regenerated(code), canonical);
    // This line runs only after the regenerated code matched, which a read error cannot produce,
    // so std::get finds a StatementRead.
    QCOMPARE(std::get<StatementRead>(readCode(code)).notes, notes);
}

void TestCodeReader::notes()
{
    QFETCH(QString, code);
    QFETCH(QStringList, notes);
    const auto read = readCode(code);
    if (const auto *error = std::get_if<ReadError>(&read))
        QFAIL(qPrintable(error->text()));
    QCOMPARE(std::get<StatementRead>(read).notes, notes);
}

void TestCodeReader::everyNoticeIsSaid_data()
{
    using Notice = LeftOut::Notice;
    // One input for each notice that the reader says for it; a notice without an input, or one the
    // reader never says, fails its row.
    const std::pair<Notice, const char *> inputs[] = {
        {Notice::AfterThen, R"(If MsgBox("a") = vbNo Then Exit Sub)"},
        {Notice::Evaluation, "Ergebnis = MsgBox(\"a\", vbYesNo)\r\nIf Ergebnis = vbYes Then\r\nEnd If"},
        {Notice::InEvaluation,
            "Ergebnis = MsgBox(\"a\", vbYesNo)\r\nIf Ergebnis = vbYes Then\r\n  Beep\r\nEnd If"},
        {Notice::Further, "If MsgBox(\"a\") = vbNo Then\r\nEnd If\r\nBeep"},
        {Notice::SelectCase, "Select Case InputBox(\"a\")"},
        {Notice::Procedure, "Sub Frage()\r\nMsgBox \"a\"\r\nEnd Sub"},
        {Notice::UntypedVariable, "Dim Antwort\r\nAntwort = MsgBox(\"a\", vbYesNo)"},
        {Notice::DeclaredType, "Dim x As Long\r\nx = MsgBox(\"a\", vbYesNo)"},
        {Notice::LineBreak, R"(MsgBox "a" & vbNewLine & "b")"},
        {Notice::LineFeedAlone, R"(MsgBox "a" & vbLf & "b")"},
        {Notice::Comment, "MsgBox \"a\" ' Gruß"},
        {Notice::Comments, "' Frage\r\nMsgBox \"a\" ' Gruß"},
        {Notice::StandardFlag, R"(MsgBox "a", vbOKOnly + vbApplicationModal)"},
    };
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sentence");
    // Notices are taken as Notice(0), Notice(1) and onward until LeftOut::text gives an empty
    // text, so a notice added to LeftOut gets a row without a change here.
    for (int n = 0; !LeftOut::text(Notice(n)).isEmpty(); ++n) {
        const auto notice = Notice(n);
        const auto *input = std::find_if(
            std::begin(inputs), std::end(inputs), [notice](const auto &i) { return i.first == notice; });
        // A notice with no entry in inputs gets an empty code, which the test reports as a failure
        // naming its sentence.
        QTest::addRow("notice %d", n)
            << (input == std::end(inputs) ? QString() : vb(input->second)) << LeftOut::text(notice);
    }
}

// Each sentence of LeftOut comes out of the reader for some input.
void TestCodeReader::everyNoticeIsSaid()
{
    QFETCH(QString, code);
    QFETCH(QString, sentence);
    QVERIFY2(!code.isEmpty(), qPrintable(QStringLiteral("no input says: ") + sentence));
    const auto read = readCode(code);
    if (const auto *error = std::get_if<ReadError>(&read))
        QFAIL(qPrintable(error->text()));
    // The placeholders stand for any text; the lines come first.
    QStringList pieces = sentence.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    // The prefix accepts Zeile or Zeilen and any run of digits, en dashes, commas and blanks
    // before the colon.
    const QRegularExpression said(
        QStringLiteral("^Zeilen? [0-9–, ]+: ") + pieces.join(QStringLiteral(".+")) + u'$');
    const QStringList notes = std::get<StatementRead>(read).notes;
    // On failure, all notes for the input are shown, joined by |.
    QVERIFY2(std::any_of(notes.begin(), notes.end(),
                 [&said](const QString &note) { return said.match(note).hasMatch(); }),
        qPrintable(notes.join(u'|')));
}

QTEST_GUILESS_MAIN(TestCodeReader)
#include "tst_codereader.moc"
