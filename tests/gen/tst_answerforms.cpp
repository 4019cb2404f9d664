/*
 * Checks generateCode on the forms that keep the answer. The complete MsgBox form with Select Case
 * is expected as a head with the call, one Case line per result of the button set, and an end
 * line. Cases for vbCancel and vbAbort carry an 'Exit Sub comment; the others carry a blank line.
 * For the InputBox variable, the call moves into an assignment to a String variable followed by
 * the StrPtr evaluation, and its arguments must equal those of the plain statement. Switches that
 * do not apply to a form must leave its code unchanged.
 */
#include "GenFixtures.h"
#include "gen/Generator.h"
#include "gen/VbConstants.h"

#include <QTest>

// The forms that keep the answer: the complete MsgBox form as Select Case, and the InputBox
// answer in a variable with Cancel told apart from an empty entry.
class TestAnswerForms : public QObject {
    Q_OBJECT
private slots:
    void selectCase_data();
    void selectCase();
    void inputVariable_data();
    void inputVariable();
    void inputVariableLikePlainStatement_data();
    void inputVariableLikePlainStatement();
    void switchesWithoutEffect_data();
    void switchesWithoutEffect();
};

namespace {

// When the generator gives no code, the marker text makes the comparison fail visibly rather than
// dereferencing an empty optional.
QString codeOf(const BoxSettings &settings)
{
    const GeneratedCode generated = generateCode(settings);
    return generated.code.value_or(QStringLiteral("<no code>"));
}

// A complete MsgBox form with If-Then and Select Case on, the condition group at 0 and the given
// button set as Option_Button.
BoxSettings selectCaseBase(int buttonSet)
{
    return changed(msgBoxBase(), [buttonSet](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("Weiter?");
        s.Text_Titel = QStringLiteral("Frage");
        s.Option_Button = buttonSet;
        s.Check_IfThen = 1;
        s.Check_Komplett = 1;
        s.Check_SelectCase = 1;
        s.Option_InputBoxBedingung = 0;
        s.Option_Norm = 0;
    });
}

} // namespace

void TestAnswerForms::selectCase_data()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("code");
    // The declaration line ends in a blank before CR LF, and the call has a blank before its
    // parenthesis, as the generator writes them; %1 takes the button constant.
    const QString head
        = vb("Dim Ergebnis As VbMsgBoxResult \r\nErgebnis = MsgBox (\"Weiter?\", %1, \"Frage\")\r\n"
             "    'Auswertung\r\n    Select Case Ergebnis\r\n");
    const QString exitSub = QStringLiteral("        'Exit Sub\r\n");
    const QString empty = QStringLiteral("\r\n");
    const QString end = QStringLiteral("    End Select");
    const auto caseOf = [](const char *constant) { return QStringLiteral("    Case %1\r\n").arg(constant); };

    // Each Case line is followed by a blank line, or by the 'Exit Sub comment for vbCancel and
    // vbAbort; vbOKOnly has its single Case vbOK.
    QTest::addRow("vbOKOnly") << selectCaseBase(0) << head.arg("vbOKOnly") + caseOf("vbOK") + empty + end;
    QTest::addRow("vbOKCancel") << selectCaseBase(
        1) << head.arg("vbOKCancel") + caseOf("vbOK") + empty + caseOf("vbCancel") + exitSub + end;
    QTest::addRow("vbAbortRetryIgnore") << selectCaseBase(2)
                                        << head.arg("vbAbortRetryIgnore") + caseOf("vbAbort") + exitSub
            + caseOf("vbRetry") + empty + caseOf("vbIgnore") + empty + end;
    QTest::addRow("vbYesNoCancel") << selectCaseBase(3)
                                   << head.arg("vbYesNoCancel") + caseOf("vbYes") + empty + caseOf("vbNo")
            + empty + caseOf("vbCancel") + exitSub + end;
    QTest::addRow("vbYesNo") << selectCaseBase(4)
                             << head.arg("vbYesNo") + caseOf("vbYes") + empty + caseOf("vbNo") + empty + end;
    QTest::addRow("vbRetryCancel") << selectCaseBase(
        5) << head.arg("vbRetryCancel") + caseOf("vbRetry") + empty + caseOf("vbCancel") + exitSub + end;

    // The call line is the complete form's in every way: numeric code, own name, help arguments.
    QTest::addRow("numeric code, name trimmed")
        << changed(selectCaseBase(4),
               [](BoxSettings &s) {
                   // Numeric code turns vbYesNo into 4, and the name's outer blanks are trimmed in
                   // both the Dim and the Select Case line.
                   s.MsgBox_Codelaenge = false;
                   s.txt_Dim = QStringLiteral(" Antwort ");
               })
        << vb("Dim Antwort As VbMsgBoxResult \r\nAntwort = MsgBox (\"Weiter?\", 4, \"Frage\")\r\n"
              "    'Auswertung\r\n    Select Case Antwort\r\n    Case vbYes\r\n\r\n    Case vbNo\r\n\r\n"
              "    End Select");
    QTest::addRow("empty name becomes X, help arguments")
        << changed(selectCaseBase(0),
               [](BoxSettings &s) {
                   // An empty name falls back to X; the help button joins the flags, and the help
                   // file and context follow the title, the context unquoted.
                   s.txt_Dim = QString();
                   s.Check_Help = 1;
                   s.txt_Helpfile = QStringLiteral("hilfe.hlp");
                   s.txt_Context = QStringLiteral("12");
               })
        << vb("Dim X As VbMsgBoxResult \r\nX = MsgBox (\"Weiter?\", vbOKOnly + vbMsgBoxHelpButton, "
              "\"Frage\", \"hilfe.hlp\", 12)\r\n    'Auswertung\r\n    Select Case X\r\n    Case vbOK\r\n\r\n"
              "    End Select");
}

void TestAnswerForms::selectCase()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, code);
    QCOMPARE(codeOf(settings), code);
    // The block on its own, as the reader compares it, is the tail of the code.
    QVERIFY(code.endsWith(evaluationBlock(*settings.Option_Button, QStringLiteral("Ergebnis"), true))
        || settings.txt_Dim != QStringLiteral("Ergebnis"));
}

void TestAnswerForms::inputVariable_data()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("code");
    // Every row here starts from the InputBox base with the variable switch on.
    const BoxSettings base = changed(inputBoxBase(), [](BoxSettings &s) { s.Check_InputVariable = 1; });
    // The block opens with CR LF, so it follows the call's closing parenthesis directly; both %1
    // take the variable name.
    const QString block = vb("\r\n    'Auswertung\r\n    If StrPtr(%1) = 0 then\r\n        'Abbrechen\r\n"
                             "    ElseIf %1 = \"\" then\r\n        'leere Eingabe\r\n    Else\r\n"
                             "        'Eingabe\r\n    End if");

    // With the base's default kind, the typed text goes into the call in quotes.
    QTest::addRow("typed default")
        << changed(base, [](BoxSettings &s) { s.Text_Vorgabe = QStringLiteral("Gast"); })
        << vb("Dim Ergebnis As String\r\nErgebnis = InputBox(\"Ihr Name?\", \"Eingabe\", \"Gast\")")
            + block.arg("Ergebnis");
    QTest::addRow("no title, year, y only, own name")
        << changed(base,
               [](BoxSettings &s) {
                   // Omitting the title leaves an empty argument; with only the y position, the x
                   // slot stays empty and 500 follows the comma without a blank.
                   s.Check_Title = 1;
                   s.Option_Default = 5;
                   s.txt_YPos = QStringLiteral("500");
                   s.txt_Dim = QStringLiteral("sName");
               })
        << vb("Dim sName As String\r\nsName = InputBox(\"Ihr Name?\", , Year(Date), ,500)")
            + block.arg("sName");
    // The condition of the If tab gives way to the variable.
    QTest::addRow("condition set as well")
        << changed(base,
               [](BoxSettings &s) {
                   // The If tab's settings give no If line here: the variable form wins, and only
                   // the x position joins the call after the empty default.
                   s.Check_IfThen = 1;
                   s.Option_InputBoxBedingung = 3;
                   s.Option_Norm = 6;
                   s.Text_Bedinung = QStringLiteral("Hans");
                   s.txt_XPos = QStringLiteral("1000");
               })
        << vb("Dim Ergebnis As String\r\nErgebnis = InputBox(\"Ihr Name?\", \"Eingabe\", \"\", 1000)")
            + block.arg("Ergebnis");
    QTest::addRow("two lines") << changed(base,
        [](BoxSettings &s) {
            // A CR LF in the prompt is written as & vbCrLf & between two literals, and kind 0
            // writes Date as the default.
            s.Text_MSGBOX = QStringLiteral("Zeile 1\r\nZeile 2");
            s.Option_Default = 0;
        })
                               << vb("Dim Ergebnis As String\r\nErgebnis = InputBox(\"Zeile 1\" & vbCrLf & "
                                     "\"Zeile 2\", \"Eingabe\", Date)")
            + block.arg("Ergebnis");
}

void TestAnswerForms::inputVariable()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, code);
    QCOMPARE(codeOf(settings), code);
}

// Every default kind at every combination of positions, with and without title: the arguments
// are exactly those of the plain statement, in parentheses.
void TestAnswerForms::inputVariableLikePlainStatement_data()
{
    QTest::addColumn<BoxSettings>("settings");
    // Each pair is x then y; an empty text leaves that position out.
    const QString positions[][2] = {{"", ""}, {"1000", ""}, {"", "2000"}, {"1000", "2000"}};
    for (int kind = 0; kind < int(std::size(Vb::defaultArguments)); ++kind) {
        for (const auto &position : positions) {
            for (int noTitle = 0; noTitle <= 1; ++noTitle) {
                QTest::addRow("kind %d, x '%s', y '%s'%s", kind, qPrintable(position[0]),
                    qPrintable(position[1]), noTitle ? ", no title" : "")
                    << changed(inputBoxBase(), [&](BoxSettings &s) {
                           s.Option_Default = kind;
                           s.Text_Vorgabe = QStringLiteral("Gast");
                           s.txt_XPos = position[0];
                           s.txt_YPos = position[1];
                           s.Check_Title = noTitle;
                       });
            }
        }
    }
}

void TestAnswerForms::inputVariableLikePlainStatement()
{
    QFETCH(BoxSettings, settings);
    const QString plain = codeOf(settings);
    // The plain statement is the baseline: everything after InputBox and its blank becomes the
    // argument list in parentheses, followed by CR LF and the evaluation block for Ergebnis.
    QVERIFY(plain.startsWith(QStringLiteral("InputBox ")));
    settings.Check_InputVariable = 1;
    const QString expected = QStringLiteral("Dim Ergebnis As String\r\nErgebnis = InputBox(")
        + plain.mid(int(qstrlen("InputBox "))) + QStringLiteral(")\r\n")
        + inputEvaluationBlock(QStringLiteral("Ergebnis"));
    QCOMPARE(codeOf(settings), expected);
}

// Where a switch has no part in the form, the code is the same byte for byte with it set.
void TestAnswerForms::switchesWithoutEffect_data()
{
    QTest::addColumn<BoxSettings>("settings");
    // 0 selects Check_SelectCase and 1 selects Check_InputVariable as the switch the test turns
    // on.
    QTest::addColumn<int>("which"); // 0 Check_SelectCase, 1 Check_InputVariable
    for (int button = 0; button < int(std::size(Vb::buttonSets)); ++button) {
        // Each of the first three rows clears the complete form, If-Then or the MsgBox tab,
        // together with Select Case itself, so that turning Select Case on afterwards must change
        // nothing.
        QTest::addRow("Select Case without kompl., buttons %d", button) << changed(
            selectCaseBase(button), [](BoxSettings &s) {
                s.Check_Komplett = 0;
                s.Check_SelectCase = 0;
            }) << 0;
        QTest::addRow("Select Case without If, buttons %d", button) << changed(
            selectCaseBase(button), [](BoxSettings &s) {
                s.Check_IfThen = 0;
                s.Check_SelectCase = 0;
            }) << 0;
        QTest::addRow("Select Case on the InputBox tab, buttons %d", button) << changed(
            selectCaseBase(button), [](BoxSettings &s) {
                s.SSTab = 1;
                s.Check_SelectCase = 0;
            }) << 0;
        // The InputBox variable switch is set on the MsgBox tab, where the base keeps the complete
        // form and If-Then on.
        QTest::addRow("InputBox variable on the MsgBox tab, buttons %d", button)
            << changed(selectCaseBase(button), [](BoxSettings &s) { s.Check_SelectCase = 0; }) << 1;
    }
}

void TestAnswerForms::switchesWithoutEffect()
{
    QFETCH(BoxSettings, settings);
    QFETCH(int, which);
    const QString before = codeOf(settings);
    (which == 0 ? settings.Check_SelectCase : settings.Check_InputVariable) = 1;
    QCOMPARE(codeOf(settings), before);
}

QTEST_GUILESS_MAIN(TestAnswerForms)
#include "tst_answerforms.moc"
