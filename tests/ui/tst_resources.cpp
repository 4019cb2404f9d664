#include "ui/widgets/ResourcePictures.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStringDecoder>
#include <QTest>

#ifndef Q_OS_WIN
#include <QPainter>
#include <QSvgRenderer>
#endif

// The pictures, glyphs and the reference text are compiled into the ui library; these tests
// link it the way the program does and read them back.
class TestResources : public QObject {
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void referenceTextIsClean();
    void referenceTextGivesTheValues_data();
    void referenceTextGivesTheValues();

private:
    static QString referenceText();
    static int differingPixels(const QImage &a, const QImage &b);
};

void TestResources::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("ownSize"); // the size the SVG gives itself
    QTest::addRow("window icon") << ":/pictures/parlanto.svg" << QSize(32, 32) << true;
    QTest::addRow("window icon 16") << ":/pictures/parlanto.svg" << QSize(16, 16) << false;
    QTest::addRow("window icon 48") << ":/pictures/parlanto.svg" << QSize(48, 48) << false;
    QTest::addRow("banner Image1") << ":/pictures/banner.svg" << QSize(264, 54) << true;
    QTest::addRow("banner of the info window") << ":/pictures/banner.svg" << QSize(208, 38) << false;
    QTest::addRow("Logo") << ":/pictures/logo.svg" << QSize(74, 30) << true;
    QTest::addRow("position Image2") << ":/pictures/position.svg" << QSize(200, 87) << true;
    for (const char *glyph : {"test", "copy", "close", "delete", "help"})
        QTest::addRow("glyph %s", glyph)
            << QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(glyph)) << QSize(16, 16) << true;
}

void TestResources::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
#ifndef Q_OS_WIN
    QFETCH(bool, ownSize);
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    if (ownSize)
        QCOMPARE(renderer.defaultSize(), size);

    // Through the image plugin, as QPixmap and QIcon load it.
    const QImage loaded(path);
    QCOMPARE(loaded.size(), renderer.defaultSize());
    QVERIFY(!QIcon(path).pixmap(size).isNull());

    // To the pixel as the SVG draws at every ratio: the plain one, which the build drew ahead, and
    // the others, which the program draws from the SVG through the image plugin.
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        const QSize pixels = size * ratio;
        QImage expected(pixels, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        painter.end();
        const QImage drawn = drawnPicture(path, size, ratio);
        QCOMPARE(drawn.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(drawn.size() == pixels && differingPixels(drawn, expected) == 0,
            qPrintable(QStringLiteral("ratio %1: %2 pixels differ")
                           .arg(ratio)
                           .arg(differingPixels(drawn, expected))));
        if (ratio == 1.0)
            QVERIFY(isDrawnAhead(path, size, ratio));
    }
#endif

    // Drawn as the window draws it, at every pixel ratio of a common display (Windows draws it from
    // PNG files of 1x, 1.5x and 2x, scaled in between), it covers a good part of its area: a
    // picture, not an empty frame.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const QImage drawn = drawnPicture(path, size, ratio);
        QCOMPARE(drawn.size(), size * ratio);
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        int covered = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                covered += qAlpha(drawn.pixel(x, y)) > 0;
        QVERIFY2(covered * 5 > drawn.width() * drawn.height(),
            qPrintable(QStringLiteral("ratio %1: %2 pixels").arg(ratio).arg(covered)));
    }
    QVERIFY(drawnPicture(path.chopped(4) + QLatin1String("-missing.svg"), size, 1).isNull());
}

int TestResources::differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    // The stored values themselves: pixel() would unpremultiply them and hide a difference.
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto *lineA = reinterpret_cast<const quint32 *>(first.constScanLine(y));
        const auto *lineB = reinterpret_cast<const quint32 *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            differing += lineA[x] != lineB[x];
    }
    return differing;
}

QString TestResources::referenceText()
{
    QFile file(QStringLiteral(":/text/definition.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    return utf8.hasError() ? QString() : text;
}

void TestResources::referenceTextIsClean()
{
    const QString text = referenceText();
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QVERIFY(!text.contains(QLatin1Char('\t')));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QVERIFY(text.contains(QStringLiteral("für"))); // the umlauts came through as UTF-8

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].size() <= 70, qPrintable(QStringLiteral("line %1").arg(i + 1)));
        QVERIFY2(lines[i] == lines[i].trimmed() || lines[i].startsWith(QLatin1String("    ")),
            qPrintable(QStringLiteral("blanks around line %1").arg(i + 1)));
    }

    // Two sections, MsgBox first, each with its parts.
    const qsizetype msgBox = lines.indexOf(QStringLiteral("MsgBox-Funktion"));
    const qsizetype inputBox = lines.indexOf(QStringLiteral("InputBox-Funktion"));
    QCOMPARE(msgBox, 0);
    QVERIFY(inputBox > msgBox);
    for (const QString &heading :
        {QStringLiteral("Syntax"), QStringLiteral("Teile"), QStringLiteral("Bemerkungen")}) {
        const qsizetype first = lines.indexOf(heading);
        QVERIFY2(first > msgBox && first < inputBox, qPrintable(heading));
        QVERIFY2(lines.indexOf(heading, inputBox) > inputBox, qPrintable(heading));
    }
}

void TestResources::referenceTextGivesTheValues_data()
{
    QTest::addColumn<QString>("line");
    const char *const entries[] = {"vbOKOnly = 0", "vbOKCancel = 1", "vbAbortRetryIgnore = 2",
        "vbYesNoCancel = 3", "vbYesNo = 4", "vbRetryCancel = 5", "vbCritical = 16", "vbQuestion = 32",
        "vbExclamation = 48", "vbInformation = 64", "vbDefaultButton1 = 0", "vbDefaultButton2 = 256",
        "vbDefaultButton3 = 512", "vbDefaultButton4 = 768", "vbMsgBoxHelpButton = 16384",
        "vbMsgBoxRight = 524288", "vbMsgBoxRtlReading = 1048576", "vbOK = 1", "vbCancel = 2", "vbAbort = 3",
        "vbRetry = 4", "vbIgnore = 5", "vbYes = 6", "vbNo = 7"};
    for (const char *entry : entries)
        QTest::addRow("%s", entry) << QString::fromLatin1(entry);
}

void TestResources::referenceTextGivesTheValues()
{
    QFETCH(QString, line);
    const QStringList lines = referenceText().split(QLatin1Char('\n'));
    QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
        [&line](const QString &l) { return l.startsWith(line + QLatin1Char(':')); }));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
