// The test window stands in for the main window in the tests of the sequences; this test holds it
// to the real one. Each scenario runs once on the main window and once on the test window, each
// time on a fresh store filled alike, and afterwards the whole state of the controls, the
// snapshot the generator reads, what the condition controls and the preview show, and every
// stored key must agree.

#include "ControlState.h"
#include "FakeWindow.h"
#include "FormFixtures.h"
#include "KeyCoverage.h"
#include "PutForm.h"
#include "RecordingDialogs.h"
#include "TempHome.h"
#include "form/FormSteps.h"
#include "form/Lifecycle.h"
#include "form/ReadBack.h"
#include "form/TitleHistory.h"
#include "gen/CodeReader.h"
#include "store/SettingsBatch.h"
#include "store/SettingsStore.h"
#include "store/TitleSlots.h"
#include "ui/window/MainWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

enum class Scenario {
    FirstStart,
    RememberedStart,
    Reset,
    ReadBack,
    CloseRemembered,
    CloseUnremembered,
    OptionMembers,
    Clicks,
};

using Values = std::vector<std::pair<QString, QString>>;

// A remembered store in which every key holds a value other than its default, some of them
// written as a hand would write them.
Values rememberedValues()
{
    return {
        {"MsgBox_Codelaenge", "0"},
        {"Option", "True"},
        {"NoMsgbox_Zwischenablage", "true"},
        {"Fenster", "40 30 600 560 0"},
        {"Check_Memory", "1"},
        {"Check_VBCodeListe", "0"},
        {"Top3", "Alt"},
        {"Top20", "Neu"},
        {"Combo_Enter", "2"},
        {"txt_Dim", "Ant wort"},
        {"Check_vbMsgBoxRight", "1"},
        {"Check_RightToLeft", "2"},
        {"Check_Komplett", "1"},
        {"Check_SelectCase", "1"},
        {"Option_Default", "5"},
        {"txt_Context", "42"},
        {"txt_Helpfile", " hilfe.chm "},
        {"Title", "  Titel  "},
        {"NoTitle", "1"},
        {"BoxText", QString(1100, u'x')},
        {"Button", " 4 "},
        {"Default", "256"},
        {"Symbol", "48"},
        {"Text_Vorgabe", "vor"},
        {"Text_Bedinung", "bed"},
        {"Option_Norm", "6"},
        {"Check_IfThen", "1"},
        {"Option_InputBoxBedingung", "3"},
        {"HelpButton", "1"},
        {"XPos", "-12"},
        {"YPos", "300"},
        {"Check_InputVariable", "1"},
    };
}

void fill(SettingsStore &store, const Values &values)
{
    const SettingsBatch batch;
    for (const auto &[key, text] : values)
        store.writeValue(SettingsStore::application(), SettingsStore::section(), key, text);
}

// Every key of the section, "<missing>" where there is none.
QStringList storedKeys(const SettingsStore &store)
{
    QStringList keys;
    for (int k = 0; k < settingKeyCount; ++k) {
        // The place of the window is the real window's own, which the test window does not have.
        if (SettingKey(k) != SettingKey::Fenster)
            keys << store.keyName(SettingKey(k));
    }
    for (int n = 1; n <= TitleSlots::slotCount; ++n)
        keys << TitleSlots::slotKey(n);
    QStringList lines;
    for (const QString &key : keys) {
        lines << key + u'='
                + store.readValue(
                    SettingsStore::application(), SettingsStore::section(), key, QStringLiteral("<missing>"));
    }
    return lines;
}

// One of the two windows, started on the store as it is.
class Side {
public:
    virtual ~Side() = default;
    virtual WindowControls &window() = 0;
    virtual void close() = 0;
    // What the interface does not tell: the condition controls' enabling and the preview.
    virtual QStringList shown() = 0;
};

class RealSide : public Side {
public:
    RealSide()
        : m_window(std::make_unique<RecordingDialogs>())
    {
    }
    WindowControls &window() override { return m_window; }
    void close() override { m_window.close(); }
    QStringList shown() override
    {
        const auto enabled = [this](const char *name) {
            const auto *widget = m_window.findChild<QWidget *>(QString::fromUtf8(name));
            return widget && widget->isEnabled();
        };
        const auto *preview = m_window.findChild<QLabel *>(QStringLiteral("Picture_SymbolSOLL"));
        return {QStringLiteral("condition=%1").arg(enabled("Option_Norm(0)")),
            QStringLiteral("Text_Bedinung enabled=%1").arg(enabled("Text_Bedinung")),
            QStringLiteral("preview=%1").arg(preview && !preview->pixmap().isNull())};
    }

private:
    MainWindow m_window;
};

class FakeSide : public Side {
public:
    explicit FakeSide(SettingsStore &store)
        : m_store(store)
        , m_window(store)
    {
        Lifecycle::startUp(m_store, m_window, m_window.notesKeeper());
    }
    WindowControls &window() override { return m_window; }
    void close() override { Lifecycle::shutDown(m_store, m_window, m_window.notesKeeper()); }
    QStringList shown() override
    {
        return {QStringLiteral("condition=%1").arg(m_window.conditionEnabled()),
            QStringLiteral("Text_Bedinung enabled=%1").arg(m_window.bedinungEnabled()),
            QStringLiteral("preview=%1").arg(m_window.preview() >= 0)};
    }

private:
    SettingsStore &m_store;
    FakeWindow m_window;
};

struct Result {
    QStringList state;
    BoxSettings snapshot;
    QStringList stored;
};

// Runs the scenario on a fresh store with the window that make starts.
template <typename Make> Result run(Scenario scenario, Make make)
{
    const TempHome home;
    SettingsStore store;
    const bool remembered = scenario == Scenario::RememberedStart || scenario == Scenario::Reset
        || scenario == Scenario::CloseRemembered;
    if (remembered)
        fill(store, rememberedValues());

    const std::unique_ptr<Side> side = make(store);
    WindowControls &window = side->window();
    QStringList extra;
    switch (scenario) {
    case Scenario::FirstStart:
    case Scenario::RememberedStart:
        break;
    case Scenario::Reset:
        Lifecycle::reset(store, window);
        break;
    case Scenario::ReadBack: {
        const auto read = readCode(QStringLiteral(
            "Antwort = InputBox(\"Wie viel?\" & vbCrLf & \"Zeile\", \"Frage\", \"7\", 1440, 720)"));
        ReadBack::apply(window, std::get<StatementRead>(read).settings);
        break;
    }
    case Scenario::CloseRemembered:
    case Scenario::CloseUnremembered:
        putForm(window, contrastingForm());
        side->close();
        break;
    case Scenario::OptionMembers:
        // Which indices each group takes, tried in an order that leaves every group changed.
        for (int g = 0; g < optionGroupCount; ++g) {
            for (const int index :
                {-1, 1000, 768, 512, 256, 64, 48, 32, 16, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
                extra << QStringLiteral("%1(%2)=%3")
                             .arg(ControlReactions::nameOf(OptionGroup(g)))
                             .arg(index)
                             .arg(window.selectOption(OptionGroup(g), index));
            }
        }
        break;
    case Scenario::Clicks: {
        // What the window shows after each change, one after the other.
        const std::vector<std::function<void()>> steps{
            [&] { window.selectOption(OptionGroup::Option_Norm, 6); },
            [&] { window.setCheck(CheckBox::Check_IfThen, 1); },
            [&] { window.selectOption(OptionGroup::Option_Norm, 2); },
            [&] { window.selectOption(OptionGroup::Option_Norm, 6); },
            [&] { window.setCheck(CheckBox::Check_IfThen, 0); },
            [&] { window.selectOption(OptionGroup::Option_Button, 3); },
            [&] { window.setCheck(CheckBox::Check_IfThen, 2); },
            [&] { window.selectOption(OptionGroup::Option_MsgBox, 1); },
            [&] { window.selectEnterPosition(2); },
            [&] { window.setText(TextField::txt_Dim, QStringLiteral("a b c")); },
        };
        for (const auto &step : steps) {
            step();
            extra << side->shown().join(u' ');
        }
        break;
    }
    }
    Result result;
    result.state = controlState(window)
        << extra << side->shown() << QStringLiteral("tab=%1").arg(window.currentTab())
        << QStringLiteral("notes=[%1]").arg(window.notes());
    result.snapshot = FormSteps::snapshot(window);
    result.stored = storedKeys(store);
    return result;
}

} // namespace

class TestWindowContract : public QObject {
    Q_OBJECT

private slots:
    void sameAsMainWindow_data();
    void sameAsMainWindow();
    void rememberedValuesCoverEveryKey();
    void sameGroupMembers_data();
    void sameGroupMembers();
};

void TestWindowContract::rememberedValuesCoverEveryKey()
{
    QStringList names;
    for (const auto &[key, text] : rememberedValues())
        names.append(key);
    QCOMPARE(keysLeftOut(names), QStringList());
}

// The test window takes its option groups' members from the tables of their values; the real
// window must have a member for each, and none besides, or a value that the tables allow (a new
// default-value kind, say) would be selected in the one and refused by the other.
void TestWindowContract::sameGroupMembers_data()
{
    QTest::addColumn<OptionGroup>("group");
    for (int i = 0; i < optionGroupCount; ++i)
        QTest::addRow("%s", qPrintable(ControlReactions::nameOf(OptionGroup(i)))) << OptionGroup(i);
}

void TestWindowContract::sameGroupMembers()
{
    QFETCH(OptionGroup, group);
    const TempHome home;
    MainWindow window(std::make_unique<RecordingDialogs>());
    const QButtonGroup *members = window.findChild<QButtonGroup *>(ControlReactions::nameOf(group));
    QVERIFY(members);
    QList<int> ids;
    for (QAbstractButton *member : members->buttons())
        ids << members->id(member);
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, FakeWindow::members(group));
}

void TestWindowContract::sameAsMainWindow_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addRow("first start") << Scenario::FirstStart;
    QTest::addRow("remembered start") << Scenario::RememberedStart;
    QTest::addRow("reset") << Scenario::Reset;
    QTest::addRow("read back") << Scenario::ReadBack;
    QTest::addRow("close remembered") << Scenario::CloseRemembered;
    QTest::addRow("close unremembered") << Scenario::CloseUnremembered;
    QTest::addRow("option members") << Scenario::OptionMembers;
    QTest::addRow("clicks") << Scenario::Clicks;
}

void TestWindowContract::sameAsMainWindow()
{
    QFETCH(Scenario, scenario);
    const Result real = run(scenario, [](SettingsStore &) { return std::make_unique<RealSide>(); });
    const Result fake = run(scenario, [](SettingsStore &store) { return std::make_unique<FakeSide>(store); });
    QCOMPARE(fake.state, real.state);
    QCOMPARE(differences(fake.snapshot, real.snapshot), QStringList());
    QCOMPARE(fake.stored, real.stored);
}

QTEST_MAIN(TestWindowContract)
#include "tst_windowcontract.moc"
