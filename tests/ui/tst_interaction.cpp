// The interaction rules of the main window: which input regenerates the code and which setting
// it saves at once, the enabling and colour rules, the digit filter, the blank removal of the
// variable name, the code form pair and the limit of the prompt box.

#include "ResetAnswer.h"
#include "ui/widgets/Palette.h"
#include "ui/window/ButtonSetPreview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <functional>

using WindowStep = std::function<void(WindowFixture &)>;

// Q_DECLARE_METATYPE lets a std::function step be a table column, so addColumn and QFETCH can
// carry it.
Q_DECLARE_METATYPE(WindowStep)
using InsertStep = std::function<bool(QLineEdit *, const QString &)>; // false: not on this platform
// An InsertStep returns false when its way of inserting does not exist on this platform, and the
// test then skips that row.
Q_DECLARE_METATYPE(InsertStep)

class TestInteraction : public QObject {
    Q_OBJECT
private slots:
    void eventTable_data();
    void eventTable();
    void conditionControlsFollowIfThen();
    void ownComparisonValue();
    void defaultKindEnablesTextVorgabe_data();
    void defaultKindEnablesTextVorgabe();
    void titleSwitch();
    void helpFieldsShowAndHide();
    void digitFilter_data();
    void digitFilter();
    void digitFilterPastesDigits();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void previewRow_data();
    void previewRow();
    void previewFollowsTheChoices();
    void focusGoesToTheListAfterClearing();
    void digitFilterHoldsForInsertedText_data();
    void digitFilterHoldsForInsertedText();
    void digitBoxesHoldLeadingMinus_data();
    void digitBoxesHoldLeadingMinus();
    void blankRemoval_data();
    void blankRemoval();
    void codeFormPair_data();
    void codeFormPair();
    void promptLimit_data();
    void promptLimit();
    void iconPictures();
    void buttonSetPreview();
    void titleList_data();
    void titleList();
    void checkValues();
    void selectOptionRejectsUnknownMembers();
};

namespace {

// Rows with this key check no setting at all.
constexpr int noKey = -1;
// This marker is written under the row's key before the action. If the action does not save that
// key, the marker is still what is read back.
const QString unsaved = QStringLiteral("unsaved");

// These helpers capture the name and text pointers and look the widget up when the step runs. The
// arguments are string literals here.
WindowStep clickButton(const char *name)
{
    return [name](WindowFixture &f) { f.find<QAbstractButton>(QString::fromUtf8(name))->click(); };
}
WindowStep typeInto(const char *name, const char *text)
{
    return [name, text](WindowFixture &f) {
        QTest::keyClicks(f.find<QWidget>(QString::fromUtf8(name)), QString::fromUtf8(text));
    };
}
WindowStep trigger(const char *name)
{
    return [name](WindowFixture &f) { f.action(QString::fromUtf8(name))->trigger(); };
}
// The prepare step for rows that need no setup.
const WindowStep nothing = [](WindowFixture &) {};
// The condition controls are disabled until Check_IfThen is on, so rows that act on them turn it
// on first.
const WindowStep ifThenOn = [](WindowFixture &f) { f.checkBox("Check_IfThen")->click(); };

} // namespace

void TestInteraction::eventTable_data()
{
    // Each row gives a setup step, the action, whether the action must rewrite the result boxes,
    // the setting key to watch, and the value that key must hold afterwards.
    QTest::addColumn<WindowStep>("prepare");
    QTest::addColumn<WindowStep>("act");
    QTest::addColumn<bool>("regenerates");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("saved");

    // A row without a key passes noKey and an empty saved value, so only the rewrite and the
    // absence of dialogs are checked.
    const auto row = [](const char *name, WindowStep prepare, WindowStep act, bool regenerates,
                         int key = noKey, const char *saved = "") {
        QTest::addRow("%s", name) << prepare << act << regenerates << key << QString::fromUtf8(saved);
    };
    // Typing the title rewrites the code but is checked against no key.
    row("Text_Titel typed", nothing, typeInto("Text_Titel", "x"), true);
    row(
        "Text_Titel chosen from its list",
        [](WindowFixture &f) { f.window->addTitleListItem(QStringLiteral("Aus der Liste")); },
        [](WindowFixture &f) { f.titleBox()->setCurrentIndex(0); }, true);
    // A saved value of "unsaved" means the action must leave that setting alone: the marker
    // written before it is what is read back.
    row("Check_Title", nothing, clickButton("Check_Title"), true, int(SettingKey::NoTitle), "unsaved");
    row("Text_MSGBOX typed", nothing, typeInto("Text_MSGBOX", "!"), true, int(SettingKey::BoxText),
        "unsaved");
    row(
        "Combo_Enter chosen", nothing,
        [](WindowFixture &f) { f.find<QComboBox>("Combo_Enter")->setCurrentIndex(2); }, true,
        int(SettingKey::Combo_Enter), "unsaved");
    // The option and the menu item both write MsgBox_Codelaenge, and both rewrite the code.
    row("Option_MsgBox(1)", nothing, clickButton("Option_MsgBox(1)"), true,
        int(SettingKey::MsgBox_Codelaenge), "1");
    row(
        "SSTab to InputBox", nothing, [](WindowFixture &f) { f.tabs()->setCurrentIndex(1); }, true);
    row("Option_Button(3)", nothing, clickButton("Option_Button(3)"), true, int(SettingKey::Button), "3");
    row("Option_Symbol(48)", nothing, clickButton("Option_Symbol(48)"), true, int(SettingKey::Symbol), "48");
    row("Option_Standartfläche(512)", nothing, clickButton("Option_Standartfläche(512)"), true,
        int(SettingKey::Default), "512");
    row("Check_RightToLeft", nothing, clickButton("Check_RightToLeft"), true,
        int(SettingKey::Check_RightToLeft), "1");
    row("Check_vbMsgBoxRight", nothing, clickButton("Check_vbMsgBoxRight"), true,
        int(SettingKey::Check_vbMsgBoxRight), "1");
    row("Check_Help", nothing, clickButton("Check_Help"), true, int(SettingKey::HelpButton), "1");
    row("txt_Helpfile typed", clickButton("Check_Help"), typeInto("txt_Helpfile", "h"), true,
        int(SettingKey::txt_Helpfile), "unsaved");
    row("txt_Context typed", clickButton("Check_Help"), typeInto("txt_Context", "5"), true,
        int(SettingKey::txt_Context), "unsaved");
    row("Option_Default(5)", nothing, clickButton("Option_Default(5)"), true, int(SettingKey::Option_Default),
        "5");
    row("Text_Vorgabe typed", nothing, typeInto("Text_Vorgabe", "v"), true, int(SettingKey::Text_Vorgabe),
        "unsaved");
    row("txt_XPos typed", nothing, typeInto("txt_XPos", "1"), true, int(SettingKey::XPos), "unsaved");
    row("txt_YPos typed", nothing, typeInto("txt_YPos", "2"), true, int(SettingKey::YPos), "unsaved");
    // The condition controls save some values at once but never rewrite the result boxes.
    row("Check_IfThen", nothing, clickButton("Check_IfThen"), false, int(SettingKey::Check_IfThen),
        "unsaved");
    row("txt_Dim typed", ifThenOn, typeInto("txt_Dim", "a"), false, int(SettingKey::txt_Dim), "unsaved");
    row("Check_Komplett", ifThenOn, clickButton("Check_Komplett"), false, int(SettingKey::Check_Komplett),
        "1");
    row("Option_InputBoxBedingung(2)", ifThenOn, clickButton("Option_InputBoxBedingung(2)"), false,
        int(SettingKey::Option_InputBoxBedingung), "2");
    row("Option_Norm(6)", ifThenOn, clickButton("Option_Norm(6)"), false, int(SettingKey::Option_Norm), "6");
    row("Option_Norm(7)", ifThenOn, clickButton("Option_Norm(7)"), false, int(SettingKey::Option_Norm), "7");
    row(
        "Text_Bedinung typed",
        [](WindowFixture &f) {
            f.checkBox("Check_IfThen")->click();
            f.option("Option_Norm(6)")->click();
        },
        typeInto("Text_Bedinung", "b"), false, int(SettingKey::Text_Bedinung), "unsaved");
    // The saved value is the box's state after one click from the fixture's start.
    row("Check_VBCodeListe", nothing, clickButton("Check_VBCodeListe"), false,
        int(SettingKey::Check_VBCodeListe), "0");
    row("Check_Memory", nothing, clickButton("Check_Memory"), false, int(SettingKey::Check_Memory), "0");
    // The notes list, Text1 and the clear button touch neither the code nor any watched setting.
    row("Liste_Lager typed", nothing, typeInto("Liste_Lager", "note"), false);
    row("Text1 typed", nothing, typeInto("Text1", "edit"), false);
    row("cmd_Löschen", nothing, clickButton("cmd_Löschen"), false);
    // Menu toggles are saved as "True", not as 1.
    row("Menü_Setup", nothing, trigger("Menü_Setup"), false, int(SettingKey::Option), "True");
    row("NoMsgbox_Zwischenablage", nothing, trigger("NoMsgbox_Zwischenablage"), false,
        int(SettingKey::NoMsgbox_Zwischenablage), "True");
    // Unlike the other menu items, this one rewrites the code, since it switches the code form.
    row("MsgBox_Codelaenge(1)", nothing, trigger("MsgBox_Codelaenge(1)"), true,
        int(SettingKey::MsgBox_Codelaenge), "1");
}

void TestInteraction::eventTable()
{
    QFETCH(WindowStep, prepare);
    QFETCH(WindowStep, act);
    QFETCH(bool, regenerates);
    QFETCH(int, key);
    QFETCH(QString, saved);

    WindowFixture f;
    prepare(f);
    // markResults comes after the setup step, so rewrites caused by the setup do not count; only
    // the action's rewrites do.
    f.markResults();
    // The marker is written only for rows with a key. The comparison after the action then tells a
    // value saved at once from one left alone.
    if (key != noKey)
        QVERIFY(f.store.write(SettingKey(key), unsaved));

    act(f);

    QCOMPARE(f.resultsRewritten(), regenerates);
    if (key != noKey)
        QCOMPARE(f.store.read(SettingKey(key)), saved);
    // None of the actions in the table may open a dialog.
    QVERIFY(f.dialogs->calls.empty());
}

void TestInteraction::conditionControlsFollowIfThen()
{
    WindowFixture f;
    const QColor windowColour = f.window->palette().color(QPalette::Window);
    const QStringList conditionControls{"txt_Dim", "Check_Komplett", "Option_InputBoxBedingung(0)",
        "Option_InputBoxBedingung(5)", "Option_Norm(0)", "Option_Norm(6)", "Option_Norm(7)"};
    // This is true only when every listed control has the asked-for enabled state.
    const auto allEnabled = [&](bool enabled) {
        for (const QString &name : conditionControls) {
            if (f.find<QWidget>(name)->isEnabled() != enabled)
                return false;
        }
        return true;
    };
    QVERIFY(allEnabled(false));
    // Disabled boxes are painted in the window colour; enabled ones are painted white.
    QCOMPARE(Palette::background(f.lineEdit("txt_Dim")), windowColour);

    f.checkBox("Check_IfThen")->click();
    QVERIFY(allEnabled(true));
    QCOMPARE(Palette::background(f.lineEdit("txt_Dim")), Palette::white());
    // Another comparison value than the user's own is selected: Text_Bedinung stays disabled.
    QVERIFY(!f.lineEdit("Text_Bedinung")->isEnabled());

    // With the own value (member 6) selected and the condition then turned off, Text_Bedinung is
    // disabled with the rest of the group and shows the window colour.
    f.option("Option_Norm(6)")->click();
    f.checkBox("Check_IfThen")->click();
    QVERIFY(allEnabled(false));
    QVERIFY(!f.lineEdit("Text_Bedinung")->isEnabled());
    QCOMPARE(Palette::background(f.lineEdit("Text_Bedinung")), windowColour);

    // Turning it on again with the own value selected enables the value box too.
    f.checkBox("Check_IfThen")->click();
    // Turning the condition on again with member 6 still selected also enables Text_Bedinung.
    QVERIFY(f.lineEdit("Text_Bedinung")->isEnabled());
    QCOMPARE(Palette::background(f.lineEdit("Text_Bedinung")), Palette::white());
}

void TestInteraction::ownComparisonValue()
{
    WindowFixture f;
    const QColor windowColour = f.window->palette().color(QPalette::Window);
    f.checkBox("Check_IfThen")->click();
    f.option("Option_Norm(6)")->click();
    QVERIFY(f.lineEdit("Text_Bedinung")->isEnabled());
    QCOMPARE(Palette::background(f.lineEdit("Text_Bedinung")), Palette::white());
    // Any other member disables Text_Bedinung again, even with the condition on.
    f.option("Option_Norm(1)")->click();
    QVERIFY(!f.lineEdit("Text_Bedinung")->isEnabled());
    QCOMPARE(Palette::background(f.lineEdit("Text_Bedinung")), windowColour);

    // The program may select the own value while the condition is off: the box stays disabled
    // with the rest of its group.
    f.checkBox("Check_IfThen")->click();
    // selectOption returns true for a member the group has, but it does not enable a box whose
    // group is off.
    QVERIFY(f.window->selectOption(OptionGroup::Option_Norm, 6));
    QVERIFY(!f.lineEdit("Text_Bedinung")->isEnabled());
    QCOMPARE(Palette::background(f.lineEdit("Text_Bedinung")), windowColour);
    f.checkBox("Check_IfThen")->click();
    QVERIFY(f.lineEdit("Text_Bedinung")->isEnabled());

    // "Rücksetzen" with another value selected turns the condition off and selects the own value.
    f.option("Option_Norm(2)")->click();
    // resetAnswering answers the reset question with the named button.
    resetAnswering(f, QStringLiteral("&Zurücksetzen"));
    QVERIFY(f.option("Option_Norm(6)")->isChecked());
    // After the reset the own value is checked but disabled, because the reset turns the condition
    // off.
    QVERIFY(!f.option("Option_Norm(6)")->isEnabled());
    QVERIFY(!f.lineEdit("Text_Bedinung")->isEnabled());
    QCOMPARE(Palette::background(f.lineEdit("Text_Bedinung")), windowColour);
}

void TestInteraction::defaultKindEnablesTextVorgabe_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("enabled");
    // Of these rows, only member 2 enables Text_Vorgabe. A disabled Text_Vorgabe shows light grey
    // rather than the window colour.
    QTest::addRow("Handwert") << "Option_Default(2)" << true;
    QTest::addRow("Datum (kurz)") << "Option_Default(0)" << false;
    QTest::addRow("Monat (kurz)") << "Option_Default(10)" << false;
}

void TestInteraction::defaultKindEnablesTextVorgabe()
{
    QFETCH(QString, option);
    QFETCH(bool, enabled);
    WindowFixture f;
    // The default kinds belong to the InputBox tab, index 1.
    f.tabs()->setCurrentIndex(1);
    // Start from another kind, so that every row selects a new member.
    f.option(option == "Option_Default(5)" ? "Option_Default(3)" : "Option_Default(5)")->click();
    // Results are marked after the starting choice, so only the row's own click is checked for a
    // rewrite.
    f.markResults();
    f.option(option)->click();
    QVERIFY(f.resultsRewritten());
    QCOMPARE(f.lineEdit("Text_Vorgabe")->isEnabled(), enabled);
    QCOMPARE(
        Palette::background(f.lineEdit("Text_Vorgabe")), enabled ? Palette::white() : Palette::lightGrey());
}

void TestInteraction::titleSwitch()
{
    WindowFixture f;
    // One click from the fixture's start turns the title off: the title box is disabled and
    // greyed, and the title argument leaves the code.
    f.checkBox("Check_Title")->click();
    QVERIFY(!f.titleBox()->isEnabled());
    QCOMPARE(Palette::background(f.titleBox()), f.window->palette().color(QPalette::Window));
    QCOMPARE(f.result(0), QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly"));
    f.checkBox("Check_Title")->click();
    QVERIFY(f.titleBox()->isEnabled());
    QCOMPARE(Palette::background(f.titleBox()), Palette::white());
    QCOMPARE(f.result(0), QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt\""));
}

void TestInteraction::helpFieldsShowAndHide()
{
    WindowFixture f;
    f.window->show();
    const QStringList helpFields{
        "txt_Helpfile", "txt_Context", "LabelHilfe(0)", "LabelHilfe(1)", "cmd_HelpFile"};
    // This is true only when every help control has the asked-for visibility inside the window.
    const auto shown = [&](bool visible) {
        for (const QString &name : helpFields) {
            if (f.find<QWidget>(name)->isVisibleTo(f.window.get()) != visible)
                return false;
        }
        return true;
    };
    QVERIFY(shown(false));
    f.checkBox("Check_Help")->click();
    QVERIFY(shown(true));
    QTest::keyClicks(f.lineEdit("txt_Helpfile"), QStringLiteral("hilfe.hlp"));
    QTest::keyClicks(f.lineEdit("txt_Context"), QStringLiteral("12"));
    // The help file and the context number follow the title, and the help button is added to the
    // buttons argument.
    QCOMPARE(f.result(0),
        QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly + vbMsgBoxHelpButton, \"Hallo Welt\", "
                       "\"hilfe.hlp\", 12"));
    f.checkBox("Check_Help")->click();
    QVERIFY(shown(false));
    // Hiding the help fields keeps what was typed in them.
    QCOMPARE(f.lineEdit("txt_Helpfile")->text(), QStringLiteral("hilfe.hlp"));
    QCOMPARE(f.lineEdit("txt_Context")->text(), QStringLiteral("12"));

    f.checkBox("Check_Help")->click();
    f.find<QPushButton>("cmd_HelpFile")->click();
    // The help-file button opens one message box whose prompt begins with "Hilfedatei:" and a CR.
    QCOMPARE(f.dialogs->msgBoxes().size(), size_t(1));
    QVERIFY(f.dialogs->msgBoxes().at(0).prompt.startsWith(QStringLiteral("Hilfedatei:\r")));
}

void TestInteraction::digitFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // XPos, YPos and Context keep digits and a minus only in front. For example, "1--2-" keeps
    // "12": the first minus comes after the 1, so every minus is dropped. txt_Helpfile is not
    // filtered.
    QTest::addRow("XPos digits then a letter") << "txt_XPos"
                                               << "12a"
                                               << "12";
    QTest::addRow("YPos minus only in front") << "txt_YPos"
                                              << "1--2-"
                                              << "12";
    QTest::addRow("XPos lone minus") << "txt_XPos"
                                     << "-"
                                     << "-";
    QTest::addRow("XPos minus then digits") << "txt_XPos"
                                            << "-5"
                                            << "-5";
    QTest::addRow("XPos two minus signs") << "txt_XPos"
                                          << "--5"
                                          << "-5";
    QTest::addRow("Context minus after a digit") << "txt_Context"
                                                 << "5-"
                                                 << "5";
    // Blanks, plus, point and comma are all dropped, so " 4+5.6,7 " becomes "4567".
    QTest::addRow("Context blanks and signs") << "txt_Context"
                                              << " 4+5.6,7 "
                                              << "4567";
    QTest::addRow("Helpfile takes anything") << "txt_Helpfile"
                                             << "a b.hlp"
                                             << "a b.hlp";
}

void TestInteraction::digitFilter()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WindowFixture f;
    // Check_Help makes txt_Context and txt_Helpfile visible, so they can take keys.
    f.checkBox("Check_Help")->click();
    QLineEdit *edit = f.lineEdit(box);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

// Backspace and Delete pass the filter, and so do the editing shortcuts tried below.
void TestInteraction::digitFilterPastesDigits()
{
    WindowFixture f;
    QLineEdit *edit = f.lineEdit("txt_XPos");
    QTest::keyClicks(edit, QStringLiteral("123"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("1"));

    // Ctrl+V pastes, keeping the digits and a leading minus; Ctrl+Z takes the paste back.
    QGuiApplication::clipboard()->setText(QStringLiteral("9 a-9"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("199"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    // The same key event with the control character some platforms deliver for Ctrl+V.
    QKeyEvent controlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(edit, &controlV);
    QCOMPARE(edit->text(), QStringLiteral("199"));
    // Ctrl+A and Ctrl+C copy the whole box; Ctrl+V over a selection replaces it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("199"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2020"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("2020"));
    // Other letters with Ctrl type nothing.
    QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("2020"));
    // Characters composed by an input method pass the same filter.
    QInputMethodEvent composed;
    // Of "7x-" only the 7 is kept: the letter is dropped, and the minus does not stand in front.
    composed.setCommitString(QStringLiteral("7x-"));
    QApplication::sendEvent(edit, &composed);
    QCOMPARE(edit->text(), QStringLiteral("20207"));
    // Text that the program puts in is not filtered.
    f.window->setText(TextField::txt_XPos, QStringLiteral("a b"));
    QCOMPARE(edit->text(), QStringLiteral("a b"));
}

void TestInteraction::digitFilterHoldsForInsertedText_data()
{
    QTest::addColumn<QString>("box");
    // This text is set by the program, so the filter never sees it.
    QTest::addColumn<QString>("before"); // set by the program, not filtered
    QTest::addColumn<InsertStep>("insert");
    QTest::addColumn<QString>("kept");

    // The Paste action is found by its caption, with the shortcut text after the tab and the
    // ampersand removed, in English or German.
    const InsertStep contextMenuPaste = [](QLineEdit *edit, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        for (QAction *action : menu->actions()) {
            const QString caption = action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            if (caption == u"Paste" || caption == u"Einfügen")
                action->trigger();
        }
        return true;
    };
    const InsertStep shiftInsert = [](QLineEdit *edit, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    };
    const InsertStep drop = [](QLineEdit *edit, const QString &text) {
        QMimeData data;
        data.setText(text);
        // The drop point is near the right edge, so the dropped text lands after any text already
        // there.
        const QPointF at(edit->width() - 3, edit->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &dropped);
        // A drop that the box did not accept reports false, and the row is skipped.
        return dropped.isAccepted();
    };
    const InsertStep inputMethod = [](QLineEdit *edit, const QString &text) {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(edit, &composed);
        return true;
    };
    const InsertStep middleClick = [](QLineEdit *edit, const QString &text) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Middle-click pasting needs the selection clipboard, which not every platform has.
        if (!clipboard->supportsSelection())
            return false;
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(
            edit, Qt::MiddleButton, Qt::NoModifier, QPoint(edit->width() - 3, edit->height() / 2));
        return true;
    };

    // "--12-3-abc" keeps "-123" in an empty box: the first minus stands in front, and the later
    // minuses and the letters are dropped.
    QTest::addRow("XPos, context menu Einfügen") << "txt_XPos"
                                                 << "" << contextMenuPaste << "-123";
    QTest::addRow("XPos, Shift+Insert") << "txt_XPos"
                                        << "" << shiftInsert << "-123";
    QTest::addRow("XPos, drop") << "txt_XPos"
                                << "" << drop << "-123";
    QTest::addRow("XPos, input method") << "txt_XPos"
                                        << "" << inputMethod << "-123";
    QTest::addRow("XPos, middle click") << "txt_XPos"
                                        << "" << middleClick << "-123";
    // With "7" already there, the caret stands after it, so no minus is in front and "7123" is
    // left.
    QTest::addRow("YPos, context menu Einfügen") << "txt_YPos"
                                                 << "7" << contextMenuPaste << "7123";
    QTest::addRow("Context, drop") << "txt_Context"
                                   << "" << drop << "-123";
    // The letters the program put in stay; only the inserted text is filtered.
    QTest::addRow("letters the program put in stay") << "txt_XPos"
                                                     << "a b" << shiftInsert << "a b123";
}

void TestInteraction::digitFilterHoldsForInsertedText()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(InsertStep, insert);
    QFETCH(QString, kept);
    WindowFixture f;
    f.checkBox("Check_Help")->click(); // shows txt_Context
    // txt_Context sits on tab 0, and XPos and YPos sit on tab 1, so the box under test is on the
    // shown tab.
    f.tabs()->setCurrentIndex(box == u"txt_Context" ? 0 : 1);
    f.window->show();
    // Focus, clipboard pastes, drops and mouse clicks need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QLineEdit *edit = f.lineEdit(box);
    f.window->setText(box == u"txt_XPos" ? TextField::txt_XPos
            : box == u"txt_YPos"         ? TextField::txt_YPos
                                         : TextField::txt_Context,
        before);
    edit->setFocus();
    edit->end(false);
    if (!insert(edit, QStringLiteral("--12-3-abc")))
        QSKIP("this way of inserting text does not exist on this platform");
    QCOMPARE(edit->text(), kept);
    // In the InputBox code, which is result 1, the kept number is the statement's last argument.
    if (box == u"txt_XPos" && before.isEmpty())
        QVERIFY2(f.result(1).endsWith(QStringLiteral(", -123")), qPrintable(f.result(1)));
}

// The digit boxes hold an optional leading minus and digits, typed or pasted; a lone minus is in
// the box while a number is typed, but the code leaves the argument out.
void TestInteraction::digitBoxesHoldLeadingMinus_data()
{
    // Each text is tried once typed and once pasted. A lone minus stays in the box, but then the
    // code ends without a position argument.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("code"); // how the statement ends
    for (const bool pasted : {false, true}) {
        const char *how = pasted ? "pasted" : "typed";
        QTest::addRow("%s -", how) << "-" << pasted << "-"
                                   << R"("Hallo Welt", "")";
        QTest::addRow("%s 5-", how) << "5-" << pasted << "5"
                                    << R"("Hallo Welt", "", 5)";
        QTest::addRow("%s -5", how) << "-5" << pasted << "-5"
                                    << R"("Hallo Welt", "", -5)";
        QTest::addRow("%s --5", how) << "--5" << pasted << "-5"
                                     << R"("Hallo Welt", "", -5)";
    }
}

void TestInteraction::digitBoxesHoldLeadingMinus()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, code);
    WindowFixture f;
    f.tabs()->setCurrentIndex(1);
    // Every row starts from default kind 2, so the statement ends the same way apart from the
    // position.
    f.option("Option_Default(2)")->click();
    QLineEdit *edit = f.lineEdit("txt_XPos");
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(edit, text);
    }
    QCOMPARE(edit->text(), kept);
    QVERIFY2(f.result(1).endsWith(code), qPrintable(f.result(1)));
}

// Blanks are removed from the variable name whether typed or set by the program, but a tab stays.
void TestInteraction::blankRemoval_data()
{
    QTest::addColumn<bool>("typing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addRow("typed two words") << true << "zwei Worte"
                                     << "zweiWorte";
    QTest::addRow("set blanks around a letter") << false << "  a  "
                                                << "a";
    QTest::addRow("set blanks only") << false << "   "
                                     << "";
    QTest::addRow("a tab stays") << false << "a\tb c"
                                 << "a\tbc";
}

void TestInteraction::blankRemoval()
{
    QFETCH(bool, typing);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    WindowFixture f;
    f.checkBox("Check_IfThen")->click();
    QLineEdit *name = f.lineEdit("txt_Dim");
    name->clear();
    // Changing the name must not rewrite the code; the name is only used when the code is next
    // generated.
    f.markResults();
    if (typing)
        QTest::keyClicks(name, text);
    else
        f.window->setText(TextField::txt_Dim, text);
    QCOMPARE(name->text(), kept);
    QVERIFY(!f.resultsRewritten());
    // After typing, the caret ends after the kept text. For example, "zwei Worte" leaves
    // "zweiWorte" with the caret at 9.
    if (typing)
        QCOMPARE(name->cursorPosition(), kept.size());

    // When the code is generated, an empty name is filled with "X".
    f.window->regenerate();
    QCOMPARE(name->text(), kept.isEmpty() ? QStringLiteral("X") : kept);
}

void TestInteraction::codeFormPair_data()
{
    QTest::addColumn<WindowStep>("choose");
    QTest::addColumn<int>("form");
    QTest::addRow("menu Zahlencode") << trigger("MsgBox_Codelaenge(1)") << 1;
    QTest::addRow("option Zahlencode") << clickButton("Option_MsgBox(1)") << 1;
    QTest::addRow("menu Stringcode again") << trigger("MsgBox_Codelaenge(0)") << 0;
    QTest::addRow("option Stringcode again") << clickButton("Option_MsgBox(0)") << 0;
}

void TestInteraction::codeFormPair()
{
    QFETCH(WindowStep, choose);
    QFETCH(int, form);
    WindowFixture f;
    if (form == 0) // start from numeric code, so that the choice changes something
        f.action("MsgBox_Codelaenge(1)")->trigger();
    choose(f);
    QCOMPARE(f.action("MsgBox_Codelaenge(0)")->isChecked(), form == 0);
    QCOMPARE(f.action("MsgBox_Codelaenge(1)")->isChecked(), form == 1);
    QCOMPARE(f.option("Option_MsgBox(0)")->isChecked(), form == 0);
    QCOMPARE(f.option("Option_MsgBox(1)")->isChecked(), form == 1);
    // The chosen form is saved at once as "0" or "1".
    QCOMPARE(f.store.read(SettingKey::MsgBox_Codelaenge), QString::number(form));
    // In the numeric form, the buttons argument for the starting choice is left empty, which gives
    // two commas in a row.
    QCOMPARE(f.result(0),
        form == 0 ? QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt\"")
                  : QStringLiteral("MsgBox \"Hallo Welt\", , \"Hallo Welt\""));

    // Choosing the item that is already checked keeps exactly that one checked.
    f.action(QStringLiteral("MsgBox_Codelaenge(%1)").arg(form))->trigger();
    QCOMPARE(f.action("MsgBox_Codelaenge(0)")->isChecked(), form == 0);
    QCOMPARE(f.action("MsgBox_Codelaenge(1)")->isChecked(), form == 1);
}

void TestInteraction::promptLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("length"); // with CR LF line breaks
    const QString full = QString(1024, QLatin1Char('a'));
    QTest::addRow("typing the 1025th character") << full << false << "b" << 1024;
    // 1023 characters plus a break would make 1025, so the break is refused. With 1022 characters
    // it fits exactly at 1024.
    QTest::addRow("typing a break with one left") << QString(1023, QLatin1Char('a')) << false << "\n" << 1023;
    QTest::addRow("typing a break with two left") << QString(1022, QLatin1Char('a')) << false << "\n" << 1024;
    // 1020 characters leave room for the first 4 of the 9 pasted ones.
    QTest::addRow("pasting past the end") << QString(1020, QLatin1Char('a')) << true << "123456789" << 1024;
    // A break that no longer fits whole is left out; the box cannot hold half of one.
    QTest::addRow("pasting breaks") << QString(1019, QLatin1Char('a')) << true << "1\r\n2\r\n3" << 1023;
    QTest::addRow("pasting into a full box") << full << true << "x" << 1024;
}

void TestInteraction::promptLimit()
{
    QFETCH(QString, start);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(int, length);
    WindowFixture f;
    // The start text is set by the program, and the window reports the prompt with CR LF breaks,
    // which is what the length counts.
    f.window->setText(TextField::Text_MSGBOX, start);
    QPlainTextEdit *prompt = f.textBox("Text_MSGBOX");
    prompt->moveCursor(QTextCursor::End);
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        prompt->paste();
    } else if (input == QLatin1String("\n")) {
        QTest::keyClick(prompt, Qt::Key_Return);
    } else {
        QTest::keyClicks(prompt, input);
    }
    const QString text = f.window->text(TextField::Text_MSGBOX);
    QCOMPARE(text.size(), length);
    // The text that was already there is never shortened to make room.
    QVERIFY(text.startsWith(start));
}

void TestInteraction::iconPictures()
{
    WindowFixture f;
    const auto clickPicture = [&](const char *name) {
        QWidget *picture = f.find<QWidget>(QString::fromUtf8(name));
        QTest::mouseClick(picture, Qt::LeftButton);
    };
    // Clicking the picture selects its symbol, saves it at once and rewrites the code.
    clickPicture("PictureLogo(48)");
    QVERIFY(f.option("Option_Symbol(48)")->isChecked());
    QCOMPARE(f.store.read(SettingKey::Symbol), QStringLiteral("48"));
    QCOMPARE(f.result(0), QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly + vbExclamation, \"Hallo Welt\""));

    // The picture of the symbol already selected changes nothing.
    QVERIFY(f.store.write(SettingKey::Symbol, unsaved));
    f.markResults();
    clickPicture("PictureLogo(48)");
    QVERIFY(!f.resultsRewritten());
    QCOMPARE(f.store.read(SettingKey::Symbol), unsaved);

    // The information picture on the tab "If... Then" means "kein Symbol"; that tab writes no code.
    f.tabs()->setCurrentIndex(2);
    // On this tab picture 0 selects and saves symbol 0, and no result box is rewritten.
    clickPicture("PictureLogo(0)");
    QVERIFY(f.option("Option_Symbol(0)")->isChecked());
    QCOMPARE(f.store.read(SettingKey::Symbol), QStringLiteral("0"));
    QVERIFY(!f.resultsRewritten());
}

void TestInteraction::buttonSetPreview()
{
    WindowFixture f;
    auto *preview = f.find<QLabel>("Picture_SymbolSOLL");
    QList<qint64> seen;
    // Each of the six sets shows a 221 by 47 picture in device-independent size, with a cache key
    // not seen before.
    for (int set = 0; set < 6; ++set) {
        f.option(QStringLiteral("Option_Button(%1)").arg(set))->click();
        const QPixmap picture = preview->pixmap();
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(221, 47));
        QVERIFY(!seen.contains(picture.cacheKey()));
        seen << picture.cacheKey();
    }
    // Each set has its own picture, and choosing a set again shows its picture again.
    f.option("Option_Button(2)")->click();
    // Choosing set 2 again shows the pixmap with the same cache key as the first time.
    QCOMPARE(preview->pixmap().cacheKey(), seen.at(2));
}

void TestInteraction::resetAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reset");
    QTest::addRow("Zurücksetzen") << "&Zurücksetzen" << true;
    QTest::addRow("Abbrechen") << "&Abbrechen" << false;
    // An empty answer closes the question without pressing a button, which must count as no.
    QTest::addRow("closed without an answer") << "" << false;
}

void TestInteraction::resetAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, reset);
    WindowFixture f;
    f.option("Option_Button(3)")->click(); // saved at once
    const ResetQuestion seen = resetAnswering(f, answer);
    QCOMPARE(seen.text, QStringLiteral("Alle gespeicherten Einstellungen und die Titelliste zurücksetzen?"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    // The question has exactly two buttons, and Abbrechen is the default.
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains(QStringLiteral("&Zurücksetzen")));
    QVERIFY(seen.buttons.contains(QStringLiteral("&Abbrechen")));
    QCOMPARE(seen.defaultButton, QStringLiteral("&Abbrechen"));
    QCOMPARE(f.option("Option_Button(0)")->isChecked(), reset);
    const QString stored = f.store.readValue(SettingsStore::application(), SettingsStore::section(),
        f.store.keyName(SettingKey::Button), QStringLiteral("<missing>"));
    QCOMPARE(stored, reset ? QStringLiteral("0") : QStringLiteral("3")); // reset selects and saves "Ok"
}

void TestInteraction::previewRow_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("defaultIndex");
    // ButtonSetPreview::row turns the set, the default button, Help and the reading order into the
    // captions from left to right and the place of the default among them.
    QTest::addRow("OK alone") << 0 << 0 << false << false << QStringList{"OK"} << 0;
    QTest::addRow("second of Ja Nein Abbrechen")
        << 3 << 1 << false << false << QStringList{"Ja", "Nein", "Abbrechen"} << 1;
    // A default button past the end of the set falls back to the first button.
    QTest::addRow("third of two: the first") << 4 << 2 << false << false << QStringList{"Ja", "Nein"} << 0;
    // Hilfe is added last, so default 2 in a set of two lands on Hilfe.
    QTest::addRow("Hilfe last and default")
        << 1 << 2 << true << false << QStringList{"OK", "Abbrechen", "Hilfe"} << 2;
    QTest::addRow("fourth with Hilfe")
        << 2 << 3 << true << false << QStringList{"Abbrechen", "Wiederholen", "Ignorieren", "Hilfe"} << 3;
    // Right to left reverses the row, so default 0 (Ja) is found at place 2.
    QTest::addRow("right to left mirrored")
        << 3 << 0 << false << true << QStringList{"Abbrechen", "Nein", "Ja"} << 2;
    // Reversed, Hilfe comes first and the second button stays in the middle.
    QTest::addRow("right to left with Hilfe")
        << 5 << 1 << true << true << QStringList{"Hilfe", "Abbrechen", "Wiederholen"} << 1;
}

void TestInteraction::previewRow()
{
    QFETCH(int, set);
    QFETCH(int, defaultButton);
    QFETCH(bool, help);
    QFETCH(bool, rightToLeft);
    QFETCH(QStringList, captions);
    QFETCH(int, defaultIndex);
    const ButtonSetPreview::Row row = ButtonSetPreview::row({set, defaultButton, help, rightToLeft});
    QCOMPARE(row.captions, captions);
    QCOMPARE(row.defaultIndex, defaultIndex);
}

void TestInteraction::previewFollowsTheChoices()
{
    // The default button, the Help button and the reading order each change the picture at once,
    // and going back shows the first picture again.
    WindowFixture f;
    auto *preview = f.find<QLabel>("Picture_SymbolSOLL");
    f.option("Option_Button(3)")->click();
    const qint64 plain = preview->pixmap().cacheKey();
    QList<qint64> seen{plain};
    // Each change must give a picture not seen before, including those seen after the earlier
    // changes.
    const std::vector<std::pair<const char *, WindowStep>> changes{
        {"default 2", [](WindowFixture &w) { w.option("Option_Standartfläche(256)")->click(); }},
        {"help", [](WindowFixture &w) { w.checkBox("Check_Help")->click(); }},
        {"right to left", [](WindowFixture &w) { w.checkBox("Check_RightToLeft")->click(); }},
    };
    for (const auto &[name, change] : changes) {
        change(f);
        QVERIFY2(!seen.contains(preview->pixmap().cacheKey()), name);
        seen << preview->pixmap().cacheKey();
    }
    // Undoing the changes in reverse order must give the first picture's cache key again.
    f.checkBox("Check_RightToLeft")->click();
    f.checkBox("Check_Help")->click();
    f.option("Option_Standartfläche(0)")->click();
    QCOMPARE(preview->pixmap().cacheKey(), plain);
}

void TestInteraction::focusGoesToTheListAfterClearing()
{
    WindowFixture f;
    f.tabs()->setCurrentIndex(4);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QPlainTextEdit *list = f.textBox("Liste_Lager");
    list->setPlainText(QStringLiteral("Notiz"));
    auto *clear = f.find<QPushButton>("cmd_Löschen");
    clear->setFocus();
    // Space presses the focused clear button. The list is then emptied and gets the focus, and
    // Ctrl+Z there brings the notes back.
    QTest::keyClick(clear, Qt::Key_Space);
    QCOMPARE(list->toPlainText(), QString());
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list->toPlainText(), QStringLiteral("Notiz"));
}

void TestInteraction::titleList_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("listed");
    // Titles are sorted without regard to letter case, and equal ones are ordered by their codes,
    // so "Affe" comes before "affe".
    QTest::addRow("letter case aside, equal ones by their codes")
        << QStringList{"Zebra", "affe", "Mitte", "Affe"} << QStringList{"Affe", "affe", "Mitte", "Zebra"};
    QTest::addRow("umlauts beside their letters")
        << QStringList{"Zebra", "Übung", "äpfel", "Ärger", "Öl", "Apfel", "Ofen", "Ubahn"}
        << QStringList{"Apfel", "äpfel", "Ärger", "Ofen", "Öl", "Ubahn", "Übung", "Zebra"};
    QTest::addRow("umlauts added first") << QStringList{"Öl", "Übung", "Ärger", "äpfel", "Zebra", "Ubahn",
        "Ofen", "Apfel"} << QStringList{"Apfel", "äpfel", "Ärger", "Ofen", "Öl", "Ubahn", "Übung", "Zebra"};
    // ß sorts as ss, so "Strasse" and "Straße" compare equal and fall back to their codes.
    // "Strauß" sorts after "Strassen" because u follows s.
    QTest::addRow("sharp s as ss") << QStringList{"Strassen", "Straße", "Strasse", "Stras", "Strauß"}
                                   << QStringList{"Stras", "Strasse", "Straße", "Strassen", "Strauß"};
}

void TestInteraction::titleList()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);
    WindowFixture f;
    for (const QString &title : added)
        f.window->addTitleListItem(title);
    QComboBox *box = f.titleBox();
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, listed);
    // Adding to the list leaves the title box's text as it was.
    QCOMPARE(box->currentText(), QStringLiteral("Hallo Welt"));

    f.window->clearTitleList();
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->currentText(), QStringLiteral("Hallo Welt"));

    // Typed text is never put into the list by the box itself.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("Neu"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->count(), 0);
    QCOMPARE(f.result(0), QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Neu\""));
}

void TestInteraction::checkValues()
{
    WindowFixture f;
    // Value 2 is accepted and shown as partly checked. It is saved as "2" and adds
    // vbMsgBoxRtlReading to the code. Value 3 is refused and leaves 2 in place.
    QVERIFY(f.window->setCheck(CheckBox::Check_RightToLeft, 2));
    QCOMPARE(f.window->check(CheckBox::Check_RightToLeft), 2);
    QCOMPARE(f.checkBox("Check_RightToLeft")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(f.store.read(SettingKey::Check_RightToLeft), QStringLiteral("2"));
    QVERIFY(f.result(0).contains(QStringLiteral("vbMsgBoxRtlReading")));
    QVERIFY(!f.window->setCheck(CheckBox::Check_RightToLeft, 3));
    QCOMPARE(f.window->check(CheckBox::Check_RightToLeft), 2);
    // The user's click leaves the greyed state for good.
    f.checkBox("Check_RightToLeft")->click();
    f.checkBox("Check_RightToLeft")->click();
    f.checkBox("Check_RightToLeft")->click();
    QVERIFY(f.window->check(CheckBox::Check_RightToLeft) != 2);
}

void TestInteraction::selectOptionRejectsUnknownMembers()
{
    WindowFixture f;
    // Members that a group does not have are refused, and the current selection stays (symbol 0).
    // Enter positions 3 and -1 are refused as well, and the position stays 0.
    QVERIFY(!f.window->selectOption(OptionGroup::Option_Symbol, 20));
    QVERIFY(!f.window->selectOption(OptionGroup::Option_InputBoxBedingung, 6));
    QVERIFY(!f.window->selectOption(OptionGroup::Option_Standartfläche, 1));
    QCOMPARE(f.window->selectedOption(OptionGroup::Option_Symbol), std::optional<int>(0));
    QVERIFY(!f.window->selectEnterPosition(3));
    QVERIFY(!f.window->selectEnterPosition(-1));
    QCOMPARE(f.window->enterPosition(), 0);
}

QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
