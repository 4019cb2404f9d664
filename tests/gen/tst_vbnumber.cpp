/*
 * Checks VbNumber::parse against a table of literals. Each row gives the expected kind and, for
 * Whole, the value. Rows of kind TooBig or NotWhole expect the value 0. The kind is carried and
 * compared as int.
 */
#include "gen/VbNumber.h"

#include <QTest>

// Whole-number literals as VB types them: a hexadecimal or octal number of 16 bits is an Integer
// and may come out negative, a suffix fixes the type, and what the type cannot hold is too big.
class TestVbNumber : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestVbNumber::parse_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("value");
    const auto row = [](const char *literal, VbNumber::Kind kind, qint64 value) {
        QTest::newRow(literal) << QString::fromLatin1(literal) << int(kind) << value;
    };
    row("12", VbNumber::Whole, 12);
    row("0000000000000000000012", VbNumber::Whole, 12);
    row("2147483647", VbNumber::Whole, 2147483647);
    // This is one past the largest 32-bit value, so a plain decimal literal without suffix holds
    // at most that.
    row("2147483648", VbNumber::TooBig, 0);
    row("99999999999999999999999", VbNumber::TooBig, 0);
    row("32767%", VbNumber::Whole, 32767);
    row("32768%", VbNumber::TooBig, 0);
    row("4096&", VbNumber::Whole, 4096);
    row("&H4000", VbNumber::Whole, 16384);
    row("&h7fff", VbNumber::Whole, 32767);
    // Without suffix a 16-bit hex literal is an Integer, so 0x8000 wraps to 0x8000 - 0x10000 =
    // -32768.
    row("&H8000", VbNumber::Whole, -32768);
    row("&HFFFF", VbNumber::Whole, -1);
    // The & suffix makes the literal a Long, so the same digits stay positive.
    row("&H8000&", VbNumber::Whole, 32768);
    row("&HFFFF%", VbNumber::Whole, -1);
    row("&H10000%", VbNumber::TooBig, 0);
    // More than 16 bits without a suffix is held in 32 bits, hence the positive 65536.
    row("&H10000", VbNumber::Whole, 65536);
    row("&H7FFFFFFF", VbNumber::Whole, 2147483647);
    row("&HFFFFFFFF", VbNumber::Whole, -1);
    row("&H100000000", VbNumber::TooBig, 0);
    row("&O17", VbNumber::Whole, 15);
    row("1.5", VbNumber::NotWhole, 0);
    row("1E3", VbNumber::NotWhole, 0);
    row("16#", VbNumber::NotWhole, 0);
    row("16!", VbNumber::NotWhole, 0);
}

void TestVbNumber::parse()
{
    QFETCH(QString, literal);
    QFETCH(int, kind);
    QFETCH(qint64, value);
    const VbNumber number = VbNumber::parse(literal);
    QCOMPARE(int(number.kind), kind);
    QCOMPARE(number.value, value);
}

QTEST_GUILESS_MAIN(TestVbNumber)
#include "tst_vbnumber.moc"
