// The main window fits its form in both styles it meets, Fusion (Linux) and the Windows style, and
// at the scales of high-resolution screens: no scroll bar where the screen has room, every caption
// whole, nothing overlapping. Qt takes its style and scale at the start of a process, so each row
// runs the layout test's checks in a process of its own, on a 3840 x 2160 screen.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestLayoutStyles : public QObject {
    Q_OBJECT
private slots:
    void styleAndScale_data();
    void styleAndScale();
};

void TestLayoutStyles::styleAndScale_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("scale");
    for (const char *style : {"Fusion", "Windows"}) {
        for (const char *scale : {"1", "1.25", "1.5", "2"})
            QTest::addRow("%s at %s", style, scale)
                << QString::fromLatin1(style) << QString::fromLatin1(scale);
    }
}

void TestLayoutStyles::styleAndScale()
{
    QFETCH(QString, style);
    QFETCH(QString, scale);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_STYLE_OVERRIDE"), style);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("96"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
        QStringLiteral("offscreen:configfile=" PARLANTO_SOURCE_DIR "/tests/ui/uhd.json"));
    QProcess layout;
    layout.setProcessEnvironment(environment);
    layout.setProcessChannelMode(QProcess::MergedChannels);
    layout.start(QStringLiteral(PARLANTO_LAYOUT_TEST),
        {QStringLiteral("formShownWhole"), QStringLiteral("captionsFit"), QStringLiteral("nothingOverlaps"),
            QStringLiteral("rowsStayTogether")});
    QVERIFY2(layout.waitForFinished(90000), "the layout test did not end");
    const QByteArray output = layout.readAll();
    QVERIFY2(layout.exitStatus() == QProcess::NormalExit && layout.exitCode() == 0, output.constData());
    // The style asked for is the one the window was drawn in.
    QVERIFY2(output.contains("style " + style.toLower().toLatin1()), output.constData());
}

QTEST_GUILESS_MAIN(TestLayoutStyles)
#include "tst_layoutstyles.moc"
