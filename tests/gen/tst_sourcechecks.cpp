/*
 * Table-driven tests for VbSourceChecks. nameProblem must return an empty string for an acceptable
 * variable name and otherwise the exact German message. hasLoneQuote must tell whether a text
 * holds a quote that is not doubled. Each _data slot fills rows that QtTest feeds one at a time to
 * the slot of the same name.
 */
#include "gen/VbSourceChecks.h"

#include <QTest>

// The checks behind the warnings at the boxes: names that VB does not take for a variable, and
// quotes that end a literal too early.
class TestSourceChecks : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void quotes_data();
    void quotes();
};

void TestSourceChecks::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    // The problem is converted from UTF-8, so expected messages with umlauts and typographic
    // quotes compare equal to what nameProblem builds.
    const auto row = [](const char *rowName, const QString &name, const char *problem) {
        QTest::newRow(rowName) << name << QString::fromUtf8(problem);
    };
    row("plain", QStringLiteral("Ergebnis"), "");
    row("one letter", QStringLiteral("X"), "");
    row("umlauts, digits, underscore", QString::fromUtf8("Ärger_2ß"), "");
    // Blanks around a name are ignored; the case-insensitive keyword row shows that the message
    // then quotes the trimmed name.
    row("blanks around", QStringLiteral("  Antwort "), "");
    // A name of blanks only is not reported.
    row("empty becomes X", QStringLiteral("   "), "");
    row("keyword Dim", QStringLiteral("Dim"), "Kein gültiger Variablenname: Dim ist ein Schlüsselwort");
    row("keyword in any case", QStringLiteral(" iF"),
        "Kein gültiger Variablenname: iF ist ein Schlüsselwort");
    row("type name", QStringLiteral("String"), "Kein gültiger Variablenname: String ist ein Schlüsselwort");
    row("keyword with more is fine", QStringLiteral("Dimension"), "");
    row("starts with a digit", QStringLiteral("2x"),
        "Kein gültiger Variablenname: er muss mit einem Buchstaben beginnen");
    row("starts with underscore", QStringLiteral("_x"),
        "Kein gültiger Variablenname: er muss mit einem Buchstaben beginnen");
    row("type suffix", QStringLiteral("Ergebnis%"),
        "Kein gültiger Variablenname: „%“ ist nicht erlaubt, nur Buchstaben, Ziffern und _");
    row("letter outside the code page", QString::fromUtf8("aΩ"),
        "Kein gültiger Variablenname: „Ω“ ist nicht erlaubt, nur Buchstaben, Ziffern und _");
    // 255 characters is the longest name accepted; one more gives the length message.
    row("255 characters", QString(255, u'a'), "");
    row("256 characters", QString(256, u'a'), "Kein gültiger Variablenname: mehr als 255 Zeichen");
}

void TestSourceChecks::names()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);
    QCOMPARE(VbSourceChecks::nameProblem(name), problem);
}

void TestSourceChecks::quotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lone");
    QTest::newRow("none") << QStringLiteral("Hallo") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("doubled") << QStringLiteral("Sag \"\"Ja\"\"") << false;
    // Four quotes form two doubled pairs, whereas three leave one unpaired, as the last row
    // expects.
    QTest::newRow("two doubled in a row") << QStringLiteral("\"\"\"\"") << false;
    QTest::newRow("lone in the middle") << QStringLiteral("Sag \"Ja") << true;
    QTest::newRow("lone at the end") << QStringLiteral("a\"") << true;
    QTest::newRow("three in a row") << QStringLiteral("\"\"\"") << true;
}

void TestSourceChecks::quotes()
{
    QFETCH(QString, text);
    QFETCH(bool, lone);
    QCOMPARE(VbSourceChecks::hasLoneQuote(text), lone);
}

QTEST_GUILESS_MAIN(TestSourceChecks)
#include "tst_sourcechecks.moc"
