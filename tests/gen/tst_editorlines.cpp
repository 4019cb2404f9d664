#include "GenFixtures.h"
#include "ReaderFixtures.h"
#include "gen/BoxTexts.h"
#include "gen/CodeFaults.h"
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
    void cleanupTestCase();
    void noLineBreakInsideALiteral_data();
    void noLineBreakInsideALiteral();
    void shortLinesUnchanged();
    void beyondTwentyFiveLines();
    void tooLongSaysSo_data();
    void tooLongSaysSo();

private:
    // The worst figures of the forms whose texts all lie in the code page, told at the end.
    qsizetype m_longestLine = 0;
    int m_mostContinuations = 0;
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
        {"1024 DEL characters", QString(1024, QChar(0x7F)), true},
        {"tabs between letters", repeated(QStringLiteral("\ta"), 1024), true},
    };
    // The one-line boxes: short texts, or each box full to its limit with the characters that
    // grow most in the code: control characters, each written as a Chr piece of its own.
    struct OneLine {
        const char *name;
        QString (*text)(int limit, bool within);
    };
    const OneLine oneLines[] = {
        {"short", nullptr},
        {"full of DEL",
            [](int limit, bool within) {
                return within ? QString(limit, QChar(0x7F)) : repeated(vb("→"), limit);
            }},
        {"full of NUL and letters",
            [](int limit, bool within) {
                return within ? repeated(QStringLiteral("x") + QChar(0), limit) : repeated(vb("😀x"), limit);
            }},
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
                    for (const OneLine &oneLine : oneLines) {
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
                        if (oneLine.text) {
                            s.Text_Titel = oneLine.text(BoxTexts::titleLimit, prompt.within);
                            s.txt_Helpfile = oneLine.text(BoxTexts::helpFileLimit, prompt.within);
                            s.Text_Bedinung = oneLine.text(BoxTexts::comparedValueLimit, prompt.within);
                            s.Text_Vorgabe = oneLine.text(BoxTexts::defaultTextLimit, prompt.within);
                        }
                        form.apply(s);
                        QTest::addRow("%s, %s, separator %d, title %s, one-line texts %s", prompt.name,
                            form.name, separator, titleOmitted ? "omitted" : "given", oneLine.name)
                            << s << prompt.within;
                    }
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

    // Texts of the code page always fit; others may not, and then the fault says so.
    const bool fits = longestLine(code) <= LineContinuation::maxLineLength;
    QVERIFY2(fits || !withinCodePage, qPrintable(QString::number(longestLine(code))));
    QCOMPARE(CodeFaults::lengthFault(code).isEmpty(), fits);
    QVERIFY(mostContinuations(code) <= LineContinuation::maxContinuations);
    QVERIFY(Windows1252::encode(code).has_value());
    const QString oneLine = joined(code);
    static const QRegularExpression emptyLast(QStringLiteral(",[ ]*(\\)|\r|$)"));
    QVERIFY2(!oneLine.contains(emptyLast), qPrintable(oneLine.right(80)));

    if (withinCodePage) {
        m_longestLine = std::max(m_longestLine, longestLine(code));
        m_mostContinuations = std::max(m_mostContinuations, mostContinuations(code));
    }
    if (withinCodePage && fitsLiteral(QString(settings.Text_MSGBOX).remove(u'\r').remove(u'\n'))) {
        // The statement as it was written on one line: the code of a short prompt, with the
        // prompt's converted text in its place (that code is continued too when the other texts
        // are long).
        BoxSettings shortPrompt = settings;
        shortPrompt.Text_MSGBOX = marker;
        const QString separator = lineBreakSeparator(settings.Combo_Enter);
        const QString expected = joined(*generateCode(shortPrompt).code)
                                     .replace(marker, convertLineBreaks(settings.Text_MSGBOX, separator));
        QCOMPARE(oneLine, expected);
    }
    QCOMPARE(regenerated(code), code);
}

void TestEditorLines::cleanupTestCase()
{
    qInfo("Worst case with texts of the code page: longest line %lld of %lld characters, %d of %d "
          "continuations",
        qlonglong(m_longestLine), qlonglong(LineContinuation::maxLineLength), m_mostContinuations,
        LineContinuation::maxContinuations);
}

// However a text got its line breaks, the code never holds one inside a literal: each physical
// line closes every literal it opens.
void TestEditorLines::noLineBreakInsideALiteral_data()
{
    QTest::addColumn<BoxSettings>("settings");
    const QString breaks[] = {QStringLiteral("Zeile A\r\nZeile B"), QStringLiteral("Zeile A\nZeile B"),
        QStringLiteral("Zeile A\rZeile B")};
    const char *breakNames[] = {"CR LF", "LF", "CR"};
    using Field = QString BoxSettings::*;
    const std::pair<const char *, Field> fields[] = {{"title", &BoxSettings::Text_Titel},
        {"help file", &BoxSettings::txt_Helpfile}, {"compared value", &BoxSettings::Text_Bedinung},
        {"default text", &BoxSettings::Text_Vorgabe}, {"help context", &BoxSettings::txt_Context},
        {"x position", &BoxSettings::txt_XPos}, {"y position", &BoxSettings::txt_YPos}};
    for (int tab = 0; tab < 2; ++tab) {
        for (int ifThen = 0; ifThen < 2; ++ifThen) {
            for (const auto &[name, field] : fields) {
                for (std::size_t b = 0; b < std::size(breaks); ++b) {
                    BoxSettings s = tab == 0 ? msgBoxBase() : inputBoxBase();
                    s.Check_Help = 1;
                    s.txt_Helpfile = QStringLiteral("hilfe.chm");
                    s.txt_Context = QStringLiteral("7");
                    s.txt_XPos = QStringLiteral("100");
                    s.Check_IfThen = ifThen;
                    s.Option_InputBoxBedingung = 0;
                    s.Option_Norm = 6;
                    s.*field = breaks[b];
                    QTest::addRow("%s, %s, %s, %s", tab == 0 ? "MsgBox" : "InputBox", ifThen ? "If" : "plain",
                        name, breakNames[b])
                        << s;
                }
            }
        }
    }
}

void TestEditorLines::noLineBreakInsideALiteral()
{
    QFETCH(BoxSettings, settings);
    const QString code = *generateCode(settings).code;
    for (const QString &line : code.split(QStringLiteral("\r\n"))) {
        QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'), qPrintable(code));
        QVERIFY2(line.count(u'"') % 2 == 0, qPrintable(code));
    }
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
    // The title box holds no such title: reading it back says so.
    QVERIFY2(
        regenerated(code).contains(QStringLiteral("länger als 255 Zeichen")), qPrintable(regenerated(code)));
}

// Texts outside the code page can still make a statement too long for the editor; the fault names
// the limit. These forms broke without a word before the one-line boxes had their limits.
void TestEditorLines::tooLongSaysSo_data()
{
    QTest::addColumn<BoxSettings>("settings");
    QTest::addColumn<QString>("fault");
    const QString longLine = QStringLiteral("der VB-Editor nimmt höchstens 1023 Zeichen je Zeile an");
    BoxSettings arrows = msgBoxBase();
    arrows.Text_Titel = repeated(vb("→"), 1700);
    QTest::addRow("1700 arrows in the title") << arrows << longLine;
    BoxSettings both = msgBoxBase();
    both.Text_MSGBOX = repeated(vb("→"), 1024);
    both.Text_Titel = repeated(vb("→"), 700);
    QTest::addRow("1024 arrows in the prompt, 700 in the title") << both << longLine;
    BoxSettings full = msgBoxBase();
    full.Text_MSGBOX = repeated(vb("→"), 1024);
    full.Text_Titel = repeated(vb("→"), BoxTexts::titleLimit);
    full.Check_Help = 1;
    full.txt_Helpfile = repeated(vb("→"), BoxTexts::helpFileLimit);
    full.txt_Context = QStringLiteral("1");
    full.Check_IfThen = 1;
    full.Option_InputBoxBedingung = 0;
    full.Option_Norm = 6;
    full.Text_Bedinung = repeated(vb("→"), BoxTexts::comparedValueLimit);
    QTest::addRow("every box full of arrows") << full << longLine;
    BoxSettings fits = full;
    fits.Text_Bedinung = QStringLiteral("Ja");
    QTest::addRow("one box less fits") << fits << QString();
}

void TestEditorLines::tooLongSaysSo()
{
    QFETCH(BoxSettings, settings);
    QFETCH(QString, fault);
    const QString code = *generateCode(settings).code;
    const QString found = CodeFaults::lengthFault(code);
    QCOMPARE(found.isEmpty(), fault.isEmpty());
    QVERIFY2(found.contains(fault), qPrintable(found));
    QCOMPARE(longestLine(code) > LineContinuation::maxLineLength, !fault.isEmpty());
}

QTEST_GUILESS_MAIN(TestEditorLines)
#include "tst_editorlines.moc"
