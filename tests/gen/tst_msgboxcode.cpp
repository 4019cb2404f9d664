/*
 * Tests the Visual Basic text that `generateCode` writes for the MsgBox tab, and the InputBox code
 * for characters outside the code page. The MsgBox forms are a plain statement, an If line that
 * compares the result, and a complete form that declares a result variable and adds an evaluation
 * block for the button set. Each form comes in a string form with vb constants and a numeric form
 * where `MsgBox_Codelaenge` is false. Rows change a few fields of the `msgBoxBase` or
 * `inputBoxBase` fixtures, and `compareCode` requires that code was produced and compares it
 * whole. Other slots check `flagValue` against each flag constant, the name `generateCode` returns
 * for a blank `txt_Dim` on every tab, and the ChrW pieces written for characters that Windows-1252
 * lacks.
 */
#include "GenFixtures.h"
#include "gen/Generator.h"

#include <QTest>

// The MsgBox code of tab 0: the plain statement, the If form and the complete evaluation block, in
// string and numeric form, and the name fallback that every run applies.
class TestMsgBoxCode : public QObject {
    Q_OBJECT
private slots:
    void plainStatement_data();
    void plainStatement();
    void eachFlag_data();
    void eachFlag();
    void condition_data();
    void condition();
    void evaluationBlock_data();
    void evaluationBlock();
    void nameFallbackOnEveryTab_data();
    void nameFallbackOnEveryTab();
    void textsOutsideCodePage_data();
    void textsOutsideCodePage();

private:
    // Adds the settings and code columns shared by the tables whose rows hold a whole expected
    // code text.
    static void addCodeColumns();
    // Shared check for the data-driven slots: generate code from the settings and compare it with
    // the expected text.
    static void compareCode(const BoxSettings &settings, const QString &expected);
};

void TestMsgBoxCode::addCodeColumns()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("code");
}

// `QVERIFY` returns from this helper on failure, so the optional is dereferenced only when code
// exists. The calling slot itself goes on after such a failure.
void TestMsgBoxCode::compareCode(const BoxSettings &settings, const QString &expected)
{
    const GeneratedCode generated = generateCode(settings);
    QVERIFY(generated.code.has_value());
    QCOMPARE(*generated.code, expected);
}

void TestMsgBoxCode::plainStatement_data()
{
    addCodeColumns();
    const BoxSettings base = msgBoxBase();
    // Numeric form writes the flags as one number, and a flag value of 0 as an empty argument.
    const auto numeric = [](BoxSettings &s) { s.MsgBox_Codelaenge = false; };
    // `Check_Title` 1 leaves the title argument out.
    const auto noTitle = [](BoxSettings &s) { s.Check_Title = 1; };
    // Help button with a help file and context 12, which are written after the title.
    const auto help = [](BoxSettings &s) {
        s.Check_Help = 1;
        s.txt_Helpfile = QStringLiteral("hilfe.hlp");
        s.txt_Context = QStringLiteral("12");
    };
    const auto question = [](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("Weiter?");
        s.Text_Titel = QStringLiteral("Frage");
        s.Option_Button = 4;
        s.Option_Symbol = 32;
        s.Option_Standartfläche = 256;
    };
    const auto allFlags = [](BoxSettings &s) {
        s.Text_Titel = QStringLiteral("T");
        s.Option_Button = 3;
        s.Option_Symbol = 48;
        s.Check_Help = 1;
        s.txt_Helpfile = QStringLiteral("a.hlp");
        s.txt_Context = QStringLiteral("7");
        s.Option_Standartfläche = 512;
        s.Check_RightToLeft = 1;
        s.Check_vbMsgBoxRight = 1;
    };
    // One CR LF in the prompt, used to check each separator choice.
    const auto twoLines = [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("Zeile 1\r\nZeile 2"); };

    // String form writes `vbOKOnly` even though its value is 0.
    QTest::addRow("base") << base << vb(R"(MsgBox "Hallo Welt", vbOKOnly, "Hallo Welt")");
    // Numeric form writes flags of 0 as an empty argument, so the title stays in third place.
    QTest::addRow("base numeric") << changed(base, numeric) << vb(R"(MsgBox "Hallo Welt", , "Hallo Welt")");
    // With no title and flags of 0, numeric form drops every argument after the prompt.
    QTest::addRow("title omitted numeric")
        << changed(changed(base, noTitle), numeric) << vb(R"(MsgBox "Hallo Welt")");
    QTest::addRow("title omitted") << changed(base, noTitle) << vb(R"(MsgBox "Hallo Welt", vbOKOnly)");
    QTest::addRow("yes/no question") << changed(
        base, question) << vb(R"(MsgBox "Weiter?", vbYesNo + vbQuestion + vbDefaultButton2, "Frage")");
    // 292 = `vbYesNo` 4 + `vbQuestion` 32 + `vbDefaultButton2` 256.
    QTest::addRow("yes/no question numeric")
        << changed(changed(base, question), numeric) << vb(R"(MsgBox "Weiter?", 292, "Frage")");
    // The base settings give the `vbCrLf` piece, so the CR LF splits the prompt into two literals
    // joined by it.
    QTest::addRow("two lines vbCrLf")
        << changed(base, twoLines) << vb(R"(MsgBox "Zeile 1" & vbCrLf & "Zeile 2", vbOKOnly, "Hallo Welt")");
    QTest::addRow("two lines vbCr") << changed(changed(base, twoLines), [](BoxSettings &s) {
        s.Combo_Enter = 0;
    }) << vb(R"(MsgBox "Zeile 1" & vbCr & "Zeile 2", vbOKOnly, "Hallo Welt")");
    QTest::addRow("two lines Chr(13)")
        << changed(changed(base, twoLines), [](BoxSettings &s) { s.Combo_Enter = 2; })
        << vb(R"(MsgBox "Zeile 1" & Chr(13) & "Zeile 2", vbOKOnly, "Hallo Welt")");
    // No selection (-1) falls back to `Chr(13)`, as `lineBreakSeparator` does.
    QTest::addRow("two lines no separator selected")
        << changed(changed(base, twoLines), [](BoxSettings &s) { s.Combo_Enter = -1; })
        << vb(R"(MsgBox "Zeile 1" & Chr(13) & "Zeile 2", vbOKOnly, "Hallo Welt")");
    QTest::addRow("help") << changed(base,
        help) << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, "Hallo Welt", "hilfe.hlp", 12)");
    // The title is left out but the help file follows, so the title slot stays as an empty
    // argument between commas.
    QTest::addRow("help title omitted") << changed(changed(base, help),
        noTitle) << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, , "hilfe.hlp", 12)");
    // 16384 is `vbMsgBoxHelpButton` alone.
    QTest::addRow("help title omitted numeric") << changed(changed(changed(base, help), noTitle), numeric)
                                                << vb(R"(MsgBox "Hallo Welt", 16384, , "hilfe.hlp", 12)");
    // With the help button but no file or context, and no title, nothing is written after the
    // flags.
    QTest::addRow("help no arguments title omitted") << changed(base, [](BoxSettings &s) {
        s.Check_Help = 1;
        s.Check_Title = 1;
    }) << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton)");
    // In string form the flags follow this order: button set, icon, help button, default button,
    // right-to-left reading, right alignment.
    QTest::addRow("all flags")
        << changed(base, allFlags)
        << vb(R"(MsgBox "Hallo Welt", vbYesNoCancel + vbExclamation + vbMsgBoxHelpButton + )"
              R"(vbDefaultButton3 + vbMsgBoxRtlReading + vbMsgBoxRight, "T", "a.hlp", 7)");
    // 1589811 = 3 + 48 + 16384 + 512 + 1048576 + 524288, the same number the test dialog gets.
    QTest::addRow("all flags numeric") << changed(changed(base, allFlags), numeric)
                                       << vb(R"(MsgBox "Hallo Welt", 1589811, "T", "a.hlp", 7)");

    // Edge cases of the prompt, the title and the help arguments.
    QTest::addRow("empty prompt") << changed(base, [](BoxSettings &s) { s.Text_MSGBOX.clear(); })
                                  << vb(R"(MsgBox "", vbOKOnly, "Hallo Welt")");
    // An empty title is written as "" and not dropped. Only `Check_Title` leaves it out.
    QTest::addRow("empty title") << changed(base, [](BoxSettings &s) { s.Text_Titel.clear(); })
                                 << vb(R"(MsgBox "Hallo Welt", vbOKOnly, "")");
    QTest::addRow("empty title numeric")
        << changed(changed(base, [](BoxSettings &s) { s.Text_Titel.clear(); }), numeric)
        << vb(R"(MsgBox "Hallo Welt", , "")");
    // The title is written with its blanks.
    QTest::addRow("title with blanks untrimmed")
        << changed(base, [](BoxSettings &s) { s.Text_Titel = QStringLiteral(" T "); })
        << vb(R"(MsgBox "Hallo Welt", vbOKOnly, " T ")");
    // Check state 2 counts as checked for `Check_Title`, as it does for the other check boxes.
    QTest::addRow("title omitted by check state 2")
        << changed(base, [](BoxSettings &s) { s.Check_Title = 2; }) << vb(R"(MsgBox "Hallo Welt", vbOKOnly)");
    // A help file of blanks with the title left out, to show that a blank file counts as empty.
    const auto helpBlankFile = [](BoxSettings &s) {
        s.Check_Help = 1;
        s.Check_Title = 1;
        s.txt_Helpfile = QStringLiteral("   ");
        s.txt_Context = QStringLiteral("12");
    };
    // A lone minus in the context counts as empty, so file and context are both dropped and the
    // title ends the statement.
    QTest::addRow("help context lone minus counts as empty") << changed(base, [](BoxSettings &s) {
        s.Check_Help = 1;
        s.txt_Helpfile = QStringLiteral("hilfe.hlp");
        s.txt_Context = QStringLiteral("-");
    }) << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, "Hallo Welt")");
    // A blank file drops file and context, and with no title nothing follows the flags.
    QTest::addRow("help file blanks only title omitted")
        << changed(base, helpBlankFile) << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton)");
    QTest::addRow("help file blanks only title omitted numeric")
        << changed(changed(base, helpBlankFile), numeric) << vb(R"(MsgBox "Hallo Welt", 16384)");
    // A context of one blank is empty as well, so numeric form ends at 16384.
    QTest::addRow("help context blank title omitted numeric") << changed(changed(changed(base, help),
                                                                             [](BoxSettings &s) {
                                                                                 s.Check_Title = 1;
                                                                                 s.txt_Context
                                                                                     = QStringLiteral(" ");
                                                                             }),
        numeric) << vb(R"(MsgBox "Hallo Welt", 16384)");
    // File and context are written only as a pair, so a file alone gives neither.
    QTest::addRow("help file only") << changed(changed(base, help), [](BoxSettings &s) {
        s.txt_Context.clear();
    }) << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, "Hallo Welt")");
    // The same holds for a context alone: only the title follows the flags.
    QTest::addRow("help context only numeric")
        << changed(changed(changed(base, help), [](BoxSettings &s) { s.txt_Helpfile.clear(); }), numeric)
        << vb(R"(MsgBox "Hallo Welt", 16384, "Hallo Welt")");
    // The help file keeps its blanks. Only the check for emptiness looks past them.
    QTest::addRow("help file with blanks kept") << changed(changed(base, help), [](BoxSettings &s) {
        s.txt_Helpfile = QStringLiteral(" hilfe.hlp ");
    }) << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, "Hallo Welt", " hilfe.hlp ", 12)");
    QTest::addRow("help by check state 2")
        << changed(changed(base, help), [](BoxSettings &s) { s.Check_Help = 2; })
        << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, "Hallo Welt", "hilfe.hlp", 12)");
    // Help texts without the help button are ignored, and no help flag is added.
    QTest::addRow("help texts ignored without help button") << changed(changed(base, help),
        [](BoxSettings &s) { s.Check_Help = 0; }) << vb(R"(MsgBox "Hallo Welt", vbOKOnly, "Hallo Welt")");
    QTest::addRow("double quotes unchanged") << changed(base, [](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("Sag \"\"Ja\"\"");
        s.Text_Titel = QStringLiteral("a\"b");
        s.Check_Help = 1;
        s.txt_Helpfile = QStringLiteral("c\"d");
        s.txt_Context = QStringLiteral("1");
    }) << vb(R"(MsgBox "Sag ""Ja""", vbOKOnly + vbMsgBoxHelpButton, "a"b", "c"d", 1)");
    // `convertLineBreaks` lets a lone CR take the character after it, so the "X" is dropped and
    // the base separator joins the two literals.
    QTest::addRow("CR takes the letter after it")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("Zeile\rXweiter"); })
        << vb(R"(MsgBox "Zeile" & vbCrLf & "weiter", vbOKOnly, "Hallo Welt")");
    QTest::addRow("three line breaks")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("a\r\nb\r\nc\r\nd"); })
        << vb(R"(MsgBox "a" & vbCrLf & "b" & vbCrLf & "c" & vbCrLf & "d", vbOKOnly, "Hallo Welt")");
    // A break at either end leaves an empty literal "" on that side.
    QTest::addRow("ends with a line break")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("Hallo Welt\r\n"); })
        << vb(R"(MsgBox "Hallo Welt" & vbCrLf & "", vbOKOnly, "Hallo Welt")");
    QTest::addRow("begins with a line break")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("\r\nHallo Welt"); })
        << vb(R"(MsgBox "" & vbCrLf & "Hallo Welt", vbOKOnly, "Hallo Welt")");
    QTest::addRow("ends with a lone CR")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("Hallo Welt\r"); })
        << vb(R"(MsgBox "Hallo Welt" & vbCrLf & "", vbOKOnly, "Hallo Welt")");
    // A lone CR alone gives two empty literals around the separator.
    QTest::addRow("lone CR") << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("\r"); })
                             << vb(R"(MsgBox "" & vbCrLf & "", vbOKOnly, "Hallo Welt")");
    // A lone LF is not a break for `convertLineBreaks`, but the code still writes it as its own
    // `Chr(10)` piece instead of raw inside a literal.
    QTest::addRow("LF alone as a piece, not raw in the literal")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("a\nb"); })
        << vb(R"(MsgBox "a" & Chr(10) & "b", vbOKOnly, "Hallo Welt")");
    // `Check_Komplett` without `Check_IfThen` has no effect, so the plain statement is written.
    QTest::addRow("complete form needs the If form") << changed(base,
        [](BoxSettings &s) { s.Check_Komplett = 1; }) << vb(R"(MsgBox "Hallo Welt", vbOKOnly, "Hallo Welt")");
}

void TestMsgBoxCode::plainStatement()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, code);
    compareCode(settings, code);
}

// Each member of the flag groups alone: its constant in string code, its value in numeric code
// and in the flag number that the test dialog gets.
void TestMsgBoxCode::eachFlag_data()
{
    // Each row holds the settings, the flag text expected in string form, and the number expected
    // both in numeric form and from `flagValue`.
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("flagText");
    QTest::addColumn<int>("value");
    const BoxSettings base = msgBoxBase();
    // Button sets by index; the value of each set equals its index.
    const QStringList buttonSets
        = {QStringLiteral("vbOKOnly"), QStringLiteral("vbOKCancel"), QStringLiteral("vbAbortRetryIgnore"),
            QStringLiteral("vbYesNoCancel"), QStringLiteral("vbYesNo"), QStringLiteral("vbRetryCancel")};
    // Index 0 gives flag value 0, which numeric code writes as an empty argument.
    for (int index = 0; index < buttonSets.size(); ++index) {
        QTest::addRow("button set %d", index)
            << changed(base, [index](BoxSettings &s) { s.Option_Button = index; }) << buttonSets[index]
            << index;
    }
    // Icon values with their constants; `vbOKOnly` stays in front because the button set is
    // written even at 0.
    const QList<std::pair<int, QString>> icons
        = {{16, QStringLiteral("vbCritical")}, {32, QStringLiteral("vbQuestion")},
            {48, QStringLiteral("vbExclamation")}, {64, QStringLiteral("vbInformation")}};
    for (const auto &[value, name] : icons) {
        QTest::addRow("icon %d", value)
            << changed(base, [value = value](BoxSettings &s) { s.Option_Symbol = value; })
            << QStringLiteral("vbOKOnly + ") + name << value;
    }
    // Default buttons 2 to 4. The first default button has no member here.
    const QList<std::pair<int, QString>> defaultButtons = {{256, QStringLiteral("vbDefaultButton2")},
        {512, QStringLiteral("vbDefaultButton3")}, {768, QStringLiteral("vbDefaultButton4")}};
    for (const auto &[value, name] : defaultButtons) {
        QTest::addRow("default button %d", value)
            << changed(base, [value = value](BoxSettings &s) { s.Option_Standartfläche = value; })
            << QStringLiteral("vbOKOnly + ") + name << value;
    }
    // Right-to-left reading is 1048576 and right alignment 524288.
    QTest::addRow("right to left") << changed(base, [](BoxSettings &s) { s.Check_RightToLeft = 1; })
                                   << QStringLiteral("vbOKOnly + vbMsgBoxRtlReading") << 1048576;
    // Check state 2 switches right alignment on, the same as 1.
    QTest::addRow("right aligned by check state 2")
        << changed(base, [](BoxSettings &s) { s.Check_vbMsgBoxRight = 2; })
        << QStringLiteral("vbOKOnly + vbMsgBoxRight") << 524288;
    // With several groups set, the help button comes after the icon and before the default button:
    // 1 + 16 + 16384 + 768 = 17169.
    QTest::addRow("help button before default button") << changed(base,
        [](BoxSettings &s) {
            s.Check_Help = 1;
            s.Option_Standartfläche = 768;
            s.Option_Symbol = 16;
            s.Option_Button = 1;
        }) << QStringLiteral("vbOKCancel + vbCritical + vbMsgBoxHelpButton + vbDefaultButton4")
                                                       << 1 + 16 + 16384 + 768;
}

void TestMsgBoxCode::eachFlag()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, flagText);
    QFETCH(int, value);
    const QString title = QStringLiteral(", \"Hallo Welt\"");
    compareCode(settings, QStringLiteral("MsgBox \"Hallo Welt\", ") + flagText + title);
    // `flagValue` gives the number handed to the test dialog, which must equal the number in
    // numeric code.
    QCOMPARE(flagValue(settings), value);
    settings.MsgBox_Codelaenge = false;
    // Flag value 0 is written as an empty argument, giving `MsgBox "Hallo Welt", , "Hallo Welt"`.
    const QString number = value == 0 ? QString() : QString::number(value);
    compareCode(settings, QStringLiteral("MsgBox \"Hallo Welt\", ") + number + title);
}

void TestMsgBoxCode::condition_data()
{
    addCodeColumns();
    // Prompt "Weiter?", title "Frage", operator "=", compared value vbYes, If form, button set 4.
    const BoxSettings base = changed(msgBoxBase(), [](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("Weiter?");
        s.Text_Titel = QStringLiteral("Frage");
        // `Option_InputBoxBedingung` picks the operator by index and `Option_Norm` the compared
        // value by index.
        s.Option_InputBoxBedingung = 0;
        s.Option_Norm = 0;
        s.Check_IfThen = 1;
        s.Option_Button = 4;
    });
    const auto numeric = [](BoxSettings &s) { s.MsgBox_Codelaenge = false; };

    // The If form writes `Msgbox` with parentheses around its arguments and appends operator,
    // value and Then.
    QTest::addRow("if yes/no") << base << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") = vbYes Then)");
    QTest::addRow("if yes/no numeric")
        << changed(base, numeric) << vb(R"(If Msgbox("Weiter?", 4, "Frage") = vbYes Then)");
    // Numeric If form with flags of 0 keeps the empty flags argument before the title.
    QTest::addRow("if ok numeric") << changed(changed(base, numeric), [](BoxSettings &s) {
        s.Option_Button = 0;
    }) << vb(R"(If Msgbox("Weiter?", , "Frage") = vbYes Then)");
    // Index 3 is `<>`. `Option_Norm` 6 compares with `Text_Bedinung` written as a quoted literal.
    QTest::addRow("if unequal custom value") << changed(base, [](BoxSettings &s) {
        s.Option_InputBoxBedingung = 3;
        s.Option_Norm = 6;
        s.Text_Bedinung = QStringLiteral("abc");
    }) << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") <> "abc" Then)");
    // Check state 2 switches the If form on, the same as 1.
    QTest::addRow("if by check state 2") << changed(base, [](BoxSettings &s) { s.Check_IfThen = 2; })
                                         << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") = vbYes Then)");

    // Operators by index 0 to 5.
    const QStringList operators = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">"),
        QStringLiteral("<>"), QStringLiteral(">="), QStringLiteral("<=")};
    for (int index = 0; index < operators.size(); ++index) {
        QTest::addRow("operator %d", index)
            << changed(base, [index](BoxSettings &s) { s.Option_InputBoxBedingung = index; })
            << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") )") + operators[index]
                + QStringLiteral(" vbYes Then");
    }
    // Compared values by index 0 to 5. Index 6 is the custom text and 7 is `vbOK`.
    const QStringList values = {QStringLiteral("vbYes"), QStringLiteral("vbNo"), QStringLiteral("vbCancel"),
        QStringLiteral("vbRetry"), QStringLiteral("vbIgnore"), QStringLiteral("vbAbort")};
    for (int index = 0; index < values.size(); ++index) {
        // The compared value is not matched to the button set.
        QTest::addRow("compared value %d", index)
            << changed(base, [index](BoxSettings &s) { s.Option_Norm = index; })
            << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") = )") + values[index] + QStringLiteral(" Then");
    }

    // Member 7 compares with vbOK like members 0 to 5 with theirs, in both code forms.
    QTest::addRow("compared with OK") << changed(base, [](BoxSettings &s) {
        // Button set 1 is `vbOKCancel`, and `Option_Norm` 7 compares with `vbOK`.
        s.Option_Button = 1;
        s.Option_Norm = 7;
    }) << vb(R"(If Msgbox("Weiter?", vbOKCancel, "Frage") = vbOK Then)");
    QTest::addRow("compared with OK numeric") << changed(changed(base, numeric), [](BoxSettings &s) {
        s.Option_Button = 1;
        // Operator 3 gives `<>`. In numeric form only the flags turn into a number, while the
        // compared value stays a constant.
        s.Option_InputBoxBedingung = 3;
        s.Option_Norm = 7;
    }) << vb(R"(If Msgbox("Weiter?", 1, "Frage") <> vbOK Then)");

    QTest::addRow("no operator") << changed(base, [](BoxSettings &s) { s.Option_InputBoxBedingung.reset(); })
                                 << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage" vbYes Then)");
    QTest::addRow("no compared value") << changed(base, [](BoxSettings &s) { s.Option_Norm.reset(); })
                                       << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") =)");
    QTest::addRow("neither operator nor compared value") << changed(base, [](BoxSettings &s) {
        s.Option_InputBoxBedingung.reset();
        s.Option_Norm.reset();
    }) << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage")");
    // The custom value with an empty `Text_Bedinung` is written as "" and not left out.
    QTest::addRow("custom value empty") << changed(base, [](BoxSettings &s) { s.Option_Norm = 6; })
                                        << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") = "" Then)");
    QTest::addRow("custom value untrimmed") << changed(base, [](BoxSettings &s) {
        s.Option_Norm = 6;
        s.Text_Bedinung = QStringLiteral(" a\"b ");
    }) << vb(R"(If Msgbox("Weiter?", vbYesNo, "Frage") = " a"b " Then)");
    // Help file and context go inside the parentheses, before the comparison.
    QTest::addRow("help arguments inside the call") << changed(base, [](BoxSettings &s) {
        s.Check_Help = 1;
        s.txt_Helpfile = QStringLiteral("hilfe.hlp");
        s.txt_Context = QStringLiteral("12");
    }) << vb(R"(If Msgbox("Weiter?", vbYesNo + vbMsgBoxHelpButton, "Frage", "hilfe.hlp", 12) = vbYes Then)");
    // With the title left out and no help arguments, the flags end the call.
    QTest::addRow("help without arguments title omitted") << changed(base, [](BoxSettings &s) {
        s.Check_Help = 1;
        s.Check_Title = 1;
    }) << vb(R"(If Msgbox("Weiter?", vbYesNo + vbMsgBoxHelpButton) = vbYes Then)");
    // With the title left out and flags of 0, numeric form reduces the call to the prompt alone.
    QTest::addRow("title omitted numeric no flags") << changed(changed(base, numeric), [](BoxSettings &s) {
        s.Check_Title = 1;
        s.Option_Button = 0;
    }) << vb(R"(If Msgbox("Weiter?") = vbYes Then)");
    // Line-break pieces appear inside the parentheses just as in the plain statement.
    QTest::addRow("two lines") << changed(base, [](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("a\r\nb");
    }) << vb(R"(If Msgbox("a" & vbCrLf & "b", vbYesNo, "Frage") = vbYes Then)");

    // The complete form: the operator and compared value change nothing.
    const auto complete = [](BoxSettings &s) { s.Check_Komplett = 1; };
    // Complete form: a Dim line with a trailing blank, then the call assigned to the variable with
    // a blank before the parenthesis, then the evaluation block for the button set. Lines are
    // joined by CR LF, and set 3 has If, ElseIf and an Else holding a commented Exit Sub.
    QTest::addRow("complete yes/no/cancel")
        << changed(changed(base, complete), [](BoxSettings &s) { s.Option_Button = 3; })
        << QStringLiteral(
               "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", vbYesNoCancel, "
               "\"Frage\")\r\n    'Auswertung\r\n    If Ergebnis = vbYes then\r\n\r\n    ElseIf Ergebnis "
               "= vbNo then\r\n\r\n    Else\r\n        'Exit Sub\r\n    End if");
    // Numeric flags in the call do not change the block, which still names `vbYes`.
    QTest::addRow("complete yes/no numeric")
        << changed(changed(base, complete), numeric)
        << QStringLiteral(
               "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", 4, \"Frage\")\r\n    "
               "'Auswertung\r\n    If Ergebnis = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
    // Button set 0 compares with 1 instead of a constant and has no Else branch.
    QTest::addRow("complete ok numeric")
        << changed(changed(changed(base, complete), numeric), [](BoxSettings &s) { s.Option_Button = 0; })
        << QStringLiteral(
               "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", , \"Frage\")\r\n    "
               "'Auswertung\r\n    If Ergebnis = 1 then\r\n\r\n    End if");
    // The operator and the custom value are ignored here, so the block is the same as for button
    // set 4 alone.
    QTest::addRow("complete ignores operator and value")
        << changed(changed(base, complete),
               [](BoxSettings &s) {
                   s.Option_InputBoxBedingung = 5;
                   s.Option_Norm = 6;
                   s.Text_Bedinung = QStringLiteral("x");
               })
        << QStringLiteral(
               "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", vbYesNo, \"Frage\")\r\n "
               "   'Auswertung\r\n    If Ergebnis = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
    // Without operator and compared value the complete form is unchanged.
    QTest::addRow("complete without operator and value")
        << changed(changed(base, complete),
               [](BoxSettings &s) {
                   s.Option_InputBoxBedingung.reset();
                   s.Option_Norm.reset();
               })
        << QStringLiteral(
               "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", vbYesNo, \"Frage\")\r\n "
               "   'Auswertung\r\n    If Ergebnis = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
    // The call in the complete form carries the same arguments as the plain statement: line-break
    // pieces, help flag, empty title slot, help file and context.
    QTest::addRow("complete help title omitted two lines")
        << changed(changed(base, complete),
               [](BoxSettings &s) {
                   s.Text_MSGBOX = QStringLiteral("a\r\nb");
                   s.Check_Title = 1;
                   s.Check_Help = 1;
                   s.txt_Helpfile = QStringLiteral("h.hlp");
                   s.txt_Context = QStringLiteral("3");
               })
        << QStringLiteral(
               "Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"a\" & vbCrLf & \"b\", vbYesNo + "
               "vbMsgBoxHelpButton, , \"h.hlp\", 3)\r\n    'Auswertung\r\n    If Ergebnis = vbYes "
               "then\r\n\r\n    Else\r\n\r\n    End if");
    // 16388 = `vbYesNo` 4 + `vbMsgBoxHelpButton` 16384. With no title or help arguments, nothing
    // follows.
    QTest::addRow("complete help without arguments title omitted numeric")
        << changed(changed(changed(base, complete), numeric),
               [](BoxSettings &s) {
                   s.Check_Title = 1;
                   s.Check_Help = 1;
               })
        << QStringLiteral("Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", 16388)\r\n    "
                          "'Auswertung\r\n    If Ergebnis = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
    // The result name is trimmed in the code, so " Antwort " gives `Antwort` in all three places.
    QTest::addRow("complete name trimmed")
        << changed(changed(base, complete), [](BoxSettings &s) { s.txt_Dim = QStringLiteral(" Antwort "); })
        << QStringLiteral(
               "Dim Antwort As VbMsgBoxResult \r\nAntwort = MsgBox (\"Weiter?\", vbYesNo, \"Frage\")\r\n "
               "   'Auswertung\r\n    If Antwort = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
    // A name of blanks becomes X.
    QTest::addRow("complete blank name becomes X")
        << changed(changed(base, complete), [](BoxSettings &s) { s.txt_Dim = QStringLiteral("  "); })
        << QStringLiteral("Dim X As VbMsgBoxResult \r\nX = MsgBox (\"Weiter?\", vbYesNo, \"Frage\")\r\n    "
                          "'Auswertung\r\n    If X = vbYes then\r\n\r\n    Else\r\n\r\n    End if");
}

void TestMsgBoxCode::condition()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, code);
    compareCode(settings, code);
}

// The six evaluation blocks after the call line, one per button set.
void TestMsgBoxCode::evaluationBlock_data()
{
    // Each row pairs a button set with the text expected after the call line.
    QTest::addColumn<int>("buttonSet");
    QTest::addColumn<QString>("block");
    // Button set 0 has a single branch and compares with 1.
    QTest::addRow("0 vbOKOnly") << 0
                                << QStringLiteral("    'Auswertung\r\n    If N = 1 then\r\n\r\n    End if");
    // Sets 1, 3 and 5 put a commented Exit Sub in the Else branch, which only Cancel reaches. Set
    // 2 puts it under `vbAbort` instead.
    QTest::addRow("1 vbOKCancel") << 1
                                  << QStringLiteral(
                                         "    'Auswertung\r\n    If N = vbOK then\r\n\r\n    Else\r\n"
                                         "        'Exit Sub\r\n    End if");
    // Three-button sets use If, ElseIf and Else.
    QTest::addRow("2 vbAbortRetryIgnore")
        << 2
        << QStringLiteral("    'Auswertung\r\n    If N = vbAbort then\r\n        'Exit "
                          "Sub\r\n    ElseIf N = vbRetry then\r\n\r\n    Else\r\n\r\n"
                          "    End if");
    QTest::addRow("3 vbYesNoCancel") << 3
                                     << QStringLiteral(
                                            "    'Auswertung\r\n    If N = vbYes then\r\n\r\n    ElseIf N = "
                                            "vbNo then\r\n\r\n    Else\r\n        'Exit Sub\r\n    End if");
    QTest::addRow("4 vbYesNo")
        << 4
        << QStringLiteral("    'Auswertung\r\n    If N = vbYes then\r\n\r\n    Else\r\n\r\n    End "
                          "if");
    QTest::addRow("5 vbRetryCancel") << 5
                                     << QStringLiteral(
                                            "    'Auswertung\r\n    If N = vbRetry then\r\n\r\n    Else\r\n"
                                            "        'Exit Sub\r\n    End if");
}

void TestMsgBoxCode::evaluationBlock()
{
    QFETCH(int, buttonSet);
    QFETCH(QString, block);
    // Indexed like `Option_Button`, so the entry for `buttonSet` is the constant the call line
    // must show.
    static const QStringList buttonSets
        = {QStringLiteral("vbOKOnly"), QStringLiteral("vbOKCancel"), QStringLiteral("vbAbortRetryIgnore"),
            QStringLiteral("vbYesNoCancel"), QStringLiteral("vbYesNo"), QStringLiteral("vbRetryCancel")};
    BoxSettings settings = msgBoxBase();
    // A short result name keeps the expected blocks compact.
    settings.txt_Dim = QStringLiteral("N");
    settings.Text_Titel = QStringLiteral("T");
    // The complete form acts only together with the If form, so both are switched on.
    settings.Check_IfThen = 1;
    settings.Check_Komplett = 1;
    settings.Option_Button = buttonSet;
    compareCode(settings,
        QStringLiteral("Dim N As VbMsgBoxResult \r\nN = MsgBox (\"Hallo Welt\", ") + buttonSets[buttonSet]
            + QStringLiteral(", \"T\")\r\n") + block);
}

void TestMsgBoxCode::nameFallbackOnEveryTab_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("nameAfterRun");
    QTest::addColumn<bool>("hasCode");
    const QString X = QStringLiteral("X");
    QTest::addRow("name kept on MsgBox")
        << QStringLiteral("Ergebnis") << 0 << QStringLiteral("Ergebnis") << true;
    // A non-blank name comes back exactly as typed, blanks included. Only the complete-form code
    // trims it.
    QTest::addRow("name with blanks kept as is")
        << QStringLiteral(" Wert ") << 0 << QStringLiteral(" Wert ") << true;
    // Only blanks count as blank, so a tab is kept as the name.
    QTest::addRow("tab is no blank") << QStringLiteral("\t") << 0 << QStringLiteral("\t") << true;
    // Empty or blank names become X.
    QTest::addRow("empty on MsgBox") << QString() << 0 << X << true;
    QTest::addRow("blanks on InputBox") << QStringLiteral("   ") << 1 << X << true;
    // Tabs 2, 3 and 4 produce no code, yet the name fallback still applies there.
    QTest::addRow("empty on If Then") << QString() << 2 << X << false;
    QTest::addRow("empty on Definition") << QString() << 3 << X << false;
    QTest::addRow("blanks on meine Codes") << QStringLiteral(" ") << 4 << X << false;
    QTest::addRow("name kept on If Then")
        << QStringLiteral("Ergebnis") << 2 << QStringLiteral("Ergebnis") << false;
}

void TestMsgBoxCode::nameFallbackOnEveryTab()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(QString, nameAfterRun);
    QFETCH(bool, hasCode);
    BoxSettings settings = msgBoxBase();
    settings.txt_Dim = name;
    settings.SSTab = tab;
    // `generateCode` returns the name, replaced or not, in `txt_Dim` alongside the optional code.
    const GeneratedCode generated = generateCode(settings);
    QCOMPARE(generated.txt_Dim, nameAfterRun);
    QCOMPARE(generated.code.has_value(), hasCode);
}

// Characters that Windows-1252 lacks are written as ChrW pieces in every text the code carries;
// texts within the code page stay one literal.
void TestMsgBoxCode::textsOutsideCodePage_data()
{
    addCodeColumns();
    const BoxSettings base = msgBoxBase();
    // Builds a row from the MsgBox base with only the prompt replaced.
    const auto prompt
        = [&](const char *text) { return changed(base, [=](BoxSettings &s) { s.Text_MSGBOX = vb(text); }); };
    // Characters outside the code page become ChrW pieces holding their UTF-16 code unit in hex.
    // The pieces are joined with `&`, and the blanks between them stay in short literals.
    QTest::addRow("arrows, check mark, omega") << prompt("→ ✓ Ω")
                                               << vb(R"(MsgBox ChrW(&H2192) & " " & ChrW(&H2713) & " " & )"
                                                     R"(ChrW(&H3A9), vbOKOnly, "Hallo Welt")");
    // Typographic quotes, dash and ellipsis are in the code page, so the text stays a single
    // literal.
    QTest::addRow("within the code page unchanged")
        << prompt("äöüß € „Zitat“ – …") << vb(R"(MsgBox "äöüß € „Zitat“ – …", vbOKOnly, "Hallo Welt")");
    // A character beyond the BMP is written as its two surrogate code units, one ChrW piece each.
    QTest::addRow("beyond the BMP, two code units")
        << prompt("a😀") << vb(R"(MsgBox "a" & ChrW(&HD83D) & ChrW(&HDE00), vbOKOnly, "Hallo Welt")");
    // The hex is written without leading zeros.
    QTest::addRow("small code unit without leading zeros")
        << prompt("Āx") << vb(R"(MsgBox ChrW(&H100) & "x", vbOKOnly, "Hallo Welt")");
    // A doubled quote stays doubled inside its own literal, so `""""` is a literal holding one
    // quote.
    QTest::addRow("doubled quotes stay in their literal")
        << prompt("\"\"Ω\"\"") << vb(R"(MsgBox """" & ChrW(&H3A9) & """", vbOKOnly, "Hallo Welt")");
    // Line-break pieces and ChrW pieces chain together. Between two breaks an empty literal
    // remains.
    QTest::addRow("line breaks around")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = vb("Ω\r\n\r\nb≥"); })
        << vb(R"(MsgBox ChrW(&H3A9) & vbCrLf & "" & vbCrLf & "b" & ChrW(&H2265), vbOKOnly, "Hallo Welt")");
    // The ChrW pieces combine with the `Chr(13)` separator in the same way.
    QTest::addRow("line breaks as Chr(13)") << changed(base, [](BoxSettings &s) {
        s.Text_MSGBOX = vb("Ω\r\nb");
        s.Combo_Enter = 2;
    }) << vb(R"(MsgBox ChrW(&H3A9) & Chr(13) & "b", vbOKOnly, "Hallo Welt")");
    // Title and help file are converted too. A title made of one such character is the ChrW piece
    // alone, with no literal.
    QTest::addRow("title and help file")
        << changed(base,
               [](BoxSettings &s) {
                   s.Text_Titel = vb("Ω");
                   s.Check_Help = 1;
                   s.txt_Helpfile = vb("hilfe→.chm");
                   s.txt_Context = QStringLiteral("7");
               })
        << vb(R"(MsgBox "Hallo Welt", vbOKOnly + vbMsgBoxHelpButton, ChrW(&H3A9), "hilfe" & ChrW(&H2192) & )"
              R"(".chm", 7)");
    // The custom compared value of the If form is converted too.
    QTest::addRow("compared value") << changed(base, [](BoxSettings &s) {
        s.Check_IfThen = 1;
        s.Option_InputBoxBedingung = 0;
        s.Option_Norm = 6;
        s.Text_Bedinung = vb("✓");
    }) << vb(R"(If Msgbox("Hallo Welt", vbOKOnly, "Hallo Welt") = ChrW(&H2713) Then)");
    // In the complete form the call's prompt is converted the same way, and button set 0 evaluates
    // with 1.
    QTest::addRow("complete form") << changed(base,
        [](BoxSettings &s) {
            s.Text_MSGBOX = vb("Ω");
            s.Check_IfThen = 1;
            s.Check_Komplett = 1;
        })
                                   << vb("Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (ChrW(&H3A9), "
                                         "vbOKOnly, \"Hallo Welt\")\r\n"
                                         "    'Auswertung\r\n    If Ergebnis = 1 then\r\n\r\n    End if");
    // InputBox code converts prompt and default text, writing prompt, title and default in that
    // order.
    QTest::addRow("InputBox default") << changed(inputBoxBase(), [](BoxSettings &s) {
        s.Text_MSGBOX = vb("Ω?");
        s.Text_Vorgabe = vb("≥ 5");
    }) << vb(R"(InputBox ChrW(&H3A9) & "?", "Eingabe", ChrW(&H2265) & " 5")");
}

void TestMsgBoxCode::textsOutsideCodePage()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, code);
    compareCode(settings, code);
}

QTEST_GUILESS_MAIN(TestMsgBoxCode)
#include "tst_msgboxcode.moc"
