// The main window by keyboard: the focus stands in the title box when the window opens, Enter and
// the keypad's Enter press the focused pack button as Space does, and a held Enter presses it once.

#include "WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>

// Checks the main window's keyboard handling by building a fresh WindowFixture in each test,
// setting up tabs and check boxes before the window is shown, and then waiting for it to become
// active. The focus test reads QApplication::focusWidget() and types into it. The Enter tests
// watch a button's clicked signal with a QSignalSpy while key presses reach it. Data rows cover a
// first start and remembered settings, each pack button with Enter and keypad Enter, and Space as
// the reference key.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void focusStartsInTheTitle_data();
    void focusStartsInTheTitle();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void heldEnterPressesOnce();
};

namespace {

// Focus and key events go to the active window, so each test waits for activation before it reads
// or uses the focus.
void showActive(WindowFixture &f)
{
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
}

} // namespace

void TestKeyboard::focusStartsInTheTitle_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addRow("first start") << false;
    QTest::addRow("remembered settings") << true;
}

void TestKeyboard::focusStartsInTheTitle()
{
    QFETCH(bool, remembered);
    WindowFixture f;
    if (remembered) {
        // The setup action and the restart give a new window that starts from the stored settings.
        f.action("Menü_Setup")->trigger();
        f.restart();
    }
    showActive(f);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // An editable combo box's focus may sit in its inner line edit, so either one is accepted; on
    // failure the message names the focused widget's class.
    QVERIFY2(focus == f.titleBox() || focus == f.titleBox()->lineEdit(), focus->metaObject()->className());
    // Typing works at once.
    QTest::keyClick(focus, Qt::Key_End);
    QTest::keyClicks(focus, QStringLiteral("!"));
    QCOMPARE(f.titleBox()->currentText(), QStringLiteral("Hallo Welt!"));
    // The generated code line already carries the new title, with no further step.
    QCOMPARE(f.result(0), QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt!\""));
}

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QKeyCombination>("keys");
    const QKeyCombination enter(Qt::Key_Return);
    const QKeyCombination keypadEnter(Qt::KeypadModifier, Qt::Key_Enter);
    const QKeyCombination space(Qt::Key_Space);
    // Each button sits on a tab, and that tab is made current so the button is shown and can take
    // the focus.
    const std::pair<const char *, int> buttons[]
        = {{"cmd_Test", 0}, {"cmd_Copy", 0}, {"cmd_HelpFile", 0}, {"cmd_Löschen", 4}, {"cmd_Ende", 0}};
    for (const auto &[name, tab] : buttons) {
        QTest::addRow("%s, Enter", name) << QString::fromUtf8(name) << tab << enter;
        QTest::addRow("%s, keypad Enter", name) << QString::fromUtf8(name) << tab << keypadEnter;
    }
    QTest::addRow("cmd_Copy, Space") << "cmd_Copy" << 0 << space;
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, tab);
    QFETCH(QKeyCombination, keys);
    WindowFixture f;
    f.checkBox("Check_Help")->click(); // shows cmd_HelpFile
    f.tabs()->setCurrentIndex(tab);
    showActive(f);
    auto *pushButton = f.find<QPushButton>(button);
    pushButton->setFocus(Qt::TabFocusReason);
    QVERIFY(pushButton->hasFocus());
    QSignalSpy clicked(pushButton, &QPushButton::clicked);
    // The key goes to the focus widget, where a real key press would land.
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    QCOMPARE(clicked.count(), 1);
}

void TestKeyboard::heldEnterPressesOnce()
{
    WindowFixture f;
    f.tabs()->setCurrentIndex(4);
    showActive(f);
    auto *clear = f.find<QPushButton>(QStringLiteral("cmd_Löschen"));
    clear->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(clear, &QPushButton::clicked);
    // Only the first press is a fresh one; the two auto-repeats and the single release must not
    // add clicks.
    for (const bool repeated : {false, true, true}) {
        // The "\r" text is the text a real Return key gives.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(clear, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(clear, &release);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
