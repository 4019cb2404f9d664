// The window comes back where the user left it: its place, size and maximised state are kept under
// "Fenster" at every close, whether or not the settings are remembered, and put back at the next
// start where they fit the screens there are then; else the window stands as at a first start.
// "Rücksetzen" puts that first place back.

#include "ResetAnswer.h"
#include "WindowFixture.h"
#include "ui/window/WindowMemory.h"

#include <QScreen>

using Placement = WindowMemory::Placement;
// Registering both types lets them serve as QTest data columns, since QFETCH can only hand out
// registered metatypes.
Q_DECLARE_METATYPE(Placement)
Q_DECLARE_METATYPE(std::optional<Placement>)

class TestWindowMemory : public QObject {
    Q_OBJECT
private slots:
    void readsItsText_data();
    void readsItsText();
    void fitsTheScreens_data();
    void fitsTheScreens();
    void comesBackWhereItWasLeft();
    void comesBackMaximised();
    void placeOffEveryScreenFallsBack_data();
    void placeOffEveryScreenFallsBack();
    void resetPutsTheFirstPlaceBack();
};

namespace {

// The window as a first start places it on this screen.
QRect firstPlace()
{
    // A fresh fixture whose store has no place yet. An empty rect comes back when the window is
    // never exposed, and placeOffEveryScreenFallsBack rejects that through isValid.
    WindowFixture f;
    f.window->show();
    if (!QTest::qWaitForWindowExposed(f.window.get()))
        return {};
    return f.window->geometry();
}

QString stored(const WindowFixture &f)
{
    return f.store.read(SettingKey::Fenster);
}

} // namespace

void TestWindowMemory::readsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Placement>>("placement");
    // The text is x, y, width, height and a state flag, separated by spaces; readsItsText also
    // turns each accepted placement back into text, so only strings written exactly this way may
    // parse.
    QTest::addRow("normal") << "120 80 640 560 0" << std::optional(Placement{{120, 80}, {640, 560}, false});
    QTest::addRow("maximised, left of the first screen")
        << "-1900 0 800 600 1" << std::optional(Placement{{-1900, 0}, {800, 600}, true});
    QTest::addRow("empty") << "" << std::optional<Placement>();
    QTest::addRow("four numbers") << "1 2 3 4" << std::optional<Placement>();
    QTest::addRow("a word") << "1 2 3 4 ja" << std::optional<Placement>();
    // A zero width is refused even though the line otherwise has five numbers.
    QTest::addRow("no width") << "1 2 0 4 0" << std::optional<Placement>();
    QTest::addRow("state neither 0 nor 1") << "1 2 3 4 2" << std::optional<Placement>();
    QTest::addRow("commas") << "1,2,3,4,0" << std::optional<Placement>();
}

void TestWindowMemory::readsItsText()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Placement>, placement);
    QCOMPARE(WindowMemory::parse(text), placement);
    // The round trip is only checked where parsing succeeds, since rejected texts have no
    // placement to write back.
    if (placement)
        QCOMPARE(WindowMemory::text(*placement), text);
}

void TestWindowMemory::fitsTheScreens_data()
{
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<bool>("fits");
    QTest::addRow("inside the first screen") << Placement{{100, 100}, {600, 500}, false} << true;
    QTest::addRow("on the second screen") << Placement{{2000, 100}, {600, 500}, false} << true;
    // With frame margins of 2, 24, 2, 2, x = 1316 still fits and x = 1317 does not, which pins the
    // edge to the frame rather than the client area.
    QTest::addRow("its frame at the first screen's right edge")
        << Placement{{1316, 100}, {600, 500}, false} << true;
    QTest::addRow("a pixel beyond the right edge") << Placement{{1317, 100}, {600, 500}, false} << false;
    // Overlapping two screens is refused: the frame has to lie within one screen, not within their
    // union.
    QTest::addRow("across both screens") << Placement{{1600, 100}, {600, 500}, false} << false;
    QTest::addRow("title bar above the screen") << Placement{{100, -5}, {600, 500}, false} << false;
    QTest::addRow("where a third screen was") << Placement{{4000, 100}, {600, 500}, false} << false;
    QTest::addRow("taller than every screen") << Placement{{0, 0}, {600, 1200}, false} << false;
    // Width 300 is below the minimum size of 498 by 200 passed to fits.
    QTest::addRow("smaller than the window may be") << Placement{{100, 100}, {300, 500}, false} << false;
}

void TestWindowMemory::fitsTheScreens()
{
    QFETCH(Placement, placement);
    QFETCH(bool, fits);
    // Two screens side by side, the second starting at x = 1920 and shorter than the first. The
    // margins are the frame's left, top, right and bottom, and the last argument is the smallest
    // allowed window size.
    const QList<QRect> screens{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(WindowMemory::fits(placement, QMargins(2, 24, 2, 2), screens, QSize(498, 200)), fits);
}

void TestWindowMemory::comesBackWhereItWasLeft()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect first = f.window->geometry();
    // Moving by (37, 21) and growing by (90, 60) makes both place and size differ from the first
    // start, so neither could match by chance.
    const QRect left(first.topLeft() + QPoint(37, 21), first.size() + QSize(90, 60));
    f.window->setGeometry(left);
    QTRY_COMPARE(f.window->geometry(), left);
    QVERIFY(!f.window->menuChecked(MenuItem::Menü_Setup)); // the settings are not remembered
    f.restart();
    // The place is stored even though the settings are not remembered.
    QVERIFY(!stored(f).isEmpty());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_COMPARE(f.window->geometry(), left);
    QVERIFY(!f.window->isMaximized());
}

void TestWindowMemory::comesBackMaximised()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The normal geometry is shifted from the first place, so restoring after showNormal proves
    // the stored normal geometry was used and not the default.
    const QRect normal = f.window->geometry().translated(15, 10);
    f.window->setGeometry(normal);
    QTRY_COMPARE(f.window->geometry(), normal);
    f.window->showMaximized();
    QTRY_VERIFY(f.window->isMaximized());
    // A maximised size different from the normal one shows the stored text must carry the normal
    // geometry next to the flag.
    QTRY_VERIFY(f.window->size() != normal.size());
    f.restart();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_VERIFY(f.window->isMaximized());
    // Taken out of the maximised state, it stands where it stood before.
    f.window->showNormal();
    QTRY_COMPARE(f.window->geometry(), normal);
}

void TestWindowMemory::placeOffEveryScreenFallsBack_data()
{
    QTest::addColumn<QString>("text");
    // Three ways a stored text can be unusable: it lies off the screens, it is too large, or it
    // cannot be parsed.
    QTest::addRow("off every screen") << "5000 5000 600 560 0";
    QTest::addRow("larger than the screen") << "0 0 6000 4000 0";
    QTest::addRow("not a place") << "links oben";
}

void TestWindowMemory::placeOffEveryScreenFallsBack()
{
    QFETCH(QString, text);
    const QRect first = firstPlace();
    QVERIFY(first.isValid());
    WindowFixture f;
    f.window->close(); // which keeps its own place
    // This write must come after the close, otherwise the close would overwrite it with the
    // window's own place.
    QVERIFY(f.store.write(SettingKey::Fenster, text));
    f.restart();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_COMPARE(f.window->geometry(), first);
    // Besides matching the first place, the whole frame, title bar included, must lie in the
    // screen's available area.
    QVERIFY(f.window->screen()->availableGeometry().contains(f.window->frameGeometry()));
}

void TestWindowMemory::resetPutsTheFirstPlaceBack()
{
    const QRect first = firstPlace();
    WindowFixture f;
    f.window->close();
    // A maximised placement, so the reset is seen to undo the maximised state as well as the
    // geometry.
    QVERIFY(f.store.write(SettingKey::Fenster, WindowMemory::text(Placement{{40, 30}, {700, 600}, true})));
    f.restart();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_VERIFY(f.window->isMaximized());
    // The reset question is answered with its "&Zurücksetzen" button, which leads to the first
    // place being restored.
    resetAnswering(f, QStringLiteral("&Zurücksetzen"));
    QTRY_VERIFY(!f.window->isMaximized());
    QTRY_COMPARE(f.window->geometry(), first);
}

QTEST_MAIN(TestWindowMemory)
#include "tst_windowmemory.moc"
