/*
 * Table-driven checks of the SettingConversions parsers and of holdToLimit. Each `_data` slot
 * fills rows of input text, whether a value is expected and what that value is. The matching slot
 * fetches one row, calls the conversion, and first compares `has_value()` with `ok`. It compares
 * the value only when one is expected, so the value column of a failing row is never looked at.
 * The limit rows check where text is cut so that no line break or surrogate pair is split.
 */
#include "store/SettingConversions.h"

#include <QTest>

using namespace SettingConversions;

class TestSettingConversions : public QObject {
    Q_OBJECT
private slots:
    void index_data();
    void index();
    void wholeNumber_data();
    void wholeNumber();
    void boolean_data();
    void boolean();
    void holdsToLimit_data();
    void holdsToLimit();
};

// An index accepts an optional sign, leading zeros, and surrounding blanks or tabs, within the
// qint16 range from -32768 to 32767. Line breaks around the digits, decimal separators, hex
// notation and digits outside ASCII are all refused.
void TestSettingConversions::index_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addRow("zero") << "0" << true << 0;
    QTest::addRow("768") << "768" << true << 768;
    QTest::addRow("negative") << "-1" << true << -1;
    QTest::addRow("plus sign") << "+5" << true << 5;
    QTest::addRow("blanks around") << "  16 " << true << 16;
    QTest::addRow("tab around") << "\t3\t" << true << 3;
    QTest::addRow("leading zeros") << "007" << true << 7;
    QTest::addRow("largest") << "32767" << true << 32767;
    QTest::addRow("smallest") << "-32768" << true << -32768;
    // 32768 is one past the qint16 maximum, so the row expects no value at all rather than a
    // wrapped -32768.
    QTest::addRow("overflow") << "32768" << false << 0;
    QTest::addRow("underflow") << "-32769" << false << 0;
    QTest::addRow("huge") << "99999999999999999999" << false << 0;
    QTest::addRow("empty") << "" << false << 0;
    QTest::addRow("blanks only") << "   " << false << 0;
    QTest::addRow("sign only") << "-" << false << 0;
    QTest::addRow("letters") << "x" << false << 0;
    QTest::addRow("trailing letter") << "5a" << false << 0;
    QTest::addRow("blank inside") << "1 2" << false << 0;
    QTest::addRow("fraction") << "1.5" << false << 0;
    QTest::addRow("German fraction") << "1,5" << false << 0;
    QTest::addRow("hex") << "&H10" << false << 0;
    QTest::addRow("line break around") << "\r\n3" << false << 0;
    QTest::addRow("arabic digits") << QString::fromUtf16(u"\u0663") << false << 0;
}

void TestSettingConversions::index()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // The optional is dereferenced only after `ok` says it holds a value, because reading an empty
    // optional is undefined behaviour.
    const std::optional<qint16> result = toIndex(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(int(*result), value);
}

// Whole numbers use the full 32-bit int range; the 70000 row shows they reach past what toIndex
// accepts.
void TestSettingConversions::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addRow("check value") << "1" << true << 1;
    QTest::addRow("beyond 16 bits") << "70000" << true << 70000;
    QTest::addRow("largest") << "2147483647" << true << 2147483647;
    // The literal 2147483648 does not fit in an int, so the smallest value is written as a long
    // long and narrowed to int.
    QTest::addRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::addRow("overflow") << "2147483648" << false << 0;
    QTest::addRow("word") << "ja" << false << 0;
}

void TestSettingConversions::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::optional<int> result = toWholeNumber(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, value);
}

// Booleans accept True and False in any case, with surrounding blanks, and any whole number, where
// only zero is false. Other words, German words and partial or overlong matches are refused.
void TestSettingConversions::boolean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("value");
    QTest::addRow("True") << "True" << true << true;
    QTest::addRow("False") << "False" << true << false;
    QTest::addRow("lower case") << "true" << true << true;
    QTest::addRow("upper case") << "FALSE" << true << false;
    QTest::addRow("blanks around") << " True " << true << true;
    QTest::addRow("one") << "1" << true << true;
    QTest::addRow("zero") << "0" << true << false;
    QTest::addRow("minus one") << "-1" << true << true;
    QTest::addRow("other number") << "2" << true << true;
    QTest::addRow("maybe") << "maybe" << false << false;
    QTest::addRow("German") << "Wahr" << false << false;
    QTest::addRow("yes") << "yes" << false << false;
    QTest::addRow("empty") << "" << false << false;
    QTest::addRow("prefix") << "Tru" << false << false;
    QTest::addRow("longer") << "Truely" << false << false;
}

void TestSettingConversions::boolean()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(bool, value);
    const std::optional<bool> result = toBool(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, value);
}

// The limit counts UTF-16 units. With 1023 units of 'a' followed by "\r\n", the CR would be unit
// 1024 but its LF would be unit 1025, so the pair is dropped whole. A lone CR is kept, and a
// surrogate pair that would straddle the limit is dropped as well. In the last row, 300 lines of 4
// units make 1200 units, and exactly 256 whole lines fill the 1024 units.
void TestSettingConversions::holdsToLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    const QString a1023(1023, u'a');
    QTest::addRow("short") << QStringLiteral("Hallo") << 1024 << QStringLiteral("Hallo");
    QTest::addRow("exactly full") << QString(1024, u'a') << 1024 << QString(1024, u'a');
    QTest::addRow("one over") << QString(1025, u'a') << 1024 << QString(1024, u'a');
    QTest::addRow("line break counts two")
        << QString(1022, u'a') + "\r\nb" << 1024 << QString(1022, u'a') + "\r\n";
    QTest::addRow("pair not cut") << a1023 + "\r\nb" << 1024 << a1023;
    QTest::addRow("lone CR at the end") << a1023 + "\rb" << 1024 << a1023 + "\r";
    QTest::addRow("surrogate pair not cut") << a1023 + QString::fromUtf16(u"\U0001F600") << 1024 << a1023;
    QTest::addRow("many lines") << QString("ab\r\n").repeated(300) << 1024 << QString("ab\r\n").repeated(256);
}

void TestSettingConversions::holdsToLimit()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QCOMPARE(holdToLimit(text, limit), expected);
}

QTEST_GUILESS_MAIN(TestSettingConversions)
#include "tst_settingconversions.moc"
