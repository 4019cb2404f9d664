// Where the main window stands: centred on the free area of its screen by its frame, never above
// or left of that area, so that its title bar stays in reach. On a screen too small for it (as
// registered: 1280 x 1024 at twice the size, 1366 x 768 at 1.5 times) the window fits the free
// area, and every push button can be brought into sight and clicked, the bottom row without
// scrolling.

#include "WindowFixture.h"
#include "ui/widgets/FramePlacement.h"
#include "ui/window/WindowFit.h"

#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void centredFrame_data();
    void centredFrame();
    void fittedSize_data();
    void fittedSize();
    void windowOnASmallScreen();
    void everyButtonInReach();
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

void TestSmallScreen::fittedSize_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addRow("room to spare: the base size") << QRect(0, 0, 1920, 1040) << QSize(498, 530);
    QTest::addRow("exactly room for it") << QRect(0, 0, 502, 556) << QSize(498, 530);
    QTest::addRow("too short: as tall as fits, a scroll bar wider")
        << QRect(0, 30, 910, 482) << QSize(514, 456);
    QTest::addRow("too short and narrow: bounded both ways") << QRect(0, 0, 500, 400) << QSize(496, 374);
}

void TestSmallScreen::fittedSize()
{
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QCOMPARE(WindowFit::fitted(QSize(498, 530), QMargins(2, 24, 2, 2), area, 16), size);
}

void TestSmallScreen::windowOnASmallScreen()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect area = f.window->screen()->availableGeometry();
    QVERIFY2(area.height() < 560, "the screen this test is registered with is smaller than the window");
    QVERIFY(f.window->frameGeometry() != f.window->geometry()); // the window has a frame here
    QTRY_VERIFY2(area.contains(f.window->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(f.window->frameGeometry().x())
                       .arg(f.window->frameGeometry().y())
                       .arg(f.window->frameGeometry().width())
                       .arg(f.window->frameGeometry().height())));
    QCOMPARE(f.window->frameGeometry().top(), area.top());
    const QRect frame = f.window->frameGeometry();
    QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(QString::number(frame.left())));
}

void TestSmallScreen::everyButtonInReach()
{
    WindowFixture f;
    f.checkBox("Check_Help")->click(); // shows cmd_HelpFile
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect area = f.window->screen()->availableGeometry();
    QTRY_VERIFY(area.contains(f.window->frameGeometry()));
    auto *form = f.find<QScrollArea>("formArea");

    // The bottom row is in sight as the window opens; the others once scrolled to.
    const std::pair<const char *, int> buttons[]
        = {{"cmd_Test", -1}, {"cmd_Copy", -1}, {"cmd_HelpFile", 0}, {"cmd_Löschen", 4}, {"cmd_Ende", -1}};
    QCOMPARE(int(std::size(buttons)), int(f.window->findChildren<QPushButton *>().size()));
    for (const auto &[name, tab] : buttons) {
        auto *button = f.find<QPushButton>(QString::fromUtf8(name));
        if (tab >= 0) {
            f.tabs()->setCurrentIndex(tab);
            form->ensureWidgetVisible(button);
        }
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(area.contains(onScreen), name);
        const QPoint centre = f.window->mapFromGlobal(onScreen.center());
        QVERIFY2(f.window->rect().contains(centre), name);
        QWidget *hit = f.window->childAt(centre);
        QVERIFY2(hit == button || button->isAncestorOf(hit), name);
        // A real click at that place of the window.
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 2000);
    }
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
