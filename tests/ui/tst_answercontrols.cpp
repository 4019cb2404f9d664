// The window's side of the forms that keep the answer: "als Select Case" goes with "kompl.", the
// variable's name with either form that uses it, both switches are saved at once, and the label
// under the logo shows what the test returned until the form changes.

#include "ResetAnswer.h"
#include "ui/widgets/Palette.h"

#include <QLabel>
#include <functional>
#include <optional>

using Change = std::function<void(WindowFixture &)>;
// Registered so that a std::function changing the window can be passed as a test data column.
Q_DECLARE_METATYPE(Change)
using Entry = std::optional<QString>; // nothing: the input box was cancelled
// Registered so that optional InputBox answers can be test data; an empty QString and no value at
// all are separate rows with different expected texts.
Q_DECLARE_METATYPE(Entry)

class TestAnswerControls : public QObject {
    Q_OBJECT
private slots:
    void selectCaseGoesWithKomplett();
    void nameFollowsTheFormsThatUseIt();
    void switchesSavedAtOnce_data();
    void switchesSavedAtOnce();
    void codeOfTheSwitches();
    void returnShownAfterTest_data();
    void returnShownAfterTest();
    void returnForgottenWhenTheFormChanges_data();
    void returnForgottenWhenTheFormChanges();
    void faultsReadableAfterTest_data();
    void faultsReadableAfterTest();
};

namespace {

// Text of the label under the logo that shows what the last test returned; it is empty when
// nothing is shown.
QString returned(const WindowFixture &f)
{
    return f.find<QLabel>(QStringLiteral("lbl_Rückgabe"))->text();
}

} // namespace

// Check_SelectCase is enabled only while both Check_IfThen and Check_Komplett are checked, so
// clearing either one disables it again.
void TestAnswerControls::selectCaseGoesWithKomplett()
{
    WindowFixture f;
    QCheckBox *selectCase = f.checkBox("Check_SelectCase");
    QVERIFY(!selectCase->isEnabled());
    f.checkBox("Check_IfThen")->click();
    QVERIFY(!selectCase->isEnabled());
    f.checkBox("Check_Komplett")->click();
    QVERIFY(selectCase->isEnabled());
    selectCase->click();
    f.checkBox("Check_IfThen")->click();
    QVERIFY(!selectCase->isEnabled());
    QVERIFY(selectCase->isChecked()); // disabled, it keeps its state
    f.checkBox("Check_IfThen")->click();
    QVERIFY(selectCase->isEnabled());
    f.checkBox("Check_Komplett")->click();
    QVERIFY(!selectCase->isEnabled());
}

// txt_Dim stays enabled while Check_InputVariable or Check_IfThen is checked and turns off only
// once both are cleared, as the last step shows.
void TestAnswerControls::nameFollowsTheFormsThatUseIt()
{
    WindowFixture f;
    QLineEdit *name = f.lineEdit("txt_Dim");
    QVERIFY(!name->isEnabled());
    f.checkBox("Check_InputVariable")->click();
    QVERIFY(name->isEnabled());
    f.checkBox("Check_IfThen")->click();
    QVERIFY(name->isEnabled());
    f.checkBox("Check_InputVariable")->click();
    QVERIFY(name->isEnabled());
    f.checkBox("Check_IfThen")->click();
    QVERIFY(!name->isEnabled());
}

// Each row pairs a switch's object name with its setting key, stored as an int and cast back to
// SettingKey in the test.
void TestAnswerControls::switchesSavedAtOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addRow("Check_SelectCase")
        << QStringLiteral("Check_SelectCase") << int(SettingKey::Check_SelectCase);
    QTest::addRow("Check_InputVariable")
        << QStringLiteral("Check_InputVariable") << int(SettingKey::Check_InputVariable);
}

// Saved at once under their own keys, whether settings are remembered or not, and back after a
// remembered restart.
void TestAnswerControls::switchesSavedAtOnce()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    WindowFixture f;
    // Both rows use the same preparation before the switch is clicked, and its key must already
    // read "0" before the click and "1" straight after it.
    f.checkBox("Check_IfThen")->click();
    f.checkBox("Check_Komplett")->click();
    QCOMPARE(f.store.read(SettingKey(key)), QStringLiteral("0"));
    f.checkBox(box)->click();
    QCOMPARE(f.store.read(SettingKey(key)), QStringLiteral("1"));

    // Menü_Setup is triggered before the restart, so after the restart the switch comes back
    // checked; resetting through &Zurücksetzen must then clear it.
    f.action("Menü_Setup")->trigger();
    f.restart();
    QVERIFY(f.checkBox(box)->isChecked());
    resetAnswering(f, QStringLiteral("&Zurücksetzen"));
    QVERIFY(!f.checkBox(box)->isChecked());
}

// With both switches and Option_Button(4) set, the first tab's code uses Select Case. On the
// second tab Check_InputVariable turns the code from an inline If InputBox into a Dim line, after
// which both tabs give the same code.
void TestAnswerControls::codeOfTheSwitches()
{
    WindowFixture f;
    f.checkBox("Check_IfThen")->click();
    f.checkBox("Check_Komplett")->click();
    f.checkBox("Check_SelectCase")->click();
    f.option("Option_Button(4)")->click();
    QVERIFY(f.result(0).contains(QStringLiteral("Select Case Ergebnis")));

    f.tabs()->setCurrentIndex(1);
    QVERIFY(f.result(1).startsWith(QStringLiteral("If InputBox (")));
    f.checkBox("Check_InputVariable")->click();
    QVERIFY(f.result(1).startsWith(QStringLiteral("Dim Ergebnis As String")));
    QCOMPARE(f.result(0), f.result(1));
}

// An InputBox entry is shown quoted, with inner quotes doubled: a"b becomes "a""b". An empty entry
// shows as "", and no entry at all shows the cancel text. A MsgBox answer shows its name and
// number, as 7 gives vbNo (7).
void TestAnswerControls::returnShownAfterTest_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("button");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addRow("MsgBox vbNo") << 0 << 7 << Entry() << QStringLiteral("Rückgabe: vbNo (7)");
    QTest::addRow("MsgBox vbOK") << 0 << 1 << Entry() << QStringLiteral("Rückgabe: vbOK (1)");
    QTest::addRow("InputBox entry") << 1 << 0 << Entry(QStringLiteral("Gast"))
                                    << QStringLiteral("Rückgabe: \"Gast\"");
    QTest::addRow("InputBox entry with quotes")
        << 1 << 0 << Entry(QStringLiteral("a\"b")) << QStringLiteral("Rückgabe: \"a\"\"b\"");
    QTest::addRow("InputBox empty entry") << 1 << 0 << Entry(QString()) << QStringLiteral("Rückgabe: \"\"");
    QTest::addRow("InputBox cancelled")
        << 1 << 0 << Entry() << QStringLiteral("Rückgabe: Abbrechen (leere Zeichenfolge, StrPtr = 0)");
}

// The label must be empty before the test, cmd_Test must make exactly one dialog call, and the
// label must then show the row's text.
void TestAnswerControls::returnShownAfterTest()
{
    QFETCH(int, tab);
    QFETCH(int, button);
    QFETCH(Entry, entry);
    QFETCH(QString, shown);
    WindowFixture f;
    f.tabs()->setCurrentIndex(tab);
    QCOMPARE(returned(f), QString());
    f.dialogs->msgBoxAnswer = button;
    f.dialogs->inputBoxAnswer = entry;
    f.find<QPushButton>("cmd_Test")->click();
    QCOMPARE(f.dialogs->calls.size(), size_t(1));
    QCOMPARE(returned(f), shown);
}

// Every change must clear the shown return, including clicking Check_IfThen, which the row's name
// says does not regenerate the code.
void TestAnswerControls::returnForgottenWhenTheFormChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::addRow("prompt typed") << Change(
        [](WindowFixture &f) { QTest::keyClicks(f.find<QWidget>("Text_MSGBOX"), QStringLiteral("!")); });
    QTest::addRow("button set") << Change([](WindowFixture &f) { f.option("Option_Button(3)")->click(); });
    QTest::addRow("condition, which does not regenerate")
        << Change([](WindowFixture &f) { f.checkBox("Check_IfThen")->click(); });
    QTest::addRow("another tab") << Change([](WindowFixture &f) { f.tabs()->setCurrentIndex(1); });
}

void TestAnswerControls::returnForgottenWhenTheFormChanges()
{
    QFETCH(Change, change);
    WindowFixture f;
    f.dialogs->msgBoxAnswer = 7;
    f.find<QPushButton>("cmd_Test")->click();
    QCOMPARE(returned(f), QStringLiteral("Rückgabe: vbNo (7)"));
    change(f);
    QCOMPARE(returned(f), QString());
}

// The label is one short line, so the faults a test names are readable whole in its tool tip and
// its description, each sentence on a line of its own, and the label turns red; the next change of
// the form takes all of it away.
void TestAnswerControls::faultsReadableAfterTest_data()
{
    // Sentences lists the fault texts in the order expected, because the joined text is compared
    // whole.
    QTest::addColumn<Change>("fault");
    QTest::addColumn<QStringList>("sentences");
    const QString loneQuote = QStringLiteral(
        "Die Überschrift enthält ein einzelnes Anführungszeichen; der VB-Editor nimmt die Zeile so nicht an "
        "(verdoppeln: \"\").");
    const QString keyword = QStringLiteral("Kein gültiger Variablenname: Dim ist ein Schlüsselwort.");
    QTest::addRow("lone quote in the title")
        << Change([](WindowFixture &f) { f.titleBox()->lineEdit()->setText(QStringLiteral("Sag \"Ja")); })
        << QStringList{loneQuote};
    QTest::addRow("lone quote and keyword as the complete form's name") << Change([](WindowFixture &f) {
        f.titleBox()->lineEdit()->setText(QStringLiteral("Sag \"Ja"));
        f.checkBox("Check_IfThen")->click();
        f.checkBox("Check_Komplett")->click();
        f.lineEdit("txt_Dim")->setText(QStringLiteral("Dim"));
    }) << QStringList{loneQuote, keyword};
    // Without a fault the label shows only the return line, with no tool tip, no description and
    // its normal colour.
    QTest::addRow("no fault") << Change([](WindowFixture &) {}) << QStringList();
}

void TestAnswerControls::faultsReadableAfterTest()
{
    QFETCH(Change, fault);
    QFETCH(QStringList, sentences);
    WindowFixture f;
    f.window->show();
    auto *label = f.find<QLabel>(QStringLiteral("lbl_Rückgabe"));
    // The colour and the place are taken before the fault, so the checks can show that red comes
    // and goes and that the label never moves or grows.
    const QColor plain = label->palette().color(label->foregroundRole());
    const QRect place = label->geometry();
    fault(f);
    f.dialogs->msgBoxAnswer = 7;
    f.find<QPushButton>("cmd_Test")->click();

    QVERIFY2(returned(f).startsWith(QStringLiteral("Rückgabe: vbNo (7)")), qPrintable(returned(f)));
    // The expected tool tip and description are the return line followed by each sentence, joined
    // by newlines: one fault gives two lines, two faults give three.
    const QString whole = (QStringList{QStringLiteral("Rückgabe: vbNo (7)")} + sentences).join(u'\n');
    QCOMPARE(label->toolTip(), sentences.isEmpty() ? QString() : whole);
    QCOMPARE(label->accessibleDescription(), sentences.isEmpty() ? QString() : whole);
    QCOMPARE(
        label->palette().color(label->foregroundRole()), sentences.isEmpty() ? plain : Palette::warningRed());
    QCOMPARE(label->geometry(), place);

    // Typing one character into Text_MSGBOX is the change of the form that must clear the text,
    // tool tip, description and colour together.
    QTest::keyClicks(f.find<QWidget>("Text_MSGBOX"), QStringLiteral("!"));
    QCOMPARE(returned(f), QString());
    QCOMPARE(label->toolTip(), QString());
    QCOMPARE(label->accessibleDescription(), QString());
    QCOMPARE(label->palette().color(label->foregroundRole()), plain);
}

QTEST_MAIN(TestAnswerControls)
#include "tst_answercontrols.moc"
