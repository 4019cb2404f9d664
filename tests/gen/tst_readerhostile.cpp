/*
 * Feeds readCode inputs of about a megabyte each, built from noise, random VB tokens, huge
 * literals and deep nesting, and checks that it returns a ReadError for every one. refused_data
 * builds one row per input. Qt Test then runs refused once per row. The random rows use fixed
 * seeds, so every run reads the same text. The check asks only for an error with a non-empty
 * message and an offset inside the text, not for a particular message or place.
 */
#include "gen/CodeReader.h"

#include <QRandomGenerator>
#include <QTest>

// Whatever lands in the text box, the reader ends with an error and neither crashes nor hangs:
// megabytes of noise, parentheses nested a million deep, a million & signs. How fast it is, the
// benchmark measures; here only that each input is refused.
class TestReaderHostile : public QObject {
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
};

namespace {

// 1 << 20 = 1048576, the target length of most rows, counted in bytes for randomBytes and in
// characters elsewhere.
constexpr int megabyte = 1 << 20;

// Fills a megabyte with generator output and decodes it as UTF-8. Invalid sequences become
// replacement characters, so the resulting string's length depends on the seed.
QString randomBytes(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(megabyte, Qt::Uninitialized);
    // 1048576 / 4 = 262144 words of 32 bits, which fill the buffer exactly because a megabyte is a
    // multiple of four.
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / int(sizeof(quint32)));
    return QString::fromUtf8(bytes);
}

// Pieces of VB code strung together at random: every token is valid, the whole is not.
QString randomTokens(quint32 seed)
{
    // The pieces include a lone quote, a comment mark, a line continuation and an unmatched
    // parenthesis, so almost every random sequence breaks somewhere.
    static const char *const pieces[]
        = {"MsgBox ", "InputBox", "\"a\"", "\"", "(", ")", " & ", ", ", " _\r\n", "\r\n", "vbCrLf", " + ",
            "vbYesNo", "If ", " Then", " = ", "Chr(13)", ":=", "'", "12", "&H4000"};
    QRandomGenerator random(seed);
    QString text;
    // Stops at the first length of at least a megabyte, so the text can overshoot by up to one
    // piece.
    while (text.size() < megabyte)
        text += QLatin1String(pieces[random.bounded(int(std::size(pieces)))]);
    return text;
}

} // namespace

void TestReaderHostile::refused_data()
{
    QTest::addColumn<QString>("code");
    const int million = 1000 * 1000;
    // 500000 opening and 500000 closing parentheses give one million characters nested 500000
    // deep.
    const QString half(million / 2, u'(');
    const QString halfClose(million / 2, u')');

    QTest::newRow("a megabyte of random bytes") << randomBytes(11);
    QTest::newRow("a megabyte of random bytes after MsgBox") << QStringLiteral("MsgBox ") + randomBytes(12);
    QTest::newRow("a megabyte of random tokens") << randomTokens(13);
    QTest::newRow("a megabyte of random tokens after MsgBox") << QStringLiteral("MsgBox ") + randomTokens(14);
    // 524288 CRLF pairs, a megabyte of line ends, then a stray x for the reader to reach.
    QTest::newRow("a megabyte of blank lines") << QStringLiteral("\r\n").repeated(megabyte / 2) + u'x';
    QTest::newRow("a megabyte long literal") << QStringLiteral("MsgBox \"%1\"").arg(QString(megabyte, u'a'));
    QTest::newRow("a megabyte long literal not closed")
        << QStringLiteral("MsgBox \"") + QString(megabyte, u'a');
    QTest::newRow("a megabyte long name") << QStringLiteral("MsgBox ") + QString(megabyte, u'v');
    QTest::newRow("a megabyte long number") << QStringLiteral("MsgBox \"a\", ") + QString(megabyte, u'1');
    QTest::newRow("parentheses nested a million deep") << half + halfClose;
    QTest::newRow("parentheses nested around the prompt")
        << QStringLiteral("MsgBox ") + half + QStringLiteral("\"a\"") + halfClose;
    QTest::newRow("parentheses nested around the arguments")
        << QStringLiteral("MsgBox") + half + QStringLiteral("\"a\"") + halfClose;
    QTest::newRow("parentheses nested in the If form") << QStringLiteral("If MsgBox") + half
            + QStringLiteral("\"a\"") + halfClose + QStringLiteral(" = vbYes Then");
    QTest::newRow("a million open parentheses") << QStringLiteral("MsgBox ") + QString(million, u'(');
    QTest::newRow("a million closing parentheses") << QStringLiteral("MsgBox ") + QString(million, u')');
    // 250000 copies of Chr( followed by 250000 closing parentheses.
    QTest::newRow("Chr nested a million deep") << QStringLiteral("MsgBox ")
            + QStringLiteral("Chr(").repeated(million / 4) + QString(million / 4, u')');
    QTest::newRow("a million &") << QString(million, u'&');
    QTest::newRow("a million & after the prompt") << QStringLiteral("MsgBox \"a\" ") + QString(million, u'&');
    // 200000 repetitions of the six-character & "" joiner, about 1.2 million characters.
    QTest::newRow("a million & joining empty texts")
        << QStringLiteral("MsgBox \"\"") + QStringLiteral(" & \"\"").repeated(million / 5);
    QTest::newRow("a million & joining line breaks")
        << QStringLiteral("MsgBox \"\"") + QStringLiteral("&vbCr").repeated(million / 5);
    QTest::newRow("a million + in the flags")
        << QStringLiteral("MsgBox \"a\", 0") + QStringLiteral("+0").repeated(million / 2);
    QTest::newRow("a million commas") << QStringLiteral("MsgBox \"a\"") + QString(million, u',');
    // 100000 lines of ten characters each, every one ending in a continuation, so the statement
    // never ends.
    QTest::newRow("a million line continuations") << QStringLiteral("MsgBox _\r\n").repeated(million / 10);
    // 1000000 / 12 = 83333 repetitions of the twelve-character , Title:="t".
    QTest::newRow("a million named arguments")
        << QStringLiteral("MsgBox Prompt:=\"a\"") + QStringLiteral(", Title:=\"t\"").repeated(million / 12);
}

void TestReaderHostile::refused()
{
    QFETCH(QString, code);
    const auto read = readCode(code);
    QVERIFY(std::holds_alternative<ReadError>(read));
    const ReadError &error = std::get<ReadError>(read);
    QVERIFY(!error.message.isEmpty());
    // The upper bound is inclusive, so an error reported just past the last character still
    // passes.
    QVERIFY(error.offset >= 0 && error.offset <= code.size());
}

QTEST_GUILESS_MAIN(TestReaderHostile)
#include "tst_readerhostile.moc"
