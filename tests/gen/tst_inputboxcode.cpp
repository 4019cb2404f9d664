/*
 * Checks the InputBox statement that the generator writes for tab 1 by comparing the generated
 * text, character for character, with the expected VB code. Each data function builds its rows
 * from inputBoxBase(), mostly altered by changed() with small lambdas, and the matching test
 * function hands each row to compareCode. statement covers the plain and If forms with empty,
 * blank and omitted inputs. positions tries every x and y combination, defaultKinds maps each
 * Option_Default index to its default argument, and operators maps each Option_InputBoxBedingung
 * index to its operator text.
 */
#include "GenFixtures.h"
#include "gen/Generator.h"

#include <QTest>

// The InputBox code of tab 1: plain statement and If form, default values and positions.
class TestInputBoxCode : public QObject {
    Q_OBJECT
private slots:
    void statement_data();
    void statement();
    void positions_data();
    void positions();
    void defaultKinds_data();
    void defaultKinds();
    void operators_data();
    void operators();
};

namespace {

// A form that yields no code fails at the QVERIFY instead of dereferencing an empty optional; the
// early return ends only this helper, but QTest has already recorded the failure.
void compareCode(const BoxSettings &settings, const QString &expected)
{
    const GeneratedCode generated = generateCode(settings);
    QVERIFY(generated.code.has_value());
    QCOMPARE(*generated.code, expected);
}

} // namespace

void TestInputBoxCode::statement_data()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("code");
    const BoxSettings base = inputBoxBase();
    // Without this lambda the base form writes an empty literal default, as the rows below show:
    // InputBox "Ihr Name?", "Eingabe", "".
    const auto guest = [](BoxSettings &s) { s.Text_Vorgabe = QStringLiteral("Gast"); };
    // Operator index 0 writes "=" and Option_Norm 0 writes vbYes; the rows below show Option_Norm
    // 1 as vbNo, 5 as vbAbort and 6 as the quoted Text_Bedinung.
    const auto ifForm = [](BoxSettings &s) {
        s.Check_IfThen = 1;
        s.Option_InputBoxBedingung = 0;
        s.Option_Norm = 0;
    };

    QTest::addRow("plain literal default")
        << changed(base, guest) << vb(R"(InputBox "Ihr Name?", "Eingabe", "Gast")");
    QTest::addRow("plain empty default with position") << changed(base, [](BoxSettings &s) {
        s.txt_XPos = QStringLiteral("1000");
        s.txt_YPos = QStringLiteral("2000");
    }) << vb(R"(InputBox "Ihr Name?", "Eingabe", "", 1000, 2000)");
    // Check_Title 1 leaves the title slot empty (", ,"), Option_Default 5 writes Year(Date), and a
    // y without an x writes ", ,500" with no blank after the last comma.
    QTest::addRow("plain title omitted year only y") << changed(base, [](BoxSettings &s) {
        s.Check_Title = 1;
        s.Option_Default = 5;
        s.txt_YPos = QStringLiteral("500");
    }) << vb(R"(InputBox "Ihr Name?", , Year(Date), ,500)");
    // changed() nests, so guest and ifForm apply first and this lambda overrides Option_Norm 6,
    // which quotes Text_Bedinung; the If form leaves two blanks after the operator here.
    QTest::addRow("if equal custom value") << changed(
        changed(changed(base, guest), ifForm), [](BoxSettings &s) {
            s.Option_Norm = 6;
            s.Text_Bedinung = QStringLiteral("Hans");
        }) << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "Gast") =  "Hans" Then)");
    // Operator index 3 writes "<>" and Option_Default 0 writes Date; with only x set, the If form
    // puts a blank before the closing parenthesis.
    QTest::addRow("if unequal date only x") << changed(changed(base, ifForm), [](BoxSettings &s) {
        s.Option_InputBoxBedingung = 3;
        s.Option_Default = 0;
        s.txt_XPos = QStringLiteral("1000");
    }) << vb(R"(If InputBox ("Ihr Name?", "Eingabe", Date, 1000 ) <>  vbYes Then)");
    QTest::addRow("if at least time both positions") << changed(changed(base, ifForm), [](BoxSettings &s) {
        s.Option_InputBoxBedingung = 4;
        s.Option_Norm = 6;
        s.Text_Bedinung = QStringLiteral("10");
        s.Option_Default = 9;
        s.txt_XPos = QStringLiteral("1000");
        s.txt_YPos = QStringLiteral("2000");
    }) << vb(R"(If InputBox ("Ihr Name?", "Eingabe", Format(Time, "hh:mm"), 1000, 2000 ) >= "10" Then)");
    QTest::addRow("plain two lines date") << changed(base, [](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("Zeile 1\r\nZeile 2");
        s.Option_Default = 0;
    }) << vb(R"(InputBox "Zeile 1" & vbCrLf & "Zeile 2", "Eingabe", Date)");

    // Combo_Enter 0 uses vbCr, and both the CRLF and the trailing lone CR become separators, so
    // the text ends with an empty piece "".
    QTest::addRow("two lines vbCr ending with a lone CR") << changed(base, [](BoxSettings &s) {
        s.Text_MSGBOX = QStringLiteral("a\r\nb\r");
        s.Combo_Enter = 0;
    }) << vb(R"(InputBox "a" & vbCr & "b" & vbCr & "", "Eingabe", "")");
    QTest::addRow("empty prompt") << changed(base, [](BoxSettings &s) { s.Text_MSGBOX.clear(); })
                                  << vb(R"(InputBox "", "Eingabe", "")");
    QTest::addRow("empty title") << changed(base, [](BoxSettings &s) { s.Text_Titel.clear(); })
                                 << vb(R"(InputBox "Ihr Name?", "", "")");
    // Check_Title counts as set for 2 as well as 1, so the title slot stays empty.
    QTest::addRow("title omitted by check state 2") << changed(changed(base, guest),
        [](BoxSettings &s) { s.Check_Title = 2; }) << vb(R"(InputBox "Ihr Name?", , "Gast")");
    QTest::addRow("literal default with quote")
        << changed(base, [](BoxSettings &s) { s.Text_Vorgabe = QStringLiteral("a\"b"); })
        << vb(R"(InputBox "Ihr Name?", "Eingabe", "a"b")");
    // A line break in the default is split into Chr(13) and Chr(10) pieces joined with &, rather
    // than being left raw inside the quoted literal.
    QTest::addRow("literal default line break as pieces, not raw in the literal")
        << changed(base, [](BoxSettings &s) { s.Text_Vorgabe = QStringLiteral("a\r\nb"); })
        << vb(R"(InputBox "Ihr Name?", "Eingabe", "a" & Chr(13) & Chr(10) & "b")");
    // The default is not trimmed: a single blank is kept as " ".
    QTest::addRow("literal default untrimmed")
        << changed(base, [](BoxSettings &s) { s.Text_Vorgabe = QStringLiteral(" "); })
        << vb(R"(InputBox "Ihr Name?", "Eingabe", " ")");
    // With Option_Default reset, the default argument is left out entirely.
    QTest::addRow("no default kind") << changed(base, [](BoxSettings &s) { s.Option_Default.reset(); })
                                     << vb(R"(InputBox "Ihr Name?", "Eingabe")");
    QTest::addRow("no default kind title omitted") << changed(base, [](BoxSettings &s) {
        s.Option_Default.reset();
        s.Check_Title = 1;
    }) << vb(R"(InputBox "Ihr Name?", )");
    // Positions made only of blanks count as empty and are left out, with their comma.
    QTest::addRow("x position of blanks counts as empty")
        << changed(base, [](BoxSettings &s) { s.txt_XPos = QStringLiteral("  "); })
        << vb(R"(InputBox "Ihr Name?", "Eingabe", "")");
    // Only the blank y is dropped; x 1000 still follows the default.
    QTest::addRow("y position of blanks counts as empty") << changed(base, [](BoxSettings &s) {
        s.txt_XPos = QStringLiteral("1000");
        s.txt_YPos = QStringLiteral(" ");
    }) << vb(R"(InputBox "Ihr Name?", "Eingabe", "", 1000)");
    QTest::addRow("if both positions of blanks") << changed(changed(base, ifForm), [](BoxSettings &s) {
        s.txt_XPos = QStringLiteral(" ");
        s.txt_YPos = QStringLiteral("   ");
    }) << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "") =  vbYes Then)");
    // A lone minus sign also counts as an empty position.
    QTest::addRow("x lone minus counts as empty")
        << changed(base, [](BoxSettings &s) { s.txt_XPos = QStringLiteral("-"); })
        << vb(R"(InputBox "Ihr Name?", "Eingabe", "")");
    QTest::addRow("y lone minus counts as empty") << changed(base, [](BoxSettings &s) {
        s.txt_XPos = QStringLiteral("500");
        s.txt_YPos = QStringLiteral("-");
    }) << vb(R"(InputBox "Ihr Name?", "Eingabe", "", 500)");
    // An empty x with a given y still keeps x's slot, giving ", ,-5".
    QTest::addRow("x lone minus, y given") << changed(base, [](BoxSettings &s) {
        s.txt_XPos = QStringLiteral("-");
        s.txt_YPos = QStringLiteral("-5");
    }) << vb(R"(InputBox "Ihr Name?", "Eingabe", "", ,-5)");
    // Given positions are not trimmed: " -1" leaves two blanks after its comma, and "2 " keeps its
    // trailing blank.
    QTest::addRow("position untrimmed") << changed(base, [](BoxSettings &s) {
        s.txt_XPos = QStringLiteral(" -1");
        s.txt_YPos = QStringLiteral("2 ");
    }) << vb(R"(InputBox "Ihr Name?", "Eingabe", "",  -1, 2 )");
    // Option_Norm 6 with an empty Text_Bedinung compares against the empty literal "".
    QTest::addRow("if custom value empty")
        << changed(changed(base, ifForm), [](BoxSettings &s) { s.Option_Norm = 6; })
        << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "") =  "" Then)");
    QTest::addRow("if no compared value")
        << changed(changed(base, ifForm), [](BoxSettings &s) { s.Option_Norm.reset(); })
        << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "") = )");
    QTest::addRow("if no compared value only y") << changed(changed(base, ifForm), [](BoxSettings &s) {
        s.Option_Norm.reset();
        s.txt_YPos = QStringLiteral("500");
    }) << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "", ,500) =)");
    QTest::addRow("if no operator") << changed(changed(base, ifForm), [](BoxSettings &s) {
        s.Option_InputBoxBedingung.reset();
    }) << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "")   vbYes Then)");
    QTest::addRow("if neither operator nor value") << changed(changed(base, ifForm), [](BoxSettings &s) {
        s.Option_InputBoxBedingung.reset();
        s.Option_Norm.reset();
    }) << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "")  )");
    // Check_IfThen 2 selects the If form just as 1 does.
    QTest::addRow("if by check state 2")
        << changed(changed(base, ifForm), [](BoxSettings &s) { s.Check_IfThen = 2; })
        << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "") =  vbYes Then)");
    // Combo_Enter 2 joins the prompt's lines with Chr(13), and the omitted title leaves an empty
    // slot inside the parentheses.
    QTest::addRow("if title omitted two lines") << changed(changed(base, ifForm), [](BoxSettings &s) {
        s.Check_Title = 1;
        s.Text_MSGBOX = QStringLiteral("a\r\nb");
        s.Combo_Enter = 2;
    }) << vb(R"(If InputBox ("a" & Chr(13) & "b", , "") =  vbYes Then)");
    // Operator, compared value and Text_Bedinung are read only when Check_IfThen is set, so the
    // plain statement ignores them.
    QTest::addRow("operator read only in the If form") << changed(base, [](BoxSettings &s) {
        s.Option_InputBoxBedingung = 3;
        s.Option_Norm = 6;
        s.Text_Bedinung = QStringLiteral("x");
    }) << vb(R"(InputBox "Ihr Name?", "Eingabe", "")");
    // Nothing of the MsgBox reaches the InputBox statement, whatever the code form.
    QTest::addRow("MsgBox settings change nothing") << changed(base, [](BoxSettings &s) {
        s.MsgBox_Codelaenge = false;
        s.Option_Button = 4;
        s.Option_Symbol = 64;
        s.Option_Standartfläche = 512;
        s.Check_Help = 1;
        s.txt_Helpfile = QStringLiteral("h.hlp");
        s.txt_Context = QStringLiteral("3");
        s.Check_RightToLeft = 1;
        s.Check_vbMsgBoxRight = 1;
        s.Check_Komplett = 1;
        s.txt_Dim = QString();
    }) << vb(R"(InputBox "Ihr Name?", "Eingabe", "")");
    // Check_Komplett leaves the InputBox If line unchanged.
    QTest::addRow("complete form is MsgBox only")
        << changed(changed(base, ifForm), [](BoxSettings &s) { s.Check_Komplett = 1; })
        << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "") =  vbYes Then)");
}

void TestInputBoxCode::statement()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, code);
    compareCode(settings, code);
}

// Every combination of x and y in both forms; the blanks around the closing parenthesis differ.
void TestInputBoxCode::positions_data()
{
    QTest::addColumn<bool>("ifForm");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("code");
    const QString x = QStringLiteral("1000");
    const QString y = QStringLiteral("2000");
    // In the plain form y follows ", ," with no blank; in the If form the spacing around ")" and
    // "=" differs between rows, so each expected string is written out in full.
    QTest::addRow("plain none") << false << QString() << QString()
                                << vb(R"(InputBox "Ihr Name?", "Eingabe", "Gast")");
    QTest::addRow("plain y") << false << QString() << y
                             << vb(R"(InputBox "Ihr Name?", "Eingabe", "Gast", ,2000)");
    QTest::addRow("plain x") << false << x << QString()
                             << vb(R"(InputBox "Ihr Name?", "Eingabe", "Gast", 1000)");
    QTest::addRow("plain x y") << false << x << y
                               << vb(R"(InputBox "Ihr Name?", "Eingabe", "Gast", 1000, 2000)");
    // With neither position set, or with x only, the If form writes two blanks after "="; with y
    // set it writes one.
    QTest::addRow("if none") << true << QString() << QString()
                             << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "Gast") =  vbNo Then)");
    QTest::addRow("if y") << true << QString() << y
                          << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "Gast", ,2000) = vbNo Then)");
    QTest::addRow("if x") << true << x << QString()
                          << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "Gast", 1000 ) =  vbNo Then)");
    QTest::addRow("if x y") << true << x << y
                            << vb(R"(If InputBox ("Ihr Name?", "Eingabe", "Gast", 1000, 2000 ) = vbNo Then)");
}

void TestInputBoxCode::positions()
{
    QFETCH(bool, ifForm);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, code);
    BoxSettings settings = inputBoxBase();
    settings.Text_Vorgabe = QStringLiteral("Gast");
    // Only Check_IfThen varies between rows; operator 0 and Option_Norm 1 give "= vbNo" whenever
    // the If form is on.
    settings.Check_IfThen = ifForm ? 1 : 0;
    settings.Option_InputBoxBedingung = 0;
    settings.Option_Norm = 1;
    settings.txt_XPos = x;
    settings.txt_YPos = y;
    compareCode(settings, code);
}

void TestInputBoxCode::defaultKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("argument");
    // Index 2 is the only kind that writes the typed Text_Vorgabe; every other index writes a date
    // or time expression and ignores "Gast".
    QTest::addRow("0 Datum (kurz)") << 0 << vb(R"(, Date)");
    QTest::addRow("1 Zeit hh:mm:ss") << 1 << vb(R"(, Time)");
    QTest::addRow("2 Handwert") << 2 << vb(R"(, "Gast")");
    QTest::addRow("3 Datum und Zeit") << 3 << vb(R"(, Now)");
    QTest::addRow("4 Wochentag (lang)") << 4 << vb(R"(, Format(Date, "dddd"))");
    QTest::addRow("5 aktuelles Jahr") << 5 << vb(R"(, Year(Date))");
    QTest::addRow("6 Monat (lang)") << 6 << vb(R"(, Format(Date, "mmmm"))");
    QTest::addRow("7 Wochentag (kurz)") << 7 << vb(R"(, Format(Date, "Ddd"))");
    QTest::addRow("8 Datum (lang)") << 8 << vb(R"(, Format(Date, "Long Date"))");
    QTest::addRow("9 Zeit hh:mm") << 9 << vb(R"(, Format(Time, "hh:mm"))");
    QTest::addRow("10 Monat (kurz)") << 10 << vb(R"(, Format(Date, "mmm"))");
}

void TestInputBoxCode::defaultKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, argument);
    BoxSettings settings = inputBoxBase();
    settings.Text_Vorgabe = QStringLiteral("Gast");
    settings.Option_Default = kind;
    // The x position appends ", 1", so each row also checks that the default argument keeps its
    // slot ahead of the position.
    settings.txt_XPos = QStringLiteral("1");
    compareCode(settings, vb(R"(InputBox "Ihr Name?", "Eingabe")") + argument + QStringLiteral(", 1"));
}

// The InputBox writes the bare operator, without the ") " of the MsgBox condition.
void TestInputBoxCode::operators_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("operatorText");
    QTest::addRow("0 gleich") << 0 << QStringLiteral("=");
    QTest::addRow("1 kleiner") << 1 << QStringLiteral("<");
    QTest::addRow("2 groesser") << 2 << QStringLiteral(">");
    QTest::addRow("3 ungleich") << 3 << QStringLiteral("<>");
    QTest::addRow("4 groesser oder gleich") << 4 << QStringLiteral(">=");
    QTest::addRow("5 kleiner oder gleich") << 5 << QStringLiteral("<=");
}

void TestInputBoxCode::operators()
{
    QFETCH(int, index);
    QFETCH(QString, operatorText);
    BoxSettings settings = inputBoxBase();
    settings.Check_IfThen = 1;
    settings.Option_InputBoxBedingung = index;
    // Option_Norm 5 writes vbAbort; the expected text has one blank before the operator and two
    // after it.
    settings.Option_Norm = 5;
    compareCode(settings,
        vb(R"(If InputBox ("Ihr Name?", "Eingabe", "") )") + operatorText + QStringLiteral("  vbAbort Then"));
}

// Runs the tests under a QCoreApplication, so no GUI is created.
QTEST_GUILESS_MAIN(TestInputBoxCode)
#include "tst_inputboxcode.moc"
