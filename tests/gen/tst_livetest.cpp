/*
 * Tests what the test button hands to the MsgBox and InputBox dialogs instead of the generated
 * code. `toVbLong` parses a text into a `qint32` or a `VbError`. `msgBoxTestCall` and
 * `inputBoxTestCall` turn `BoxSettings` into the dialog's argument set or into an error that stops
 * the call. `inputBoxDefaultValue` builds the default text from a kind index, a clock value and a
 * locale. `errorBoxCall` and `wrongTabCall` build the program's own notices. Rows start from the
 * `msgBoxBase` or `inputBoxBase` fixtures and change a few fields; an error column of 13 or 6
 * names the expected failure, and 0 means the dialog is shown.
 */
#include "GenFixtures.h"
#include "gen/LiveTest.h"

#include <QTest>

// `VbError` and `std::optional<int>` must be known to the meta-type system so that QTest data
// columns and `QFETCH` can hold them.
Q_DECLARE_METATYPE(VbError)
Q_DECLARE_METATYPE(std::optional<int>)

// What the test button hands to its dialogs, the conversions that can fail on the way, and the
// program's own notices.
class TestLiveTest : public QObject {
    Q_OBJECT
private slots:
    void vbErrors();
    void toVbLongAccepts_data();
    void toVbLongAccepts();
    void toVbLongRejects_data();
    void toVbLongRejects();
    void msgBoxArguments_data();
    void msgBoxArguments();
    void inputBoxArguments_data();
    void inputBoxArguments();
    void defaultValues_data();
    void defaultValues();
    void errorBox_data();
    void errorBox();
    void wrongTab();
    void shownAsVbShowsIt_data();
    void shownAsVbShowsIt();
};

namespace {

// Tuesday, 5 March 2024, in the afternoon, so that 12- and 24-hour forms differ.
const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));

} // namespace

void TestLiveTest::vbErrors()
{
    // The other slots compare errors by number only. These checks pin both the number and the
    // German description of each factory value.
    QCOMPARE(VbError::typeMismatch().number, 13);
    QCOMPARE(VbError::typeMismatch().description, QStringLiteral("Typen unverträglich"));
    QCOMPARE(VbError::overflow().number, 6);
    QCOMPARE(VbError::overflow().description, QStringLiteral("Überlauf"));
}

void TestLiveTest::toVbLongAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("value");
    QTest::addRow("zero") << QStringLiteral("0") << 0;
    QTest::addRow("digits") << QStringLiteral("1000") << 1000;
    QTest::addRow("negative") << QStringLiteral("-500") << -500;
    // A leading plus is accepted as a sign, like the minus.
    QTest::addRow("plus sign") << QStringLiteral("+5") << 5;
    QTest::addRow("minus zero") << QStringLiteral("-0") << 0;
    // Blanks before and after the number are skipped. The rejects table shows that only the blank
    // is skipped, not the tab.
    QTest::addRow("blanks around") << QStringLiteral("  12  ") << 12;
    // Leading zeros are read as part of a decimal number, not as a hexadecimal or octal prefix.
    QTest::addRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::addRow("largest") << QStringLiteral("2147483647") << std::numeric_limits<qint32>::max();
    QTest::addRow("smallest") << QStringLiteral("-2147483648") << std::numeric_limits<qint32>::min();
    // Leading zeros do not count toward overflow, so a long run of zeros before the largest value
    // still converts.
    QTest::addRow("largest after many zeros")
        << QStringLiteral("0000000000000000002147483647") << std::numeric_limits<qint32>::max();
}

void TestLiveTest::toVbLongAccepts()
{
    QFETCH(QString, text);
    QFETCH(qint32, value);
    const auto converted = toVbLong(text);
    QVERIFY(std::holds_alternative<qint32>(converted));
    QCOMPARE(std::get<qint32>(converted), value);
}

void TestLiveTest::toVbLongRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errorNumber");
    // The two error numbers are used as plain ints. `toVbLongRejects` maps 13 to `typeMismatch`
    // and any other number to `overflow`.
    const int typeMismatch = 13;
    const int overflow = 6;
    QTest::addRow("empty") << QString() << typeMismatch;
    QTest::addRow("blanks only") << QStringLiteral("   ") << typeMismatch;
    QTest::addRow("lone minus") << QStringLiteral("-") << typeMismatch;
    // A sign with nothing after it is a type mismatch even when blanks surround it.
    QTest::addRow("lone minus in blanks") << QStringLiteral(" - ") << typeMismatch;
    QTest::addRow("lone plus") << QStringLiteral("+") << typeMismatch;
    QTest::addRow("minus inside") << QStringLiteral("1-2") << typeMismatch;
    QTest::addRow("trailing minus") << QStringLiteral("12-") << typeMismatch;
    QTest::addRow("two minus") << QStringLiteral("--5") << typeMismatch;
    QTest::addRow("minus plus") << QStringLiteral("-+5") << typeMismatch;
    // Blanks are allowed only around the whole number, not between the sign and the digits.
    QTest::addRow("blank after sign") << QStringLiteral("- 5") << typeMismatch;
    QTest::addRow("blank inside") << QStringLiteral("1 2") << typeMismatch;
    QTest::addRow("decimal point") << QStringLiteral("1.5") << typeMismatch;
    QTest::addRow("decimal comma") << QStringLiteral("1,5") << typeMismatch;
    // The ampersand-H prefix of Visual Basic hexadecimal literals is not accepted here.
    QTest::addRow("hexadecimal") << QStringLiteral("&H10") << typeMismatch;
    QTest::addRow("letters") << QStringLiteral("abc") << typeMismatch;
    // A tab is not skipped like a blank, so a tab before the digits is a type mismatch.
    QTest::addRow("tab is no blank") << QStringLiteral("\t5") << typeMismatch;
    // A character that Unicode classes as a digit but that is not one of the ASCII digits 0 to 9
    // is rejected.
    QTest::addRow("arabic-indic digit") << QStringLiteral("\u0661") << typeMismatch;
    // The accepted range is exactly that of `qint32`. One past either end gives error 6, not 13.
    QTest::addRow("one above largest") << QStringLiteral("2147483648") << overflow;
    QTest::addRow("one below smallest") << QStringLiteral("-2147483649") << overflow;
    QTest::addRow("eleven nines") << QStringLiteral("99999999999") << overflow;
    // Overflow holds for any length of digits, not just those a 64-bit value could still hold.
    QTest::addRow("forty digits") << QStringLiteral("1234567890").repeated(4) << overflow;
    QTest::addRow("forty digits negative")
        << QStringLiteral("-") + QStringLiteral("9").repeated(40) << overflow;
    // A type mismatch takes precedence over overflow. Forty nines followed by a letter are not a
    // number at all, so no overflow is reported.
    QTest::addRow("long and not a number")
        << QStringLiteral("9").repeated(40) + QStringLiteral("x") << typeMismatch;
}

void TestLiveTest::toVbLongRejects()
{
    QFETCH(QString, text);
    QFETCH(int, errorNumber);
    const auto converted = toVbLong(text);
    QVERIFY(std::holds_alternative<VbError>(converted));
    // The whole `VbError`, number and description, is compared with the factory value for the
    // expected number.
    const VbError expected = errorNumber == 13 ? VbError::typeMismatch() : VbError::overflow();
    QCOMPARE(std::get<VbError>(converted), expected);
}

void TestLiveTest::msgBoxArguments_data()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<qint32>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("helpPassed");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<double>("helpContext");
    // The help file and context columns are read only when `helpPassed` is true.
    QTest::addColumn<int>("errorNumber"); // 0: the dialog is shown
    const BoxSettings base = msgBoxBase();
    const QString hello = QStringLiteral("Hallo Welt");
    // Turns on the help button with a help file and context 12. The help rows use it as their
    // first step.
    const auto help = [](BoxSettings &s) {
        s.Check_Help = 1;
        s.txt_Helpfile = QStringLiteral("hilfe.hlp");
        s.txt_Context = QStringLiteral("12");
    };
    // Sets one member of every flag group at once, so their values add up to `allFlagsStyle`.
    const auto allFlags = [](BoxSettings &s) {
        s.Option_Button = 3;
        s.Option_Symbol = 48;
        s.Check_Help = 1;
        s.Option_Standartfläche = 512;
        s.Check_RightToLeft = 1;
        s.Check_vbMsgBoxRight = 1;
    };
    // 3 + 48 + 16384 + 512 + 1048576 + 524288 = 1589811. These are the button set, icon, help
    // button, third default button, right-to-left reading and right alignment.
    const qint32 allFlagsStyle = 1589811;

    // Base row: the prompt and the title are both "Hallo Welt", style is 0 and no help arguments
    // are passed.
    QTest::addRow("base") << base << hello << 0 << hello << false << QString() << 0.0 << 0;
    // The dialog gets the prompt as the user meant it. The CR LF stays raw and each doubled quote
    // becomes one quote.
    QTest::addRow("prompt with its line break, doubled quotes as one")
        << changed(base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("Zeile 1\r\nZeile \"\"2\"\""); })
        << QStringLiteral("Zeile 1\r\nZeile \"2\"") << 0 << hello << false << QString() << 0.0 << 0;
    // Characters that the ANSI code page lacks reach the dialog as one "?" each. The title's
    // doubled quotes are also reduced to single quotes.
    QTest::addRow("characters outside the code page as ?") << changed(base,
        [](BoxSettings &s) {
            s.Text_MSGBOX = QString::fromUtf8("→ ✓ Ω 😀");
            s.Text_Titel = QString::fromUtf8("\"\"Ω\"\"");
        }) << QStringLiteral("? ? ? ?") << 0 << QStringLiteral("\"?\"")
                                                           << false << QString() << 0.0 << 0;
    // The help file's doubled quotes become single quotes. The context text "12" is passed as the
    // number 12.0, and the style is 16384 for the help button alone.
    QTest::addRow("help file with doubled quotes")
        << changed(
               changed(base, help), [](BoxSettings &s) { s.txt_Helpfile = QStringLiteral("a\"\"b\"\".hlp"); })
        << hello << 16384 << hello << true << QStringLiteral("a\"b\".hlp") << 12.0 << 0;
    // 292 = 4 (`vbYesNo`) + 32 (`vbQuestion`) + 256 (`vbDefaultButton2`).
    QTest::addRow("question") << changed(base,
        [](BoxSettings &s) {
            s.Option_Button = 4;
            s.Option_Symbol = 32;
            s.Option_Standartfläche = 256;
        }) << hello << 292 << hello
                              << false << QString() << 0.0 << 0;
    QTest::addRow("all flags") << changed(base, allFlags) << hello << allFlagsStyle << hello << false
                               << QString() << 0.0 << 0;
    // The flag number handed to the dialog does not depend on the numeric code form, the If form
    // or the complete form.
    QTest::addRow("all flags whatever the code form") << changed(changed(base, allFlags),
        [](BoxSettings &s) {
            s.MsgBox_Codelaenge = false;
            s.Check_IfThen = 1;
            s.Check_Komplett = 1;
        }) << hello << allFlagsStyle << hello << false << QString()
                                                      << 0.0 << 0;
    // `Check_Title` 1 leaves the title out, and the dialog then gets an empty `QString` as its
    // title.
    QTest::addRow("title omitted") << changed(base, [](BoxSettings &s) { s.Check_Title = 1; }) << hello << 0
                                   << QString() << false << QString() << 0.0 << 0;
    // The title is passed untrimmed.
    QTest::addRow("title untrimmed") << changed(
        base, [](BoxSettings &s) { s.Text_Titel = QStringLiteral(" T "); })
                                     << hello << 0 << QStringLiteral(" T ") << false << QString() << 0.0 << 0;
    QTest::addRow("help passed") << changed(base, help) << hello << 16384 << hello << true
                                 << QStringLiteral("hilfe.hlp") << 12.0 << 0;
    // Check state 2 counts as checked, the same as 1.
    QTest::addRow("help passed by check state 2")
        << changed(changed(base, help), [](BoxSettings &s) { s.Check_Help = 2; }) << hello << 16384 << hello
        << true << QStringLiteral("hilfe.hlp") << 12.0 << 0;
    // The help file is passed with its blanks, but the context text is parsed with blanks around
    // it, so " -7 " becomes -7.0.
    QTest::addRow("help file untrimmed, context in blanks") << changed(changed(base, help),
        [](BoxSettings &s) {
            s.txt_Helpfile = QStringLiteral(" a b.hlp ");
            s.txt_Context = QStringLiteral(" -7 ");
        }) << hello << 16384 << hello << true << QStringLiteral(" a b.hlp ")
                                                            << -7.0 << 0;
    // Leaving the title out does not drop the help arguments.
    QTest::addRow("help title omitted")
        << changed(changed(base, help), [](BoxSettings &s) { s.Check_Title = 1; }) << hello << 16384
        << QString() << true << QStringLiteral("hilfe.hlp") << 12.0 << 0;
    // Help file and context are passed only as a pair. With the context empty, neither is passed,
    // though the help button still puts 16384 into the style.
    QTest::addRow("help context empty")
        << changed(changed(base, help), [](BoxSettings &s) { s.txt_Context.clear(); }) << hello << 16384
        << hello << false << QString() << 0.0 << 0;
    // A help file of blanks counts as empty, with the same result as an empty context.
    QTest::addRow("help file blanks only")
        << changed(changed(base, help), [](BoxSettings &s) { s.txt_Helpfile = QStringLiteral("  "); })
        << hello << 16384 << hello << false << QString() << 0.0 << 0;
    // Without the help button, the help texts are ignored and the style falls back to 0.
    QTest::addRow("help texts without help button")
        << changed(changed(base, help), [](BoxSettings &s) { s.Check_Help = 0; }) << hello << 0 << hello
        << false << QString() << 0.0 << 0;
    // A lone minus in the context counts as empty rather than raising a type mismatch.
    QTest::addRow("help context lone minus counts as empty")
        << changed(changed(base, help), [](BoxSettings &s) { s.txt_Context = QStringLiteral("-"); }) << hello
        << 16384 << hello << false << QString() << 0.0 << 0;
    // A context beyond the `qint32` range stops the call with error 6, so no dialog is shown and
    // the other columns go unread.
    QTest::addRow("help context overflow")
        << changed(changed(base, help), [](BoxSettings &s) { s.txt_Context = QStringLiteral("99999999999"); })
        << QString() << 0 << QString() << false << QString() << 0.0 << 6;
    // With no help file, no help arguments are passed, and the context text raises no error.
    QTest::addRow("bad context not converted without help file") << changed(changed(base, help),
        [](BoxSettings &s) {
            s.txt_Context = QStringLiteral("-");
            s.txt_Helpfile.clear();
        }) << hello << 16384 << hello << false << QString() << 0.0
                                                                 << 0;
}

void TestLiveTest::msgBoxArguments()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, prompt);
    QFETCH(qint32, style);
    QFETCH(QString, title);
    QFETCH(bool, helpPassed);
    QFETCH(QString, helpFile);
    QFETCH(double, helpContext);
    QFETCH(int, errorNumber);

    const auto result = msgBoxTestCall(settings);
    // Error rows check only the error number and return, because no dialog arguments exist to
    // compare.
    if (errorNumber != 0) {
        QVERIFY(std::holds_alternative<VbError>(result));
        QCOMPARE(std::get<VbError>(result).number, errorNumber);
        return;
    }
    QVERIFY(std::holds_alternative<MsgBoxCall>(result));
    const MsgBoxCall &call = std::get<MsgBoxCall>(result);
    QCOMPARE(call.prompt, prompt);
    QCOMPARE(call.style, style);
    QCOMPARE(call.title, title);
    // File and context are checked as present or absent together, matching the single `helpPassed`
    // column.
    QCOMPARE(call.helpFile.has_value(), helpPassed);
    QCOMPARE(call.helpContext.has_value(), helpPassed);
    if (helpPassed) {
        QCOMPARE(*call.helpFile, helpFile);
        QCOMPARE(*call.helpContext, helpContext);
    }
}

void TestLiveTest::inputBoxArguments_data()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<std::optional<qint32>>("x");
    QTest::addColumn<std::optional<qint32>>("y");
    QTest::addColumn<int>("errorNumber"); // 0: the dialog is shown
    // The literal default "Gast" is set on the base, so `defaultText` shows it unless a row picks
    // another default kind.
    const BoxSettings base
        = changed(inputBoxBase(), [](BoxSettings &s) { s.Text_Vorgabe = QStringLiteral("Gast"); });
    const QString prompt = QStringLiteral("Ihr Name?");
    const QString title = QStringLiteral("Eingabe");
    const QString guest = QStringLiteral("Gast");
    // An empty optional stands for a coordinate that is not passed to the dialog.
    const std::optional<qint32> none;
    // Returns an edit that sets both position texts from C strings. An empty text leaves that
    // coordinate out.
    const auto at = [](const char *x, const char *y) {
        return [x, y](BoxSettings &s) {
            s.txt_XPos = QString::fromLatin1(x);
            s.txt_YPos = QString::fromLatin1(y);
        };
    };

    QTest::addRow("no position") << base << prompt << title << guest << none << none << 0;
    // For the InputBox too, doubled quotes in prompt, title and default become single quotes. Four
    // quotes in the default become two.
    QTest::addRow("doubled quotes as one") << changed(base,
        [](BoxSettings &s) {
            s.Text_MSGBOX = QStringLiteral("Sag \"\"Ja\"\"");
            s.Text_Titel = QStringLiteral("\"\"T\"\"");
            s.Text_Vorgabe = QStringLiteral("\"\"\"\"");
        }) << QStringLiteral("Sag \"Ja\"") << QStringLiteral("\"T\"")
                                           << QStringLiteral("\"\"") << none << none << 0;
    // Each coordinate is optional on its own: X can be passed without Y, and Y without X.
    QTest::addRow("x only") << changed(base, at("1000", "")) << prompt << title << guest
                            << std::optional<qint32>(1000) << none << 0;
    QTest::addRow("y only") << changed(base, at("", "2000")) << prompt << title << guest << none
                            << std::optional<qint32>(2000) << 0;
    // Negative positions are accepted.
    QTest::addRow("x and y") << changed(base, at("1000", "-2000")) << prompt << title << guest
                             << std::optional<qint32>(1000) << std::optional<qint32>(-2000) << 0;
    // A lone minus counts as empty, as it does for the help context.
    QTest::addRow("x lone minus counts as empty")
        << changed(base, at("-", "")) << prompt << title << guest << none << none << 0;
    QTest::addRow("y lone minus counts as empty") << changed(base, at("100", "-")) << prompt << title << guest
                                                  << std::optional<qint32>(100) << none << 0;
    // Position texts made only of blanks are left out.
    QTest::addRow("positions of blanks count as empty")
        << changed(base, at("  ", " ")) << prompt << title << guest << none << none << 0;
    // Overflow in a position stops the call with error 6.
    QTest::addRow("y overflow") << changed(base, at("", "99999999999")) << QString() << QString() << QString()
                                << none << none << 6;
    QTest::addRow("title omitted") << changed(base, [](BoxSettings &s) { s.Check_Title = 1; }) << prompt
                                   << QString() << guest << none << none << 0;
    // An empty title text gives an empty title, the same as leaving the title out.
    QTest::addRow("empty title") << changed(base, [](BoxSettings &s) { s.Text_Titel.clear(); }) << prompt
                                 << QString() << guest << none << none << 0;
    // The InputBox prompt keeps its CR LF as typed.
    QTest::addRow("prompt as typed") << changed(
        base, [](BoxSettings &s) { s.Text_MSGBOX = QStringLiteral("a\r\nb"); })
                                     << QStringLiteral("a\r\nb") << title << guest << none << none << 0;
    // Clearing the literal default gives an empty default text.
    QTest::addRow("empty literal default") << changed(base, [](BoxSettings &s) { s.Text_Vorgabe.clear(); })
                                           << prompt << title << QString() << none << none << 0;
    // Default kind 5 replaces the literal with the year of the fixed clock value, formatted
    // without separators.
    QTest::addRow("year default") << changed(base, [](BoxSettings &s) { s.Option_Default = 5; }) << prompt
                                  << title << QStringLiteral("2024") << none << none << 0;
}

void TestLiveTest::inputBoxArguments()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(QString, defaultText);
    QFETCH(std::optional<qint32>, x);
    QFETCH(std::optional<qint32>, y);
    QFETCH(int, errorNumber);

    // The fixed afternoon value and the German locale are passed in, so defaults that depend on
    // the clock give fixed text.
    const auto result = inputBoxTestCall(settings, afternoon, QLocale(QLocale::German));
    if (errorNumber != 0) {
        QVERIFY(std::holds_alternative<VbError>(result));
        QCOMPARE(std::get<VbError>(result).number, errorNumber);
        return;
    }
    QVERIFY(std::holds_alternative<InputBoxCall>(result));
    const InputBoxCall &call = std::get<InputBoxCall>(result);
    QCOMPARE(call.prompt, prompt);
    QCOMPARE(call.title, title);
    QCOMPARE(call.defaultText, defaultText);
    QCOMPARE(call.xTwips, x);
    QCOMPARE(call.yTwips, y);
}

void TestLiveTest::defaultValues_data()
{
    // Each row gives a locale, a clock value and a default kind. The expected text is what
    // `inputBoxDefaultValue` must return.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<std::optional<int>>("kind");
    QTest::addColumn<QString>("value");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The morning value has one-digit hour, minute and second, and falls on a Sunday, so padding
    // and weekday names differ from the afternoon rows.
    const QDateTime morning(QDate(2024, 12, 29), QTime(9, 5, 3));

    // Kinds 0 to 10 select a date or time form, except kind 2, which is the literal
    // `Text_Vorgabe`.
    QTest::addRow("de 0 short date") << german << afternoon << std::optional(0)
                                     << QStringLiteral("05.03.2024");
    QTest::addRow("de 1 time") << german << afternoon << std::optional(1) << QStringLiteral("14:07:09");
    // Kind 2 returns `Text_Vorgabe` unchanged, with its blanks, quotes and CR LF.
    QTest::addRow("de 2 literal") << german << afternoon << std::optional(2)
                                  << QStringLiteral(" \"Gast\"\r\n ");
    QTest::addRow("de 3 date and time")
        << german << afternoon << std::optional(3) << QStringLiteral("05.03.2024 14:07:09");
    QTest::addRow("de 4 weekday") << german << afternoon << std::optional(4) << QStringLiteral("Dienstag");
    QTest::addRow("de 5 year") << german << afternoon << std::optional(5) << QStringLiteral("2024");
    QTest::addRow("de 6 month") << german << afternoon << std::optional(6) << QStringLiteral("März");
    QTest::addRow("de 7 short weekday") << german << afternoon << std::optional(7) << QStringLiteral("Di");
    QTest::addRow("de 8 long date") << german << afternoon << std::optional(8)
                                    << QStringLiteral("Dienstag, 5. März 2024");
    QTest::addRow("de 9 hours and minutes")
        << german << afternoon << std::optional(9) << QStringLiteral("14:07");
    QTest::addRow("de 10 short month") << german << afternoon << std::optional(10) << QStringLiteral("Mär");
    // Without a kind, the default is empty rather than the literal.
    QTest::addRow("de no kind") << german << afternoon << std::optional<int>() << QString();
    // German time pads the hour to two digits, so 9 becomes "09".
    QTest::addRow("de 1 time morning") << german << morning << std::optional(1) << QStringLiteral("09:05:03");
    QTest::addRow("de 9 morning two digits")
        << german << morning << std::optional(9) << QStringLiteral("09:05");
    QTest::addRow("de 4 weekday sunday")
        << german << morning << std::optional(4) << QStringLiteral("Sonntag");

    QTest::addRow("en 0 short date") << english << afternoon << std::optional(0)
                                     << QStringLiteral("3/5/2024");
    // US English uses the 12-hour form with AM or PM and no padding for kinds 1 and 3.
    QTest::addRow("en 1 time") << english << afternoon << std::optional(1) << QStringLiteral("2:07:09 PM");
    QTest::addRow("en 2 literal") << english << afternoon << std::optional(2)
                                  << QStringLiteral(" \"Gast\"\r\n ");
    QTest::addRow("en 3 date and time")
        << english << afternoon << std::optional(3) << QStringLiteral("3/5/2024 2:07:09 PM");
    QTest::addRow("en 4 weekday") << english << afternoon << std::optional(4) << QStringLiteral("Tuesday");
    QTest::addRow("en 5 year") << english << afternoon << std::optional(5) << QStringLiteral("2024");
    QTest::addRow("en 6 month") << english << afternoon << std::optional(6) << QStringLiteral("March");
    QTest::addRow("en 7 short weekday") << english << afternoon << std::optional(7) << QStringLiteral("Tue");
    QTest::addRow("en 8 long date") << english << afternoon << std::optional(8)
                                    << QStringLiteral("Tuesday, March 5, 2024");
    // Kind 9 gives the 24-hour form even in the US English locale.
    QTest::addRow("en 9 hours and minutes 24h")
        << english << afternoon << std::optional(9) << QStringLiteral("14:07");
    QTest::addRow("en 10 short month") << english << afternoon << std::optional(10) << QStringLiteral("Mar");
}

void TestLiveTest::defaultValues()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, now);
    QFETCH(std::optional<int>, kind);
    QFETCH(QString, value);
    BoxSettings settings = inputBoxBase();
    // A literal with blanks, quotes and a line break shows that only kind 2 passes it through. All
    // other kinds ignore it.
    settings.Text_Vorgabe = QStringLiteral(" \"Gast\"\r\n ");
    settings.Option_Default = kind;
    QCOMPARE(inputBoxDefaultValue(settings, now, locale), value);
}

void TestLiveTest::errorBox_data()
{
    QTest::addColumn<VbError>("error");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    // The prompt joins a fixed sentence and the error's description with a lone CR. The title is
    // "Error ID:" followed by the error number.
    QTest::addRow("type mismatch") << VbError::typeMismatch()
                                   << QStringLiteral("Ein Fehler ist aufgetreten.\rTypen unverträglich")
                                   << QStringLiteral("Error ID:13");
    QTest::addRow("overflow") << VbError::overflow()
                              << QStringLiteral("Ein Fehler ist aufgetreten.\rÜberlauf")
                              << QStringLiteral("Error ID:6");
}

void TestLiveTest::errorBox()
{
    QFETCH(VbError, error);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    const MsgBoxCall call = errorBoxCall(error);
    QCOMPARE(call.prompt, prompt);
    QCOMPARE(call.title, title);
    // Style 16 is the critical icon with the OK-only button set.
    QCOMPARE(call.style, 16);
    // The error notice passes neither a help file nor a context.
    QVERIFY(!call.helpFile && !call.helpContext);
}

void TestLiveTest::wrongTab()
{
    // This notice asks the user to go to the MsgBox or InputBox area first. It has style 0 and no
    // help arguments.
    const MsgBoxCall call = wrongTabCall();
    QCOMPARE(call.prompt, QStringLiteral("Gehen Sie zuerst in den Bereich MsgBox oder InputBox."));
    QCOMPARE(call.title, QStringLiteral("Parlanto"));
    QCOMPARE(call.style, 0);
    QVERIFY(!call.helpFile && !call.helpContext);
}

// VB hands its texts to the box through the ANSI code page: what Windows-1252 lacks shows as "?",
// and a NUL ends the text.
void TestLiveTest::shownAsVbShowsIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The arrow is outside the code page and shows as "?".
    QTest::addRow("arrow") << vb("a → b") << QStringLiteral("a ? b");
    // Umlauts, sharp s and the euro sign are in the code page and pass unchanged.
    QTest::addRow("umlaut and euro stay") << vb("Größe 5 €") << vb("Größe 5 €");
    // The emoji takes two UTF-16 code units yet shows as a single "?", like the check mark.
    QTest::addRow("check mark and emoji, one ? each") << vb("✓😀") << QStringLiteral("??");
    // Everything after the NUL is dropped.
    QTest::addRow("NUL ends the text")
        << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << QStringLiteral("ab");
    // A tab is in the code page and is kept.
    QTest::addRow("tab stays") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
}

void TestLiveTest::shownAsVbShowsIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    BoxSettings s = inputBoxBase();
    s.Text_MSGBOX = typed;
    s.Text_Titel = typed;
    // Default kind 2 makes the default text the literal `Text_Vorgabe`, so prompt, title and
    // default all show the same conversion.
    s.Option_Default = 2;
    s.Text_Vorgabe = typed;
    // The C locale is enough, because kind 2 formats no date or time.
    const InputBoxCall input = std::get<InputBoxCall>(inputBoxTestCall(s, afternoon, QLocale::c()));
    QCOMPARE(input.prompt, shown);
    QCOMPARE(input.title, shown);
    QCOMPARE(input.defaultText, shown);
    // `SSTab` 0 switches the same settings to the MsgBox tab, so both dialogs are checked with one
    // input.
    s.SSTab = 0;
    const MsgBoxCall box = std::get<MsgBoxCall>(msgBoxTestCall(s));
    QCOMPARE(box.prompt, shown);
    QCOMPARE(box.title, shown);
}

QTEST_GUILESS_MAIN(TestLiveTest)
#include "tst_livetest.moc"
