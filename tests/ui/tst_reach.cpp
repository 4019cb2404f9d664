// Every control within reach of every hand: access keys marked on the menus, the field labels and
// the first choice of the groups, none twice in one window; the Tab key in reading order, the info
// picture among its stops and opened by Space and Enter; and a screen reader's name for every
// control, taken from its label.

#include "ModalAnswer.h"
#include "WindowFixture.h"
#include "ui/about/AboutWindow.h"
#include "ui/dialogs/ReadCodeDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>
#include <map>

namespace {

// Every access key of one window: the marked letter of each button, buddied label, frame caption,
// tab and menu title, with the controls that carry it.
std::map<QString, QStringList> accessKeysOf(const QWidget *window)
{
    // Maps each access key in the form QKeySequence gives it, such as "Alt+E", to every owner that
    // carries it. std::map keeps the keys sorted, so the list of duplicates comes out in a fixed
    // order.
    std::map<QString, QStringList> keys;
    // QKeySequence::mnemonic yields Alt plus the letter after a single &, and an empty sequence
    // for text without one, so unmarked texts are never recorded.
    const auto note = [&keys](const QString &text, const QString &owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys[key.toString()] << owner;
    };
    // findChildren searches the whole subtree, which includes the children of dialogs parented to
    // this window. The window() check keeps those out, because their keys live in another window
    // and may repeat this window's keys.
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window)
            continue;
        // The else-if chain records each widget under the first kind it matches. A label without a
        // buddy is passed over, since its marked letter leads nowhere.
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            note(button->text(), w->objectName());
        else if (const auto *label = qobject_cast<const QLabel *>(w); label && label->buddy())
            note(label->text(), w->objectName());
        else if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            note(frame->title(), w->objectName());
        else if (const auto *bar = qobject_cast<const QTabBar *>(w)) {
            // Tabs have no object name of their own, so each one is recorded under its own text.
            for (int i = 0; i < bar->count(); ++i)
                note(bar->tabText(i), bar->tabText(i));
        } else if (const auto *menus = qobject_cast<const QMenuBar *>(w)) {
            // Menu titles are recorded with the & removed, so "&Extras" is recorded as "Extras",
            // the owner name that accessKeysMarked_data expects.
            for (const QAction *menu : menus->actions())
                note(menu->text(), QString(menu->text()).remove(QLatin1Char('&')));
        }
    }
    return keys;
}

// Only the items of one menu are collected, because a menu's access keys act only while that menu
// is open. Separators have empty text and give no key.
std::map<QString, QStringList> accessKeysOf(const QMenu *menu)
{
    std::map<QString, QStringList> keys;
    for (const QAction *item : menu->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (!key.isEmpty())
            keys[key.toString()] << item->text();
    }
    return keys;
}

// Reports each key that has more than one owner as one line, for example "Alt+X: Label1,
// Check_Title".
QStringList duplicates(const std::map<QString, QStringList> &keys)
{
    QStringList found;
    for (const auto &[key, owners] : keys) {
        if (owners.size() > 1)
            found << key + QStringLiteral(": ") + owners.join(QStringLiteral(", "));
    }
    return found;
}

// The window must be active before focus and the accessible interfaces settle. QTRY_VERIFY then
// polls until the combo box's text part has its name.
void showActive(WindowFixture &f)
{
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The parts of the combo boxes are named right after the window's first frame.
    QTRY_VERIFY(!f.find<QComboBox>("Text_Titel")->lineEdit()->accessibleName().isEmpty());
}

// The controls a screen reader stops at, by their accessible interfaces, below iface.
void collectControls(QAccessibleInterface *iface, QList<QAccessibleInterface *> &controls)
{
    // StaticText is collected so that labels count toward the total in everyControlNamed. That
    // test then leaves labels unchecked.
    static const QList<QAccessible::Role> roles{QAccessible::EditableText, QAccessible::ComboBox,
        QAccessible::RadioButton, QAccessible::CheckBox, QAccessible::Button, QAccessible::PageTab,
        QAccessible::List, QAccessible::StaticText};
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        // An invisible child is neither collected nor entered. Hidden tab pages are therefore left
        // out, which is why everyControlNamed makes each tab current in turn.
        if (!child || child->state().invisible)
            continue;
        if (roles.contains(child->role()))
            controls << child;
        // The walk also descends into controls that matched, so the parts of a combo box are
        // reached and checked as well.
        collectControls(child, controls);
    }
}

} // namespace

class TestReach : public QObject {
    Q_OBJECT
private slots:
    void accessKeysMarked_data();
    void accessKeysMarked();
    void noAccessKeyTwice();
    void markedLabelsHaveBuddies();
    void tabOrderReadsTheWindow();
    void infoPictureByKeyboard_data();
    void infoPictureByKeyboard();
    void namesFromLabels_data();
    void namesFromLabels();
    void everyControlNamed();
};

// Each row pairs an owner, which is an object name or a menu title without its &, with the key it
// must carry in the main window.
void TestReach::accessKeysMarked_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("key");
    const std::pair<const char *, const char *> marked[] = {{"Extras", "Alt+E"}, {"Code", "Alt+C"},
        {"Internet", "Alt+I"}, {"Label3(0)", "Alt+B"}, {"Label1", "Alt+X"}, {"Label3(1)", "Alt+U"},
        {"Option_MsgBox(0)", "Alt+A"}, {"Option_Button(0)", "Alt+O"}, {"Option_Standartfläche(0)", "Alt+1"},
        {"Option_Symbol(0)", "Alt+S"}, {"Option_Default(2)", "Alt+W"}, {"LabelHilfe(1)", "Alt+D"},
        {"LabelHilfe(0)", "Alt+N"}, {"Label7(0)", "Alt+P"}, {"Label7(1)", "Alt+Y"}, {"Label4(0)", "Alt+M"},
        {"Option_InputBoxBedingung(0)", "Alt+="}, {"Option_Norm(0)", "Alt+J"}, {"cmd_Löschen", "Alt+L"},
        {"cmd_Test", "Alt+T"}, {"cmd_Copy", "Alt+Z"}};
    for (const auto &[owner, key] : marked)
        QTest::addRow("%s", owner) << QString::fromUtf8(owner) << QString::fromUtf8(key);
}

void TestReach::accessKeysMarked()
{
    QFETCH(QString, owner);
    QFETCH(QString, key);
    WindowFixture f;
    const auto keys = accessKeysOf(f.window.get());
    const auto found = keys.find(key);
    // The key only has to exist and include this owner. Whether it is shared with another owner is
    // left to noAccessKeyTwice.
    QVERIFY2(found != keys.end() && found->second.contains(owner), qPrintable(key));
}

void TestReach::noAccessKeyTwice()
{
    WindowFixture f;
    QStringList problems = duplicates(accessKeysOf(f.window.get()));
    // Requires at least 20 distinct keys, so a walk that found almost nothing cannot pass just
    // because it found no duplicates.
    QVERIFY(accessKeysOf(f.window.get()).size() >= 20);
    for (const QMenu *menu : f.window->menuBar()->findChildren<QMenu *>()) {
        int items = 0;
        for (const QAction *item : menu->actions())
            items += item->isSeparator() ? 0 : 1;
        // The map holds one entry per distinct key. Its size equals the count of non-separator
        // items only if every item is marked and no two items share a key. For example, 5 items
        // with two sharing "Alt+S" give 4.
        QCOMPARE(int(accessKeysOf(menu).size()), items); // every item has a key of its own
        problems << duplicates(accessKeysOf(menu));
    }
    // The dialog is built but never shown. Its keys are collected from the dialog itself, apart
    // from those of the main window.
    ReadCodeDialog dialog(f.window.get());
    const auto dialogKeys = accessKeysOf(&dialog);
    // count on a std::map returns 0 or 1, so this checks that both keys are present.
    QVERIFY(dialogKeys.count(QStringLiteral("Alt+B")) && dialogKeys.count(QStringLiteral("Alt+A")));
    problems << duplicates(dialogKeys);
    AboutWindow about;
    problems << duplicates(accessKeysOf(&about));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestReach::markedLabelsHaveBuddies()
{
    // A label without a buddy would show its & instead of underlining the letter.
    WindowFixture f;
    for (const QLabel *label : f.window->findChildren<QLabel *>()) {
        if (!QKeySequence::mnemonic(label->text()).isEmpty())
            QVERIFY2(label->buddy(), qPrintable(label->objectName()));
    }
}

void TestReach::tabOrderReadsTheWindow()
{
    WindowFixture f;
    // Checking Check_Help shows the help fields, so they become stops in the Tab chain that the
    // order below expects.
    f.checkBox("Check_Help")->click();
    showActive(f);
    QWidget *start = QApplication::focusWidget();
    QVERIFY(start);
    QStringList visited;
    QWidget *focus = start;
    for (int step = 0; step < 80; ++step) {
        // The tab bar has no fixed object name and is recorded as "tabs".
        visited << (qobject_cast<QTabBar *>(focus) ? QStringLiteral("tabs") : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (focus == start)
            break;
    }
    QVERIFY2(focus == start, qPrintable(visited.join(QLatin1Char(' '))));
    const QStringList order{"Text_Titel", "Check_Title", "Text_MSGBOX", "Combo_Enter", "tabs",
        "Option_Button(0)", "Check_RightToLeft", "Check_vbMsgBoxRight", "Check_Help", "txt_Helpfile",
        "txt_Context", "cmd_HelpFile", "Option_Symbol(0)", "Option_Standartfläche(0)", "txt_Ergebnis(0)",
        "Logo", "cmd_Test", "cmd_Copy", "cmd_Ende"};
    // Each name must appear after the one before it. indexOf returns -1 for a missing name, and -1
    // is never greater than last, so a missing control fails here too.
    int last = -1;
    for (const QString &name : order) {
        const int at = int(visited.indexOf(name));
        QVERIFY2(at > last, qPrintable(name + QStringLiteral(" in ") + visited.join(QLatin1Char(' '))));
        last = at;
    }
    // "Codeausgabe" at the top comes last before the title again, not between the buttons.
    QVERIFY2(visited.last().startsWith(QStringLiteral("Option_MsgBox")),
        qPrintable(visited.join(QLatin1Char(' '))));
}

void TestReach::infoPictureByKeyboard_data()
{
    QTest::addColumn<int>("key");
    // The key is stored as an int and cast back to Qt::Key when pressed.
    QTest::addRow("Space") << int(Qt::Key_Space);
    QTest::addRow("Enter") << int(Qt::Key_Return);
}

void TestReach::infoPictureByKeyboard()
{
    QFETCH(int, key);
    WindowFixture f;
    showActive(f);
    auto *logo = f.find<QWidget>("Logo");
    QWidget *test = f.find<QWidget>("cmd_Test");
    // One Backtab from cmd_Test must land on Logo, which checks that the picture sits directly
    // before that button in the Tab chain.
    test->setFocus(Qt::TabFocusReason);
    QTest::keyClick(test, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), logo);
    bool opened = false;
    // The key press in the second callable should open an AboutWindow. The first callable receives
    // it, records that it opened and accepts it so the test can go on. opened stays false if no
    // about window appears.
    answerModal<AboutWindow>(
        [&opened](AboutWindow *about) {
            opened = true;
            about->accept();
        },
        [logo, key] { QTest::keyClick(logo, Qt::Key(key)); });
    QVERIFY(opened);
}

void TestReach::namesFromLabels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    // The tab column names the page that is made current before the window is shown, so the
    // control sits on a visible page.
    QTest::addRow("title box") << "Text_Titel" << 0 << "Überschrift / Titel";
    QTest::addRow("line break choice") << "Combo_Enter" << 0 << "Zeilenumbruch ersetzen";
    QTest::addRow("prompt") << "Text_MSGBOX" << 0 << "Text";
    QTest::addRow("help file") << "txt_Helpfile" << 0 << "Hilfedatei";
    QTest::addRow("context") << "txt_Context" << 0 << "Context (ID)";
    QTest::addRow("x position") << "txt_XPos" << 1 << "X Pos";
    QTest::addRow("y position") << "txt_YPos" << 1 << "Y Pos";
    QTest::addRow("first button set") << "Option_Button(0)" << 0 << "Ok";
    QTest::addRow("notes") << "Liste_Lager" << 4 << "meine Codes";
    QTest::addRow("clear") << "cmd_Löschen" << 4 << "Liste löschen";
}

void TestReach::namesFromLabels()
{
    QFETCH(QString, control);
    QFETCH(int, tab);
    QFETCH(QString, name);
    WindowFixture f;
    f.checkBox("Check_Help")->click();
    f.tabs()->setCurrentIndex(tab);
    showActive(f);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.find<QWidget>(control));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Only the title combo box is checked in depth: its role, its starting value, and two children
    // that share its name and report consistent indexes.
    if (control == QLatin1String("Text_Titel")) {
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Hallo Welt"));
        QCOMPARE(iface->childCount(), 2); // the list and the text part, both named after the title
        for (int i = 0; i < iface->childCount(); ++i) {
            QVERIFY(iface->child(i));
            QCOMPARE(iface->child(i)->text(QAccessible::Name), name);
            QCOMPARE(iface->indexOfChild(iface->child(i)), i);
        }
    }
}

void TestReach::everyControlNamed()
{
    // Walks the window as a screen reader does, on every tab: each control it stops at has a name.
    WindowFixture f;
    f.checkBox("Check_Help")->click();
    f.checkBox("Check_IfThen")->click();
    showActive(f);
    QStringList unnamed;
    int controls = 0;
    // collectControls skips invisible subtrees, so each tab page is walked while it is current.
    for (int tab = 0; tab < f.tabs()->count(); ++tab) {
        f.tabs()->setCurrentIndex(tab);
        QList<QAccessibleInterface *> found;
        collectControls(QAccessible::queryAccessibleInterface(f.window.get()), found);
        for (QAccessibleInterface *iface : found) {
            ++controls;
            if (iface->role() == QAccessible::StaticText)
                continue; // labels speak their text
            if (iface->text(QAccessible::Name).trimmed().isEmpty()) {
                // An interface need not wrap a QObject. In that case the report shows "?" and an
                // empty class name.
                const QObject *object = iface->object();
                unnamed << QStringLiteral("%1 (%2)").arg(object ? object->objectName() : QStringLiteral("?"),
                    object ? QString::fromLatin1(object->metaObject()->className()) : QString());
            }
        }
    }
    // Requires more than 60 controls, so a walk that reached almost nothing cannot pass with no
    // unnamed controls.
    QVERIFY(controls > 60);
    // Controls outside the tab pages are found once per tab, so repeated reports of the same
    // control are dropped.
    unnamed.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestReach)
#include "tst_reach.moc"
