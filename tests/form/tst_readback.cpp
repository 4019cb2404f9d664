// A statement read back from code goes into the window control by control, as start-up puts the
// remembered settings there: every field the statement sets ends as the reader says, every other
// field keeps its value, the reactions leave the dependent controls in line, and the last step
// regenerates, so the result boxes show the code for the final state.

#include "FakeWindow.h"
#include "FormFixtures.h"
#include "PutForm.h"
#include "TempHome.h"
#include "form/FormSteps.h"
#include "form/Lifecycle.h"
#include "form/ReadBack.h"
#include "gen/CodeReader.h"

#include <QTest>

class TestReadBack : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void takesTheStatement_data();
    void takesTheStatement();
    void conditionControlsFollow_data();
    void conditionControlsFollow();
    void contrastingFormReachesEveryField();

private:
    std::unique_ptr<TempHome> m_home;
};

namespace {

// The window's controls as the generator reads them.
BoxSettings formOf(const FakeWindow &window)
{
    return FormSteps::snapshot(window);
}

// A started window: first start, or first start and then every field changed.
std::unique_ptr<FakeWindow> startedWindow(SettingsStore &store, bool contrasting)
{
    auto window = std::make_unique<FakeWindow>(store);
    Lifecycle::startUp(store, *window, window->notesKeeper());
    if (contrasting)
        putForm(*window, contrastingForm());
    window->clearLog();
    return window;
}

// What the reader said about code it did not read, for a failed QVERIFY2.
QByteArray failure(const std::variant<StatementRead, ReadError> &result)
{
    const auto *error = std::get_if<ReadError>(&result);
    return error ? error->text().toUtf8() : QByteArray();
}

} // namespace

// The fixture the read-back tests start from differs from a new window in every field, and putting
// it into the window sets each of them.
void TestReadBack::contrastingFormReachesEveryField()
{
    QCOMPARE(unchangedFields(BoxSettings(), contrastingForm()), QStringList());
    SettingsStore store;
    const auto window = startedWindow(store, true);
    QCOMPARE(differences(formOf(*window), contrastingForm()), QStringList());
}

void TestReadBack::init()
{
    m_home = std::make_unique<TempHome>();
}

void TestReadBack::cleanup()
{
    m_home.reset();
}

void TestReadBack::takesTheStatement_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("contrasting");
    const char *const statements[][2] = {
        {"MsgBox numeric", "MsgBox \"Hallo\""},
        {"MsgBox string code",
            "MsgBox \"a\" & vbCrLf & \"b\", vbYesNo + vbQuestion + vbDefaultButton2, \"T\""},
        {"MsgBox help", "MsgBox \"a\", vbOKOnly + vbMsgBoxHelpButton + vbMsgBoxRight, , \"h.hlp\", 7"},
        {"MsgBox If", "If MsgBox(\"Speichern?\", 292, \"Frage\") = vbYes Then"},
        {"MsgBox complete", "Dim Antwort As VbMsgBoxResult\r\nAntwort = MsgBox(\"a\", vbOKCancel)"},
        {"InputBox positions", "InputBox \"a\" & Chr(13) & \"b\", \"T\", \"v\", 100, 200"},
        {"InputBox kind", "InputBox \"a\", , Date, , 5"},
        {"InputBox If own value", "If InputBox(\"a\") <> \"abc\" Then"},
        {"InputBox assignment", "Name = InputBox(\"Ihr Name?\")"},
        {"MsgBox complete as Select Case",
            "Dim A As VbMsgBoxResult \r\nA = MsgBox (\"a\", vbOKOnly)\r\n    'Auswertung\r\n"
            "    Select Case A\r\n    Case vbOK\r\n\r\n    End Select"},
        {"InputBox answer in a variable",
            "Dim s As String\r\ns = InputBox(\"a\", , \"v\")\r\n    'Auswertung\r\n"
            "    If StrPtr(s) = 0 then\r\n        'Abbrechen\r\n    ElseIf s = \"\" then\r\n"
            "        'leere Eingabe\r\n    Else\r\n        'Eingabe\r\n    End if"},
    };
    for (const auto &[name, code] : statements) {
        QTest::addRow("%s, first start", name) << QString::fromUtf8(code) << false;
        QTest::addRow("%s, every field changed", name) << QString::fromUtf8(code) << true;
    }
}

void TestReadBack::takesTheStatement()
{
    QFETCH(QString, code);
    QFETCH(bool, contrasting);
    SettingsStore store;
    const std::unique_ptr<FakeWindow> window = startedWindow(store, contrasting);
    BoxSettings expected = formOf(*window);
    const auto result = readCode(code);
    QVERIFY2(std::holds_alternative<StatementRead>(result), failure(result).constData());
    const StatementRead &statement = std::get<StatementRead>(result);
    statement.settings.applyTo(expected);

    ReadBack::apply(*window, statement.settings);

    QCOMPARE(differences(formOf(*window), expected), QStringList());
    // The code form pair agrees with itself, the preview shows the button set, and the code is
    // built for the final state.
    QCOMPARE(window->menuChecked(MenuItem::MsgBox_Codelaenge1), !expected.MsgBox_Codelaenge);
    QCOMPARE(window->selectedOption(OptionGroup::Option_MsgBox), expected.MsgBox_Codelaenge ? 0 : 1);
    QCOMPARE(window->preview(), *expected.Option_Button);
    QCOMPARE(window->log().last(), QStringLiteral("regenerate"));
}

void TestReadBack::conditionControlsFollow_data()
{
    QTest::addColumn<bool>("contrasting");
    QTest::addColumn<int>("ifThenBefore"); // -1: as the start left it
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("conditionEnabled");
    QTest::addColumn<bool>("bedinungEnabled");
    // The contrasting form has Check_IfThen set and the own value selected.
    QTest::addRow("statement turns the condition off") << true << -1 << "MsgBox \"a\"" << false << false;
    QTest::addRow("If with a constant") << false << -1 << "If MsgBox(\"a\") = vbYes Then" << true << false;
    QTest::addRow("If with an own value") << false << -1 << "If InputBox(\"a\") = \"x\" Then" << true << true;
    QTest::addRow("own value selected, condition turned on")
        << true << 0 << "If InputBox(\"a\") >= \"y\" Then" << true << true;
    QTest::addRow("complete form, value left alone") << false << -1 << "A = MsgBox(\"a\")" << true << false;
}

void TestReadBack::conditionControlsFollow()
{
    QFETCH(bool, contrasting);
    QFETCH(int, ifThenBefore);
    QFETCH(QString, code);
    QFETCH(bool, conditionEnabled);
    QFETCH(bool, bedinungEnabled);
    SettingsStore store;
    const std::unique_ptr<FakeWindow> window = startedWindow(store, contrasting);
    if (ifThenBefore >= 0)
        window->setCheck(CheckBox::Check_IfThen, ifThenBefore);

    const auto result = readCode(code);
    QVERIFY2(std::holds_alternative<StatementRead>(result), failure(result).constData());

    ReadBack::apply(*window, std::get<StatementRead>(result).settings);

    QCOMPARE(window->conditionEnabled(), conditionEnabled);
    QCOMPARE(window->bedinungEnabled(), bedinungEnabled);
}

QTEST_GUILESS_MAIN(TestReadBack)
#include "tst_readback.moc"
