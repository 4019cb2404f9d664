// Where the main window stands: centred on the free area of its screen by its frame, and on a
// screen too small for it (1280 x 1024 at twice the size, as registered) never above or left of
// that area, so that its title bar stays in reach.

#include "WindowFixture.h"
#include "ui/widgets/FramePlacement.h"

#include <QScreen>

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void centredFrame_data();
    void centredFrame();
    void windowOnASmallScreen();
};

void TestSmallScreen::centredFrame_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");

    QTest::addRow("large screen: centred") << QRect(0, 0, 1920, 1080) << QSize(500, 547) << QPoint(710, 266);
    QTest::addRow("taller than the screen: at its top")
        << QRect(0, 0, 640, 512) << QSize(500, 537) << QPoint(70, 0);
    QTest::addRow("wider and taller: at its top left corner")
        << QRect(0, 0, 400, 300) << QSize(500, 537) << QPoint(0, 0);
    QTest::addRow("second screen, below a panel")
        << QRect(1920, 30, 1280, 994) << QSize(500, 547) << QPoint(2310, 253);
    QTest::addRow("too small below a panel: at the panel")
        << QRect(0, 30, 640, 482) << QSize(500, 537) << QPoint(70, 30);
}

void TestSmallScreen::centredFrame()
{
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(FramePlacement::centred(frame, area), topLeft);
}

void TestSmallScreen::windowOnASmallScreen()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect area = f.window->screen()->availableGeometry();
    QCOMPARE(area.size(), QSize(640, 512)); // the screen this test is registered with
    const QRect frame = f.window->frameGeometry();
    QVERIFY(frame.height() > area.height());
    QVERIFY(frame != f.window->geometry()); // the window has a frame here
    QCOMPARE(frame.top(), area.top());
    QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(QString::number(frame.left())));
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
