#include "GenFixtures.h"
#include "ReaderFixtures.h"
#include "gen/CodeReader.h"
#include "gen/Generator.h"
#include "gen/Windows1252.h"

#include <QSet>
#include <QTest>

// Control characters in the texts of the form: the code writes each as a piece of its own, Chr(n)
// joined with & (a tab vbTab), never raw inside a literal, where the editor would break the line
// or the clipboard end the text; and reading that code back gives the texts back.
class TestTextPieces : public QObject {
    Q_OBJECT
private slots:
    void writtenAsPieces_data();
    void writtenAsPieces();
    void readCodeIsWrittenWithPieces();
    void codePageHoldsExactlyItsBytes();
};

void TestTextPieces::writtenAsPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expression");
    const QChar nul(0);
    QTest::addRow("NUL") << QStringLiteral("a") + nul + QStringLiteral("b") << vb(R"("a" & Chr(0) & "b")");
    QTest::addRow("BEL") << QStringLiteral("a\ab") << vb(R"("a" & Chr(7) & "b")");
    QTest::addRow("tab") << QStringLiteral("Name:\tWert") << vb(R"("Name:" & vbTab & "Wert")");
    QTest::addRow("DEL at the start") << QStringLiteral("\x7F"
                                                        "a")
                                      << vb(R"(Chr(127) & "a")");
    QTest::addRow("unassigned 0x81 at the end") << QStringLiteral("a\u0081") << vb(R"("a" & Chr(129))");
    QTest::addRow("ESC beside an arrow") << vb("\x1B→") << vb(R"(Chr(27) & ChrW(&H2192))");
    QTest::addRow("two in a row") << QStringLiteral("\x01\x1F") << vb(R"(Chr(1) & Chr(31))");
    QTest::addRow("euro and umlaut stay in the literal") << vb("ä€\t") << vb(R"("ä€" & vbTab)");
}

void TestTextPieces::writtenAsPieces()
{
    QFETCH(QString, text);
    QFETCH(QString, expression);
    BoxSettings s = msgBoxBase();
    s.Text_Titel = text;
    s.Text_MSGBOX = QStringLiteral("x\r\n") + text;
    const QString code = *generateCode(s).code;
    QCOMPARE(code,
        QStringLiteral("MsgBox \"x\" & vbCrLf & ") + expression + QStringLiteral(", vbOKOnly, ")
            + expression);

    const auto read = readCode(code);
    if (const auto *error = std::get_if<ReadError>(&read))
        QFAIL(qPrintable(error->text()));
    BoxSettings form;
    std::get<StatementRead>(read).settings.applyTo(form);
    QCOMPARE(form.Text_Titel, text);
    QCOMPARE(form.Text_MSGBOX, s.Text_MSGBOX);
    QCOMPARE(regenerated(code), code);
}

// Code read back with control characters is written with pieces, whatever the reader was given.
void TestTextPieces::readCodeIsWrittenWithPieces()
{
    const QString code = vb(R"(MsgBox "a" & Chr(0) & "b" & Chr(7) & "c", , "T")");
    const QString written = regenerated(code);
    QVERIFY2(written.startsWith(vb(R"(MsgBox "a" & Chr(0) & "b" & Chr(7) & "c")")), qPrintable(written));
    for (const QChar c : written)
        QVERIFY2(c.unicode() >= 0x20 || c == u'\r' || c == u'\n', qPrintable(written));
}

// Which characters stay in a literal is decided by the code page's own table of 256 bytes, for
// every UTF-16 unit: the quick answers for whole ranges must agree with it.
void TestTextPieces::codePageHoldsExactlyItsBytes()
{
    QSet<char16_t> ofBytes;
    for (int byte = 0; byte < 256; ++byte)
        ofBytes.insert(Windows1252::charOf(uchar(byte)).unicode());
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t c = char16_t(unit);
        if (Windows1252::holds(QChar(c)) != ofBytes.contains(c))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(unit, 4, 16, QLatin1Char('0'))));
    }
}

QTEST_GUILESS_MAIN(TestTextPieces)
#include "tst_textpieces.moc"
