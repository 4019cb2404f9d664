// The main window fits its form in both styles it meets, Fusion (Linux) and the Windows style, and
// at the scales of high-resolution screens: no scroll bar where the screen has room, every caption
// whole, nothing overlapping. Qt takes its style and scale at the start of a process, so each row
// runs the layout test's checks in a process of its own: offscreen on a 3840 x 2160 screen, and on
// Linux also on an X server of the row's own with a window manager, where Qt rounds the window's
// edges to the screen's pixels at a scale such as 1.5.

#include "XServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <memory>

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
    QTest::addColumn<bool>("x11");
    for (const char *style : {"Fusion", "Windows"}) {
        for (const char *scale : {"1", "1.25", "1.5", "2"})
            QTest::addRow("%s at %s", style, scale)
                << QString::fromLatin1(style) << QString::fromLatin1(scale) << false;
    }
#ifndef Q_OS_WIN
    for (const char *style : {"Fusion", "Windows"}) {
        for (const char *scale : {"1", "1.25", "1.5"})
            QTest::addRow("X11, %s at %s", style, scale)
                << QString::fromLatin1(style) << QString::fromLatin1(scale) << true;
    }
#endif
}

void TestLayoutStyles::styleAndScale()
{
    QFETCH(QString, style);
    QFETCH(QString, scale);
    QFETCH(bool, x11);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList checks{QStringLiteral("formShownWhole"), QStringLiteral("captionsFit")};
    std::unique_ptr<XServer> server;
    if (x11) {
        server = std::make_unique<XServer>(QStringLiteral("1920x1080x24"));
        QVERIFY2(!server->display().isEmpty(), "Xvfb did not start (tools/common.sh installs it)");
        QVERIFY2(server->startWindowManager(), "openbox did not come up");
        environment = server->environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // No session bus: an address where none listens keeps libdbus from starting one.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=") + environment.value(QStringLiteral("XDG_RUNTIME_DIR"))
                + QStringLiteral("/no-bus"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
            QStringLiteral("offscreen:configfile=" PARLANTO_SOURCE_DIR "/tests/ui/uhd.json"));
        checks << QStringLiteral("nothingOverlaps") << QStringLiteral("rowsStayTogether");
    }
    environment.insert(QStringLiteral("QT_STYLE_OVERRIDE"), style);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("96"));
    QProcess layout;
    layout.setProcessEnvironment(environment);
    layout.setProcessChannelMode(QProcess::MergedChannels);
    layout.start(QStringLiteral(PARLANTO_LAYOUT_TEST), checks);
    QVERIFY2(layout.waitForFinished(90000), "the layout test did not end");
    const QByteArray output = layout.readAll();
    QVERIFY2(layout.exitStatus() == QProcess::NormalExit && layout.exitCode() == 0, output.constData());
    // The style asked for is the one the window was drawn in.
    QVERIFY2(output.contains("style " + style.toLower().toLatin1()), output.constData());
}

QTEST_GUILESS_MAIN(TestLayoutStyles)
#include "tst_layoutstyles.moc"
