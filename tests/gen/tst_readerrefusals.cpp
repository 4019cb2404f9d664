/*
 * Checks, for each kind of text the reader refuses, the exact German message and the line and
 * column that the dialog shows. The messages include those a user reads when a box is meant to be
 * wrong. The table rows cover text that is no statement, broken quotes and parentheses, unknown or
 * conflicting constants, values the form cannot hold, non-literal texts, mixed line breaks, help
 * arguments, the If, assignment, Dim and Select Case forms, and more than one statement.
 * lengthLimits checks both sides of each length limit, and messageText checks the formatted text
 * of an error. Lines and columns are 1-based, a tab counts as one column, and the column may point
 * one past the end of the text.
 */
#include "gen/CodeReader.h"

#include <QTest>

// What the reader refuses, with the message and the place the dialog shows: text that is no
// statement, broken quotes and parentheses, unknown constants, values the form cannot hold, and
// more than one statement.
class TestReaderRefusals : public QObject {
    Q_OBJECT
private slots:
    void refusal_data();
    void refusal();
    void lengthLimits_data();
    void lengthLimits();
    void messageText();
};

namespace {

// Shared by both data functions. The column names and order must match the QFETCH calls in refusal
// and lengthLimits.
void addRefusalColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
}

} // namespace

void TestReaderRefusals::refusal_data()
{
    addRefusalColumns();
    // The literals are decoded as UTF-8 so that umlauts and the „“ quotes in the expected messages
    // compare equal to the reader's QString messages.
    const auto row = [](const char *name, const char *code, const char *message, int line, int column) {
        QTest::newRow(name) << QString::fromUtf8(code) << QString::fromUtf8(message) << line << column;
    };
    row("empty text", "", "Hier steht kein Code zum Einlesen", 1, 1);
    row("comment only", "' nur ein Kommentar\r\n", "Hier steht kein Code zum Einlesen", 1, 1);
    row("arbitrary text", "Hallo Welt", "Hier wird MsgBox oder InputBox erwartet", 1, 1);
    // Column 6 is the S of Speichern: the reader accepts the Call keyword and refuses the name
    // after it.
    row("other call", "Call Speichern(1)", "Hier wird MsgBox oder InputBox erwartet", 1, 6);
    // For "MsgBox "Hallo" the column is 8, the opening quote: MsgBox fills 1 to 6 and the space is
    // 7. The row after it shows that a quote left open at the line end is refused the same way.
    row("quote not closed", "MsgBox \"Hallo", "Das Anführungszeichen wird nicht geschlossen", 1, 8);
    row("quote not closed before the line end", "MsgBox \"Hallo\r\n\"",
        "Das Anführungszeichen wird nicht geschlossen", 1, 8);
    row("parenthesis not closed", "MsgBox(\"a\", vbOKOnly", "Die Klammer wird nicht geschlossen", 1, 7);
    // In MsgBox "a") the characters " a " take columns 8 to 10, so the stray closing parenthesis
    // is at 11.
    row("parenthesis not opened", "MsgBox \"a\")", "Zu dieser Klammer fehlt die öffnende", 1, 11);
    row("unexpected character", "MsgBox \"a\" §", "Unerwartetes Zeichen „§“", 1, 12);
    row("control character", "MsgBox \x01", "Unerwartetes Zeichen (U+0001)", 1, 8);
    row("underscore not at the line end", "MsgBox \"a\", vbYesNo _ x", "Unerwartetes Zeichen „_“", 1, 21);
    row("unknown constant", "MsgBox \"a\", vbYesNoo", "Unbekannte Konstante vbYesNoo", 1, 13);
    row("unknown constant after a continuation", "MsgBox \"a\", _\r\n  vbFoo", "Unbekannte Konstante vbFoo",
        2, 3);
    row("result among the flags", "MsgBox \"a\", vbYes", "vbYes ist keine Konstante für die Schaltflächen", 1,
        13);
    row("system modal by name", "MsgBox \"a\", vbSystemModal",
        "vbSystemModal (4096) kann im Formular nicht eingestellt werden", 1, 13);
    // The prompt and comma end at column 12, vbOKOnly takes 13 to 20, and 4096 starts at 24. The
    // column marks the term carrying the refused bit, not the start of the sum.
    row("system modal by number", "MsgBox \"a\", vbOKOnly + 4096",
        "vbSystemModal (4096) kann im Formular nicht eingestellt werden", 1, 24);
    row("set foreground", "MsgBox \"a\", vbMsgBoxSetForeground",
        "vbMsgBoxSetForeground (65536) kann im Formular nicht eingestellt werden", 1, 13);
    row("button set 6", "MsgBox \"a\", 6", "Der Buttontyp 6 kann im Formular nicht eingestellt werden", 1,
        13);
    row("icon 80", "MsgBox \"a\", 80", "Das Symbol 80 kann im Formular nicht eingestellt werden", 1, 13);
    row("unknown flag bit", "MsgBox \"a\", vbYesNo + 8",
        "Der Wert 8 kann im Formular nicht eingestellt werden", 1, 23);
    // &H8000 is read as a 16-bit Integer, giving -32768, which the value message then reports.
    row("hexadecimal Integer is negative", "MsgBox \"a\", &H8000",
        "Der Wert -32768 kann im Formular nicht eingestellt werden", 1, 13);
    row("negative number", "MsgBox \"a\", -1", "Der Wert -1 kann im Formular nicht eingestellt werden", 1,
        13);
    // The sum is computed first: vbYesNo is 4, and 4 + -16 = -12. The column 13 marks the whole
    // flags expression.
    row("negative number in a sum", "MsgBox \"a\", vbYesNo + -16",
        "Der Wert -12 kann im Formular nicht eingestellt werden", 1, 13);
    row("minus alone", "MsgBox \"a\", vbYesNo + -", "Hier wird eine Konstante oder eine ganze Zahl erwartet",
        1, 23);
    row("number too big", "MsgBox \"a\", 99999999999", "Die Zahl 99999999999 ist zu groß", 1, 13);
    // 2147483647 takes columns 13 to 22, so the addend 1 that overflows the sum is at 26.
    row("sum too big", "MsgBox \"a\", 2147483647 + 1", "Die Summe ist zu groß", 1, 26);
    row("not a whole number", "MsgBox \"a\", 1.5", "Die Zahl 1.5 ist keine ganze Zahl", 1, 13);
    // The second icon constant, vbQuestion at column 26, is the one blamed. The same holds for the
    // second button set under Or in the next row.
    row("two icons", "MsgBox \"a\", vbCritical + vbQuestion",
        "vbCritical und vbQuestion schließen einander aus", 1, 26);
    row("two button sets", "MsgBox \"a\", vbOKOnly Or vbYesNo", "vbOKOnly und vbYesNo schließen einander aus",
        1, 25);
    // Constants match without regard to case: VBYESNO at column 23 counts as a second vbYesNo, and
    // the message uses the usual spelling.
    row("constant twice", "MsgBox \"a\", vbYesNo + VBYESNO", "vbYesNo steht zweimal da", 1, 23);
    row("flags end in +", "MsgBox \"a\", vbYesNo +, \"T\"", "Nach + fehlt eine Konstante oder Zahl", 1, 21);
    row("flags without +", "MsgBox \"a\", vbYesNo vbQuestion", "Hier wird + oder Or erwartet", 1, 21);
    row("empty parentheses as flags", "MsgBox \"a\", ()",
        "Hier wird eine Konstante oder eine ganze Zahl erwartet", 1, 13);
    row("prompt is a variable", "MsgBox strMeldung",
        "Der Text ist kein fester Text, sondern der Ausdruck strMeldung", 1, 8);
    // Only the first non-literal term is named: strName starts at 19, after "Datei " and the &.
    row("prompt with a variable", "MsgBox \"Datei \" & strName & \" speichern?\"",
        "Der Text ist kein fester Text, sondern der Ausdruck strName", 1, 19);
    row("prompt is a call", "MsgBox Format(Now, \"hh:mm\")",
        "Der Text ist kein fester Text, sondern der Ausdruck Format(Now, \"hh:mm\")", 1, 8);
    row("prompt is a number", "MsgBox -1", "Der Text ist kein fester Text, sondern der Ausdruck -1", 1, 8);
    // Parentheses are looked through: the message names strName, not ((strName)), at column 17.
    row("variable in parentheses", "MsgBox(\"a\") & ((strName))",
        "Der Text ist kein fester Text, sondern der Ausdruck strName", 1, 17);
    row("text in parentheses and more without &", "MsgBox (\"a\") \"b\"", "Hier wird & erwartet", 1, 14);
    row("empty parentheses in the text", "MsgBox \"a\" & ()", "Hier fehlt ein Text", 1, 15);
    row("nothing after & in parentheses", "MsgBox (\"a\" & ) & \"b\"", "Nach dem & fehlt ein Text", 1, 13);
    row("call in parentheses", "MsgBox \"a\" & (Chr(13)(1))",
        "Der Text ist kein fester Text, sondern der Ausdruck Chr(13)(1)", 1, 15);
    row("two literals without &", "MsgBox \"a\" \"b\"", "Hier wird & erwartet", 1, 12);
    row("literal and line break without &", "MsgBox \"a\", , \"T\" vbCrLf", "Hier wird & erwartet", 1, 19);
    row("literal and word after it", "MsgBox \"x\", vbOKOnly, \"T\" Kommentar", "Hier wird & erwartet", 1,
        27);
    row("nothing before &", "MsgBox & \"a\"", "Vor dem & fehlt ein Text", 1, 8);
    row("nothing after &", "MsgBox \"a\" & & \"b\"", "Nach dem & fehlt ein Text", 1, 12);
    row("title is a variable", "MsgBox \"a\", , strTitel",
        "Die Überschrift ist kein fester Text, sondern der Ausdruck strTitel", 1, 15);
    row("ChrW beyond 16 bits", "MsgBox \"a\" & ChrW(65536)", "ChrW(65536) steht für kein Zeichen", 1, 14);
    row("Chr beyond a byte", "MsgBox Chr$(256)", "Chr$(256) steht für kein Zeichen", 1, 8);
    row("ChrW of a fraction", "MsgBox ChrW(1.5)", "ChrW(1.5) steht für kein Zeichen", 1, 8);
    // ChrW(13) is a valid character but not one the form can hold, unlike ChrW(65536) or
    // Chr$(256), which stand for no character.
    row("ChrW of a CR", "MsgBox \"a\" & ChrW(13)", "ChrW(13) kann im Formular nicht eingestellt werden", 1,
        14);
    row("ChrW of a variable", "MsgBox ChrW(n)", "Der Text ist kein fester Text, sondern der Ausdruck ChrW(n)",
        1, 8);
    row("vbTab called", "MsgBox \"a\" & vbTab()",
        "Der Text ist kein fester Text, sondern der Ausdruck vbTab()", 1, 14);
    row("x position with a minus after the digits", "InputBox \"a\", , , 5 - 1",
        "Die x-Position ist keine Zahl, sondern der Ausdruck 5 - 1", 1, 19);
    row("lone minus as the help context", "MsgBox \"a\", 16384, , \"h.hlp\", -",
        "Der Kontext ist keine Zahl, sondern der Ausdruck -", 1, 31);
    // The second kind of line break is blamed: vbCr is at 14 and vbCrLf at 27.
    row("mixed line breaks", "MsgBox \"a\" & vbCr & \"b\" & vbCrLf & \"c\"",
        "Der Text mischt die Zeilenumbrüche vbCr und vbCrLf", 1, 27);
    row("mixed line breaks with vbNewLine", "MsgBox \"a\" & vbNewLine & \"b\" & Chr(13)",
        "Der Text mischt die Zeilenumbrüche vbNewLine und Chr(13)", 1, 32);
    // A parenthesised vbCr & vbLf counts as one pair, a different kind from the earlier lone vbCr.
    row("mixed line breaks in parentheses", "MsgBox (\"a\" & (vbCr & \"c\") & (vbCr & vbLf))",
        "Der Text mischt die Zeilenumbrüche vbCr und vbCr & vbLf", 1, 31);
    row("vbCr and then vbLf alone", "MsgBox \"a\" & vbCr & \"b\" & vbLf & \"c\"",
        "Der Text mischt die Zeilenumbrüche vbCr und vbLf", 1, 27);
    row("Chr(13) and then a pair", "MsgBox \"a\" & Chr(13) & \"b\" & Chr(13) & Chr(10)",
        "Der Text mischt die Zeilenumbrüche Chr(13) und Chr(13) & Chr(10)", 1, 30);
    // vbLf followed by vbCr is not a pair: it is two kinds, and vbCr at 21 is blamed.
    row("line feed before carriage return", "MsgBox \"a\" & vbLf & vbCr",
        "Der Text mischt die Zeilenumbrüche vbLf und vbCr", 1, 21);
    row("pair in the title", "MsgBox \"a\", , \"T\" & _\r\n  vbCr & vbLf",
        "Die Überschrift kann keinen Zeilenumbruch enthalten", 2, 3);
    row("vbLf in the default", "InputBox \"a\", , \"x\" & vbLf",
        "Der Vorgabewert kann keinen Zeilenumbruch enthalten", 1, 23);
    row("line break in the title", "MsgBox \"a\", , \"T\" & vbCrLf & \"x\"",
        "Die Überschrift kann keinen Zeilenumbruch enthalten", 1, 21);
    // With help arguments but no help button, column 28 marks the help file argument.
    row("help arguments without the help button", "MsgBox \"a\", vbOKOnly, \"T\", \"h.hlp\", 12",
        "Hilfedatei und Kontext gibt es im Formular nur mit vbMsgBoxHelpButton", 1, 28);
    row("help file without context", "MsgBox \"a\", vbMsgBoxHelpButton, , \"h.hlp\"",
        "Zur Hilfedatei fehlt der Kontext", 1, 35);
    row("context without help file", "MsgBox \"a\", vbMsgBoxHelpButton, , , 12",
        "Zum Kontext fehlt die Hilfedatei", 1, 37);
    row("blank help file", "MsgBox \"a\", vbMsgBoxHelpButton, , \"  \", 12", "Die Hilfedatei ist leer", 1,
        35);
    row("context is a variable", "MsgBox \"a\", vbMsgBoxHelpButton, , \"h\", lngID",
        "Der Kontext ist keine Zahl, sondern der Ausdruck lngID", 1, 40);
    row("context in hexadecimal", "MsgBox \"a\", 16384, , \"h\", &H10",
        "Der Kontext ist keine Zahl, sondern der Ausdruck &H10", 1, 27);
    row("x position is a variable", "InputBox \"a\", , , lngX",
        "Die x-Position ist keine Zahl, sondern der Ausdruck lngX", 1, 19);
    row("y position with a fraction", "InputBox \"a\", , , , 1.5",
        "Die y-Position ist keine Zahl, sondern der Ausdruck 1.5", 1, 21);
    row("position of two numbers", "InputBox \"a\", , , 1 2",
        "Die x-Position ist keine Zahl, sondern der Ausdruck 1 2", 1, 19);
    row("InputBox help arguments", "InputBox \"a\", , , , , \"h\", 1",
        "Hilfedatei und Kontext einer InputBox können im Formular nicht eingestellt werden", 1, 23);
    row("default is a variable", "InputBox \"a\", , strVorgabe",
        "Der Vorgabewert ist kein fester Text, sondern der Ausdruck strVorgabe", 1, 17);
    // A Format default outside the six offered forms lists those forms in the message, in the same
    // order in every row that refuses one.
    row("default of another format", "InputBox \"a\", , Format(Date, \"yyyy\")",
        "Format(Date, \"yyyy\") kann im Formular nicht als Vorgabe eingestellt werden; es bietet "
        "Format(Date, \"dddd\"), Format(Date, \"mmmm\"), Format(Date, \"Ddd\"), "
        "Format(Date, \"Long Date\"), Format(Time, \"hh:mm\") und Format(Date, \"mmm\")",
        1, 17);
    row("date default of the user's own",
        "sDatum = InputBox(\"Datum?\", \"Eingabe\", Format(Date, \"dd.mm.yyyy\"))",
        "Format(Date, \"dd.mm.yyyy\") kann im Formular nicht als Vorgabe eingestellt werden; es bietet "
        "Format(Date, \"dddd\"), Format(Date, \"mmmm\"), Format(Date, \"Ddd\"), "
        "Format(Date, \"Long Date\"), Format(Time, \"hh:mm\") und Format(Date, \"mmm\")",
        1, 40);
    // The Format call is quoted as written, lowercase with its spaces, and found inside the named
    // Default argument at column 36.
    row("named default of Now", "InputBox Prompt:=\"Wann?\", Default:=format$( now , \"hh:mm\" )",
        "format$( now , \"hh:mm\" ) kann im Formular nicht als Vorgabe eingestellt werden; es bietet "
        "Format(Date, \"dddd\"), Format(Date, \"mmmm\"), Format(Date, \"Ddd\"), "
        "Format(Date, \"Long Date\"), Format(Time, \"hh:mm\") und Format(Date, \"mmm\")",
        1, 36);
    // Format of a variable is not one of the offered forms, so it falls back to the plain
    // expression message.
    row("Format of a variable stays an expression", "InputBox \"a\", , Format(d, \"dd.mm.yyyy\")",
        "Der Vorgabewert ist kein fester Text, sondern der Ausdruck Format(d, \"dd.mm.yyyy\")", 1, 17);
    // Application.InputBox is recognised regardless of case, both after an assignment at column 9
    // and inside If at column 4, as the next row shows.
    row("Excel's input box", "dWert = Application.InputBox(\"Zahl?\", \"Eingabe\", Type:=1)",
        "Application.InputBox ist die Methode von Excel mit anderen Argumenten (etwa Type), die das "
        "Formular nicht schreibt; es schreibt die InputBox von VBA",
        1, 9);
    row("Excel's input box in an If line", "If application.InputBox(\"Zahl?\") = \"\" Then",
        "Application.InputBox ist die Methode von Excel mit anderen Argumenten (etwa Type), die das "
        "Formular nicht schreibt; es schreibt die InputBox von VBA",
        1, 4);
    row("procedure with two boxes",
        "Sub Frage()\r\n    If MsgBox(\"Weiter?\", vbYesNo) = vbNo Then\r\n        MsgBox \"Abgebrochen\"\r\n"
        "    End If\r\nEnd Sub",
        "In der Prozedur steht mehr als eine MsgBox oder InputBox; bitte markieren und kopieren Sie nur "
        "die eine Anweisung, die eingelesen werden soll",
        3, 9);
    row("procedure with a box and an InputBox",
        "Private Sub Frage()\r\n  MsgBox \"a\": x = InputBox$(\"b\")\r\nEnd Sub",
        "In der Prozedur steht mehr als eine MsgBox oder InputBox; bitte markieren und kopieren Sie nur "
        "die eine Anweisung, die eingelesen werden soll",
        2, 19);
    // With a single box in the procedure, any other statement, here Beep, counts as a second
    // statement.
    row("statement after a plain box in a procedure", "Sub A()\r\n  MsgBox \"a\"\r\n  Beep\r\nEnd Sub",
        "Hier beginnt eine zweite Anweisung; es kann nur eine eingelesen werden", 3, 3);
    row("procedure without a box", "Sub Leer()\r\n  Beep\r\nEnd Sub",
        "Hier wird MsgBox oder InputBox erwartet", 2, 3);
    row("line break in the default", "InputBox \"a\", , \"x\" & vbCrLf",
        "Der Vorgabewert kann keinen Zeilenumbruch enthalten", 1, 23);
    row("two statements on one line", "MsgBox \"a\": MsgBox \"b\"",
        "Hier beginnt eine zweite Anweisung; es kann nur eine eingelesen werden", 1, 13);
    row("two statements on two lines", "MsgBox \"a\"\r\n\r\n  ' dann\r\nMsgBox \"b\"",
        "Hier beginnt eine zweite Anweisung; es kann nur eine eingelesen werden", 4, 1);
    row("statement after a Call", "Call MsgBox(\"a\") ' fragt\r\nBeep",
        "Hier beginnt eine zweite Anweisung; es kann nur eine eingelesen werden", 2, 1);
    row("statement after a comment with Rem", "MsgBox \"a\" Rem: MsgBox \"b\"\r\nBeep",
        "Hier beginnt eine zweite Anweisung; es kann nur eine eingelesen werden", 2, 1);
    row("If without operator", "If MsgBox(\"a\") Then",
        "Hier wird ein Vergleich erwartet: =, <, >, <>, >= oder <=", 1, 16);
    row("If without compared value", "If MsgBox(\"a\") = Then", "Hier fehlt der Vergleichswert", 1, 18);
    row("If without Then", "If MsgBox(\"a\") = vbYes", "Hier wird Then erwartet", 1, 23);
    row("compared with a variable", "If MsgBox(\"a\") = strX Then",
        "Der Vergleichswert ist kein fester Text, sondern der Ausdruck strX", 1, 18);
    row("compared with a number that is no result", "If MsgBox(\"a\") = 9 Then",
        "9 kann im Formular nicht als Vergleichswert eingestellt werden", 1, 18);
    row("InputBox compared with a number", "If InputBox(\"a\") = 5 Then",
        "Der Vergleichswert ist kein fester Text, sondern der Ausdruck 5", 1, 20);
    row("If MsgBox without parentheses", "If MsgBox \"a\" = vbYes Then", "Hier wird „(“ erwartet", 1, 11);
    // A missing operator after an unclosed argument list is reported as the open parenthesis at
    // column 10.
    row("stored MsgBox If form without operator", "If Msgbox(\"Weiter?\", vbYesNo, \"Frage\" vbYes Then",
        "Die Klammer wird nicht geschlossen", 1, 10);
    row("stored MsgBox If form without compared value",
        "If Msgbox(\"Weiter?\", vbYesNo, \"Frage\") =", "Hier fehlt der Vergleichswert", 1, 41);
    row("stored InputBox If form without operator", "If InputBox (\"a\", \"T\", \"\")  vbYes Then",
        "Hier wird ein Vergleich erwartet: =, <, >, <>, >= oder <=", 1, 29);
    row("stored InputBox If form without compared value",
        "If InputBox (\"a\", \"T\", \"\", ,500) =", "Hier fehlt der Vergleichswert", 1, 35);
    row("positional after named", "MsgBox Prompt:=\"a\", \"b\"",
        "Nach einem benannten Argument müssen alle weiteren benannt sein", 1, 21);
    // Named arguments match without regard to case. A name given both by position and by name is
    // blamed at the named one, column 20 in the next row.
    row("named twice", "MsgBox \"a\", Title:=\"x\", title:=\"y\"", "Das Argument Title steht doppelt da", 1,
        25);
    row("named positional twice", "MsgBox \"a\", , \"T\", Title:=\"y\"",
        "Das Argument Title steht doppelt da", 1, 20);
    row("MsgBox has no default", "MsgBox \"a\", Default:=\"x\"",
        "Das Argument Default gibt es bei MsgBox nicht", 1, 13);
    row("InputBox has no buttons", "InputBox \"a\", Buttons:=1",
        "Das Argument Buttons gibt es bei InputBox nicht", 1, 15);
    row("unknown named argument", "MsgBox \"a\", Farbe:=1", "Unbekanntes Argument Farbe", 1, 13);
    row("named argument without value", "MsgBox \"a\", Title:=", "Hier fehlt der Wert von Title", 1, 20);
    row("too many arguments", "MsgBox \"a\", , , , , 1", "Zu viele Argumente für MsgBox", 1, 21);
    // Column 7 lies one past the end of MsgBox, where the prompt is missing.
    row("no prompt", "MsgBox", "Hier fehlt der Text der MsgBox", 1, 7);
    row("empty prompt argument", "MsgBox , vbYesNo", "Hier fehlt der Text der MsgBox", 1, 8);
    row("InputBox without prompt", "InputBox()", "Hier fehlt der Text der InputBox", 1, 10);
    row("Call without parentheses", "Call MsgBox \"a\"", "Hier wird „(“ erwartet", 1, 13);
    row("assignment without parentheses", "x = MsgBox \"a\"", "Hier wird „(“ erwartet", 1, 12);
    row("something after the call", "x = MsgBox(\"a\") + 1", "Hier wird das Ende der Anweisung erwartet", 1,
        17);
    row("keyword as variable", "Then = MsgBox(\"a\")", "Hier wird der Name der Variablen erwartet", 1, 1);
    // The text is 29 characters long, so the missing assignment is reported at column 30, just
    // past its end.
    row("declaration alone", "Dim Antwort As VbMsgBoxResult",
        "Nach der Dim-Zeile fehlt die Zuweisung an Antwort", 1, 30);
    row("declaration before another statement", "Dim Antwort As VbMsgBoxResult\r\nMsgBox \"a\"",
        "Nach der Dim-Zeile wird die Zuweisung an Antwort erwartet", 2, 1);
    row("declaration of another variable", "Dim Antwort As VbMsgBoxResult\r\nErgebnis = MsgBox(\"a\")",
        "Nach der Dim-Zeile wird die Zuweisung an Antwort erwartet", 2, 1);
    row("declaration without type", "Dim Antwort As", "Hier wird der Typ erwartet", 1, 15);
    // MsgBox$ is refused at column 1, while InputBox$ is read, as the Select Case row below shows.
    row("MsgBox with $", "MsgBox$ \"a\"", "Hier wird MsgBox oder InputBox erwartet", 1, 1);
    row("Select Case of a variable", "Select Case Antwort", "Hier wird MsgBox oder InputBox erwartet", 1, 13);
    row("Select Case without parentheses", "Select Case MsgBox \"a\"", "Hier wird „(“ erwartet", 1, 20);
    row("Select Case of a sum", "Select Case MsgBox(\"a\") + 1", "Hier wird das Ende der Anweisung erwartet",
        1, 25);
    row("Select Case of a variable prompt", "Select Case InputBox$(strFrage)\r\nCase \"\"\r\nEnd Select",
        "Der Text ist kein fester Text, sondern der Ausdruck strFrage", 1, 23);
}

// The message must match exactly, not just be non-empty.
void TestReaderRefusals::refusal()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    const auto read = readCode(code);
    QVERIFY(std::holds_alternative<ReadError>(read));
    const ReadError &error = std::get<ReadError>(read);
    QCOMPARE(error.message, message);
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
}

// The prompt takes 1024 characters, a line break counting as two; each one-line box its own
// limit. The cursor goes to the first character beyond the limit.
void TestReaderRefusals::lengthLimits_data()
{
    addRefusalColumns();
    const QString full = QString(1024, u'a');
    // 512 vbCrLf terms, each counting as two characters, exactly fill the 1024-character prompt.
    const QString breaks = QStringLiteral("vbCrLf & ").repeated(512);
    const QString line = QStringLiteral("MsgBox \"%1\", , \"%2\"");
    QTest::newRow("prompt of 1024") << line.arg(full, QString()) << QString() << 0 << 0;
    QTest::newRow("prompt of 1025") << line.arg(full + u'b', QString())
                                    << QStringLiteral("Der Text ist länger als 1024 Zeichen") << 1
                                    << 9 + 1024;
    QTest::newRow("prompt of 512 line breaks")
        << QStringLiteral("MsgBox ") + breaks + QStringLiteral("\"\"") << QString() << 0 << 0;
    const QString overBreaks = QStringLiteral("MsgBox ") + breaks + QStringLiteral("\"x\"");
    // After 512 line breaks the x is the 1025th character, and the cursor goes to it.
    QTest::newRow("text beyond the limit")
        << overBreaks << QStringLiteral("Der Text ist länger als 1024 Zeichen") << 1
        << int(overBreaks.lastIndexOf(u'x')) + 1;
    const QString overLiteral = QStringLiteral("MsgBox \"a\" & ") + breaks + QStringLiteral("\"\"");
    // The a takes one character and 511 breaks take 1022, so the last vbCrLf would fill 1024 and
    // 1025. It straddles the limit and is blamed.
    QTest::newRow("line break crossing the limit")
        << overLiteral << QStringLiteral("Der Text ist länger als 1024 Zeichen") << 1
        << int(overLiteral.lastIndexOf(QStringLiteral("vbCrLf"))) + 1;
    QTest::newRow("title of 255") << line.arg(QString(), QString(255, u't')) << QString() << 0 << 0;
    // With an empty prompt the title's content starts at column 15, so the 256th t is at 15 + 255.
    QTest::newRow("title of 256") << line.arg(QString(), QString(256, u't'))
                                  << QStringLiteral("Die Überschrift ist länger als 255 Zeichen") << 1
                                  << 15 + 255;
    QTest::newRow("help file of 261")
        << QStringLiteral("MsgBox \"a\", 16384, , \"%1\", 1").arg(QString(261, u'h'))
        << QStringLiteral("Die Hilfedatei ist länger als 260 Zeichen") << 1 << 23 + 260;
}

void TestReaderRefusals::lengthLimits()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    const auto read = readCode(code);
    // An accepted row that still fails shows the reader's formatted error as the failure message.
    if (message.isEmpty()) {
        if (const auto *error = std::get_if<ReadError>(&read))
            QFAIL(qPrintable(error->text()));
        return;
    }
    QVERIFY(std::holds_alternative<ReadError>(read));
    const ReadError &error = std::get<ReadError>(read);
    QCOMPARE(error.message, message);
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
}

void TestReaderRefusals::messageText()
{
    const auto read = readCode(u"\r\n\tMsgBox \"Hallo\", vbSystemModal");
    QVERIFY(std::holds_alternative<ReadError>(read));
    QCOMPARE(std::get<ReadError>(read).text(),
        QStringLiteral("Zeile 2, Spalte 18: vbSystemModal (4096) kann im Formular nicht eingestellt werden"));
}

QTEST_GUILESS_MAIN(TestReaderRefusals)
#include "tst_readerrefusals.moc"
