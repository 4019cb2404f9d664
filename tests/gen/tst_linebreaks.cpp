/*
 * Tests the two line-break helpers that `generateCode` relies on. `lineBreakSeparator` turns the
 * index of the Enter combo box into a Visual Basic concatenation piece. `convertLineBreaks`
 * replaces each CR, together with the one character after it, by a given separator. The
 * `conversion` rows use "|" as the separator so the expected strings stay short.
 * `longPromptOfLineBreaks` feeds a very long prompt through both helpers together and checks that
 * the count comes out exact.
 */
#include "gen/Generator.h"
#include "gen/VbText.h"

#include <QTest>

// The prompt's line breaks become Visual Basic concatenations: each CR takes the character after it.
class TestLineBreaks : public QObject {
    Q_OBJECT
private slots:
    void separatorByListIndex_data();
    void separatorByListIndex();
    void conversion_data();
    void conversion();
    void longPromptOfLineBreaks();
};

void TestLineBreaks::separatorByListIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("separator");
    QTest::addRow("0 mit vbCr") << 0 << QStringLiteral("\" & vbCr & \"");
    QTest::addRow("1 mit vbCrLf") << 1 << QStringLiteral("\" & vbCrLf & \"");
    QTest::addRow("2 mit Chr(13)") << 2 << QStringLiteral("\" & Chr(13) & \"");
    // Indices outside 0 to 2 fall back to the `Chr(13)` piece, the same as index 2. This covers -1
    // for no selection and 3 for one past the list.
    QTest::addRow("-1 no line selected") << -1 << QStringLiteral("\" & Chr(13) & \"");
    QTest::addRow("3 beyond the list") << 3 << QStringLiteral("\" & Chr(13) & \"");
}

void TestLineBreaks::separatorByListIndex()
{
    QFETCH(int, index);
    QFETCH(QString, separator);
    QCOMPARE(lineBreakSeparator(index), separator);
}

void TestLineBreaks::conversion_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("converted");
    // A short separator keeps the rows readable; the real ones are checked above and in the code.
    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("no line break") << QStringLiteral("Hallo Welt") << QStringLiteral("Hallo Welt");
    QTest::addRow("one CR LF") << QStringLiteral("Zeile 1\r\nZeile 2") << QStringLiteral("Zeile 1|Zeile 2");
    QTest::addRow("three CR LF") << QStringLiteral("a\r\nb\r\nc\r\nd") << QStringLiteral("a|b|c|d");
    // Two pairs in a row leave nothing between the two separators, so no empty literal is added at
    // this level.
    QTest::addRow("two in a row") << QStringLiteral("a\r\n\r\nb") << QStringLiteral("a||b");
    QTest::addRow("starts with CR LF") << QStringLiteral("\r\nHallo") << QStringLiteral("|Hallo");
    QTest::addRow("ends with CR LF") << QStringLiteral("Hallo\r\n") << QStringLiteral("Hallo|");
    QTest::addRow("only CR LF") << QStringLiteral("\r\n") << QStringLiteral("|");
    QTest::addRow("lone CR") << QStringLiteral("\r") << QStringLiteral("|");
    QTest::addRow("trailing lone CR") << QStringLiteral("Hallo\r") << QStringLiteral("Hallo|");
    QTest::addRow("CR LF then trailing lone CR") << QStringLiteral("a\r\nb\r") << QStringLiteral("a|b|");
    QTest::addRow("CR takes the letter after it")
        << QStringLiteral("Zeile\rXweiter") << QStringLiteral("Zeile|weiter");
    // The first CR takes the second CR as its following character, so the LF that comes next
    // survives as a raw character. For example "a\r\r\nb" gives a, separator, LF, b.
    QTest::addRow("CR takes a following CR") << QStringLiteral("a\r\r\nb") << QStringLiteral("a|\nb");
    // An LF with no CR before it is not treated as a break and passes through unchanged.
    QTest::addRow("LF alone untouched") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
    // The LF is kept, then the CR takes the "b". Nothing is left to follow the separator.
    QTest::addRow("LF CR") << QStringLiteral("a\n\rb") << QStringLiteral("a\n|");
    QTest::addRow("quotes stay") << QStringLiteral("Er sagt \"\"Hallo\"\"\r\nja")
                                 << QStringLiteral("Er sagt \"\"Hallo\"\"|ja");
}

void TestLineBreaks::conversion()
{
    QFETCH(QString, prompt);
    QFETCH(QString, converted);
    QCOMPARE(convertLineBreaks(prompt, QStringLiteral("|")), converted);
}

// Prompts restored from the store are not held to the box's limit of 1024 characters, and every
// line break must still become exactly one separator.
void TestLineBreaks::longPromptOfLineBreaks()
{
    // 50000 CR LF pairs make 100000 characters, far above the box's limit.
    const QString prompt = QStringLiteral("\r\n").repeated(50000);
    const QString separator = lineBreakSeparator(1);
    const QString converted = convertLineBreaks(prompt, separator);
    // Index 1 gives the piece `" & vbCrLf & "` of 14 characters, so 50000 pairs must give 700000
    // characters. A dropped or doubled pair shows up here as a wrong count before the full
    // comparison.
    QCOMPARE(converted.size(), 50000 * separator.size());
    QCOMPARE(converted, separator.repeated(50000));
}

QTEST_GUILESS_MAIN(TestLineBreaks)
#include "tst_linebreaks.moc"
