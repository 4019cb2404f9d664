#include "GenFixtures.h"
#include "ReaderFixtures.h"
#include "gen/Generator.h"
#include "gen/LineContinuation.h"
#include "gen/VbText.h"
#include "gen/Windows1252.h"

#include <QRegularExpression>
#include <QTest>

// The code is what the VB editor accepts, over the forms a user can reach: on both tabs, in every
// code form and with every separator, prompts of the box's 1024 characters (letters, nothing but
// line breaks, characters outside the code page, doubled quotes) and the other texts with and
// without such characters. Every physical line fits the editor, a statement takes at most 25
// lines, every character has its byte in Windows-1252, no argument list ends empty, undoing the
// continuations gives the one-line text, and the reader gives the form back.
class TestEditorLines : public QObject {
    Q_OBJECT
private slots:
    void reachableForms_data();
    void reachableForms();
    void shortLinesUnchanged();
    void beyondTwentyFiveLines();
};

namespace {

QString repeated(const QString &piece, qsizetype length)
{
    QString text;
    while (text.size() + piece.size() <= length)
        text += piece;
    return text;
}

// The one-line text, by the rule the continuations follow.
QString joined(QString code)
{
    static const QRegularExpression literal(QStringLiteral("\" & _\r\n *\""));
    static const QRegularExpression blank(QStringLiteral(" _\r\n *"));
    return code.replace(literal, QString()).replace(blank, QStringLiteral(" "));
}

// The longest run of continued lines of one statement.
int mostContinuations(const QString &code)
{
    int most = 0;
    int run = 0;
    for (const QString &line : code.split(QStringLiteral("\r\n"))) {
        run = line.endsWith(QStringLiteral(" _")) ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

qsizetype longestLine(const QString &code)
{
    qsizetype longest = 0;
    for (const QString &line : code.split(QStringLiteral("\r\n")))
        longest = std::max(longest, line.size());
    return longest;
}

const QString marker = QStringLiteral("PROMPT");

} // namespace

void TestEditorLines::reachableForms_data()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<bool>("withinCodePage");

    struct Prompt {
        const char *name;
        QString text;
        bool within;
    };
    const Prompt prompts[] = {
        {"1024 letters", repeated(QStringLiteral("abcdefghij"), 1020) + QStringLiteral("wxyz"), true},
        {"512 line breaks", repeated(QStringLiteral("\r\n"), 1024), true},
        {"256 short lines", repeated(QStringLiteral("ab\r\n"), 1024), true},
        {"512 doubled quotes", repeated(QStringLiteral("\"\""), 1024), true},
        {"words and umlauts", repeated(vb("Größe „x“ – 5 € "), 1024), true},
        {"1024 arrows", repeated(vb("→"), 1024), false},
        {"512 emoji", repeated(vb("😀"), 1024), false},
        {"mixed outside", repeated(vb("→ ✓ Ω \"\"x\"\"\r\n"), 1024), false},
        {"line breaks between arrows", repeated(vb("→\r\n"), 1024), false},
    };
    struct Form {
        const char *name;
        void (*apply)(BoxSettings &);
    };
    const Form forms[] = {
        {"MsgBox string code",
            [](BoxSettings &s) {
                s.SSTab = 0;
                s.Option_Button = 3;
                s.Option_Symbol = 48;
                s.Option_Standartfläche = 512;
                s.Check_Help = 1;
                s.Check_RightToLeft = 1;
                s.Check_vbMsgBoxRight = 1;
            }},
        {"MsgBox numeric code",
            [](BoxSettings &s) {
                s.SSTab = 0;
                s.Option_Button = 4;
                s.Check_Help = 1;
                s.MsgBox_Codelaenge = false;
            }},
        {"MsgBox If",
            [](BoxSettings &s) {
                s.SSTab = 0;
                s.Option_Button = 4;
                s.Check_IfThen = 1;
                s.Option_InputBoxBedingung = 3;
                s.Option_Norm = 6;
            }},
        {"MsgBox complete",
            [](BoxSettings &s) {
                s.SSTab = 0;
                s.Option_Button = 2;
                s.Check_Help = 1;
                s.Check_IfThen = 1;
                s.Check_Komplett = 1;
            }},
        {"InputBox with positions",
            [](BoxSettings &s) {
                s.SSTab = 1;
                s.txt_XPos = QStringLiteral("1000");
                s.txt_YPos = QStringLiteral("-2000");
            }},
        {"InputBox with blank positions",
            [](BoxSettings &s) {
                s.SSTab = 1;
                s.txt_XPos = QStringLiteral("  ");
                s.txt_YPos = QStringLiteral(" ");
            }},
        {"InputBox If",
            [](BoxSettings &s) {
                s.SSTab = 1;
                s.Check_IfThen = 1;
                s.Option_InputBoxBedingung = 4;
                s.Option_Norm = 6;
                s.txt_YPos = QStringLiteral("500");
            }},
        {"InputBox date default",
            [](BoxSettings &s) {
                s.SSTab = 1;
                s.Option_Default = 4;
                s.txt_XPos = QStringLiteral("1");
            }},
    };

    for (const Prompt &prompt : prompts) {
        for (const Form &form : forms) {
            for (int separator = 0; separator < 3; ++separator) {
                for (int titleOmitted = 0; titleOmitted < 2; ++titleOmitted) {
                    BoxSettings s;
                    s.txt_Dim = QStringLiteral("Antwort_1");
                    s.Text_MSGBOX = prompt.text;
                    s.Combo_Enter = separator;
                    s.Check_Title = titleOmitted;
                    s.Text_Titel = prompt.within ? vb("Größe „prüfen“") : vb("Größe ≥ 5 ✓");
                    s.txt_Helpfile = prompt.within ? vb("C:\\Hilfe\\datei.chm") : vb("C:\\Hilfe\\Ω.chm");
                    s.txt_Context = QStringLiteral("42");
                    s.Text_Bedinung = prompt.within ? vb("Ja \"\"sicher\"\"") : vb("Ja ✓ \"\"sicher\"\"");
                    s.Text_Vorgabe = prompt.within ? vb("5 €") : vb("≥ 5 😀");
                    form.apply(s);
                    QTest::addRow("%s, %s, separator %d, title %s", prompt.name, form.name, separator,
                        titleOmitted ? "omitted" : "given")
                        << s << prompt.within;
                }
            }
        }
    }
}

void TestEditorLines::reachableForms()
{
    QFETCH(BoxSettings, settings);
    QFETCH(bool, withinCodePage);
    const QString code = *generateCode(settings).code;

    QVERIFY2(
        longestLine(code) <= LineContinuation::maxLineLength, qPrintable(QString::number(longestLine(code))));
    QVERIFY(mostContinuations(code) <= LineContinuation::maxContinuations);
    QVERIFY(Windows1252::encode(code).has_value());
    const QString oneLine = joined(code);
    static const QRegularExpression emptyLast(QStringLiteral(",[ ]*(\\)|\r|$)"));
    QVERIFY2(!oneLine.contains(emptyLast), qPrintable(oneLine.right(80)));

    if (withinCodePage) {
        // The statement as it was written on one line: the code of a short prompt, with the
        // prompt's converted text in its place.
        BoxSettings shortPrompt = settings;
        shortPrompt.Text_MSGBOX = marker;
        const QString separator = lineBreakSeparator(settings.Combo_Enter);
        const QString expected
            = generateCode(shortPrompt)
                  .code->replace(marker, convertLineBreaks(settings.Text_MSGBOX, separator));
        QCOMPARE(oneLine, expected);
    }
    QCOMPARE(regenerated(code), code);
}

// A statement that fits one line is written on one line, byte for byte, however close it comes.
void TestEditorLines::shortLinesUnchanged()
{
    BoxSettings s = msgBoxBase();
    s.Check_Title = 1;
    const qsizetype frame = QStringLiteral("MsgBox \"\", vbOKOnly").size();
    s.Text_MSGBOX = QString(LineContinuation::maxLineLength - frame, u'a');
    const QString fits = *generateCode(s).code;
    QCOMPARE(fits.size(), LineContinuation::maxLineLength);
    QCOMPARE(fits, QStringLiteral("MsgBox \"") + s.Text_MSGBOX + QStringLiteral("\", vbOKOnly"));

    s.Text_MSGBOX += u'a';
    const QString broken = *generateCode(s).code;
    QCOMPARE(broken.count(QStringLiteral("\r\n")), 1);
    QCOMPARE(joined(broken), QStringLiteral("MsgBox \"") + s.Text_MSGBOX + QStringLiteral("\", vbOKOnly"));
}

// A title of 4000 characters outside the code page cannot fit 25 lines: the statement stops at 24
// continuations and keeps the rest on its last line, still one statement that reads back.
void TestEditorLines::beyondTwentyFiveLines()
{
    BoxSettings s = msgBoxBase();
    s.Text_Titel = repeated(vb("Ω "), 4000);
    const QString code = *generateCode(s).code;
    QCOMPARE(mostContinuations(code), LineContinuation::maxContinuations);
    QCOMPARE(code.count(QStringLiteral("\r\n")), LineContinuation::maxContinuations);
    QVERIFY(code.endsWith(QStringLiteral("ChrW(&H3A9) & \" \"")));
    QCOMPARE(regenerated(code), code);
}

QTEST_GUILESS_MAIN(TestEditorLines)
#include "tst_editorlines.moc"
