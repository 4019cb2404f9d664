#include "Lifecycle.h"

#include "ControlReactions.h"
#include "FormSteps.h"
#include "NotesKeeper.h"
#include "TitleHistory.h"
#include "WindowControls.h"
#include "store/SettingConversions.h"
#include "store/SettingForm.h"
#include "store/SettingsBatch.h"
#include "store/SettingsStore.h"
#include "store/StoreLog.h"

#include <optional>

// Every step stands alone: a stored text that does not convert leaves its control as it is, a
// setter that finds no such member changes nothing, and the next step runs either way. The
// reactions that save at once belong to the window and run inside its setters.
namespace Lifecycle {

namespace {

using namespace SettingConversions;

std::optional<qint16> readIndex(const SettingsStore &store, SettingKey key)
{
    Q_ASSERT(settingForm(key) == SettingForm::Index);
    return toIndex(store.read(key));
}

std::optional<int> readCheck(const SettingsStore &store, SettingKey key)
{
    Q_ASSERT(settingForm(key) == SettingForm::Check);
    return toWholeNumber(store.read(key));
}

std::optional<bool> readBool(const SettingsStore &store, SettingKey key)
{
    Q_ASSERT(settingForm(key) == SettingForm::Boolean);
    return toBool(store.read(key));
}

QString readText(const SettingsStore &store, SettingKey key)
{
    Q_ASSERT(settingForm(key) == SettingForm::FreeText);
    return store.read(key);
}

// The row's remembered value, converted as its key's form says; nothing when it does not convert.
std::optional<FormSteps::Value> storedValue(const SettingsStore &store, const ControlReaction &row)
{
    switch (settingForm(row.key)) {
    case SettingForm::Index:
        if (const std::optional<qint16> index = readIndex(store, row.key))
            return int(*index);
        return std::nullopt;
    case SettingForm::Check:
        if (const std::optional<int> value = readCheck(store, row.key))
            return *value;
        return std::nullopt;
    case SettingForm::FreeText:
        return readText(store, row.key);
    case SettingForm::Boolean:
        break;
    }
    return std::nullopt;
}

QString greeting()
{
    return QString::fromUtf8(FormDefaults::greeting);
}

// The fixed values of a form whose settings are not remembered. Reset sets others, in an order
// of its own.
void fixedPath(WindowControls &window)
{
    window.setMenuChecked(MenuItem::MsgBox_Codelaenge1, true);
    window.selectOption(OptionGroup::Option_MsgBox, 0);
    window.setText(TextField::Text_Titel, greeting());
    window.setCheck(CheckBox::Check_Title, 0);
    window.setText(TextField::Text_MSGBOX, greeting());
    window.selectOption(OptionGroup::Option_Button, 0);
    window.runButtonReaction(0);
    window.selectOption(OptionGroup::Option_Standartfläche, 0);
    window.selectOption(OptionGroup::Option_Symbol, 0);
    window.setText(TextField::Text_Vorgabe, QString());
    window.setText(TextField::Text_Bedinung, QString());
    window.selectOption(OptionGroup::Option_Norm, 3);
    window.setCheck(CheckBox::Check_IfThen, 0);
    window.runIfThenReaction();
    window.selectOption(OptionGroup::Option_InputBoxBedingung, 0);
    window.setCheck(CheckBox::Check_Help, 0);
    window.setText(TextField::txt_XPos, QString());
    window.setText(TextField::txt_YPos, QString());
}

// The code is built once the form is whole: the steps before regenerate nothing.
class RegenerationHeld {
public:
    explicit RegenerationHeld(WindowControls &window)
        : m_window(window)
    {
        m_window.holdRegeneration(true);
    }
    ~RegenerationHeld() { m_window.holdRegeneration(false); }
    RegenerationHeld(const RegenerationHeld &) = delete;
    RegenerationHeld &operator=(const RegenerationHeld &) = delete;

private:
    WindowControls &m_window;
};

void toggle(SettingsStore &store, WindowControls &window, MenuItem item, SettingKey key)
{
    const bool checked = !window.menuChecked(item);
    window.setMenuChecked(item, checked);
    store.writeBool(key, checked);
}

} // namespace

void startUp(SettingsStore &store, WindowControls &window, NotesKeeper &notes)
{
    // The reactions' writes reach the disk together when start-up is done.
    const SettingsBatch batch;
    std::optional<RegenerationHeld> held(window);
    if (const std::optional<qint16> codeForm = readIndex(store, SettingKey::MsgBox_Codelaenge))
        FormSteps::markCodeForm(window, *codeForm);
    if (const std::optional<bool> remembered = readBool(store, SettingKey::Option))
        window.setMenuChecked(MenuItem::Menü_Setup, *remembered);
    if (const std::optional<bool> noNotice = readBool(store, SettingKey::NoMsgbox_Zwischenablage))
        window.setMenuChecked(MenuItem::NoMsgbox_Zwischenablage, *noNotice);
    const auto &rows = ControlReactions::table();
    for (auto row = rows.begin(); row != rows.begin() + switchCount; ++row) {
        if (const std::optional<FormSteps::Value> value = storedValue(store, *row))
            FormSteps::set(window, row->control, *value);
    }
    TitleHistory::fillTitleList(store, window);

    window.addEnterItem(QStringLiteral("mit vbCr"));
    window.addEnterItem(QStringLiteral("mit vbCrLf"));
    window.addEnterItem(QStringLiteral("mit Chr(13)"));
    window.selectEnterPosition(0);

    const bool remembered = window.menuChecked(MenuItem::Menü_Setup);
    if (remembered)
        FormSteps::put(window, [&store](const ControlReaction &row) { return storedValue(store, row); });
    else
        fixedPath(window);
    // Whenever the notes are to be kept, the list starts from them, so a close never replaces
    // notes it has not shown: also on the fixed path, after settings that could not be read.
    if (remembered || window.check(CheckBox::Check_Memory) != 0)
        notes.load(window);

    window.selectTab(0);
    held.reset();
    window.regenerate();
}

Outcome shutDown(SettingsStore &store, WindowControls &window, NotesKeeper &notes)
{
    SettingsBatch batch;
    if (window.menuChecked(MenuItem::Menü_Setup)) {
        // The keys that the reactions save at once hold their values already.
        for (const Saved when : {Saved::AtShutDown, Saved::AtShutDownLast}) {
            for (const ControlReaction &row : ControlReactions::table()) {
                if (row.saved == when)
                    store.write(row.key, ControlReactions::currentValue(window, row.control));
            }
        }
    } else {
        // This also removes the title history and "Option"; a missing section is fine.
        store.deleteSection(SettingsStore::application(), SettingsStore::section());
    }
    if (!batch.commit())
        qCWarning(lcStore) << "Die Einstellungen wurden beim Beenden nicht gespeichert.";
    return notes.save(window);
}

void reset(SettingsStore &store, WindowControls &window)
{
    const SettingsBatch batch;
    store.deleteSection(SettingsStore::application(), SettingsStore::section());
    window.clearTitleList();
    window.setText(TextField::Text_Titel, greeting());
    window.setCheck(CheckBox::Check_Title, 0);
    window.setText(TextField::Text_MSGBOX, greeting());
    window.selectOption(OptionGroup::Option_Button, 0);
    window.selectOption(OptionGroup::Option_Standartfläche, 0);
    window.selectOption(OptionGroup::Option_Symbol, 0);
    window.setText(TextField::Text_Vorgabe, QString());
    window.setText(TextField::Text_Bedinung, QString());
    window.setCheck(CheckBox::Check_IfThen, 0);
    window.runIfThenReaction();
    window.selectOption(OptionGroup::Option_InputBoxBedingung, 0);
    window.selectOption(OptionGroup::Option_Norm, 6);
    window.setCheck(CheckBox::Check_Help, 0);
    window.selectTab(0);
    window.regenerate();
    window.focusTitle();
    window.setText(TextField::txt_XPos, QString());
    window.setText(TextField::txt_YPos, QString());
    window.setCheck(CheckBox::Check_Komplett, 0);
    window.setCheck(CheckBox::Check_SelectCase, 0);
    window.setCheck(CheckBox::Check_InputVariable, 0);
    window.setCheck(CheckBox::Check_RightToLeft, 0);
    window.setCheck(CheckBox::Check_vbMsgBoxRight, 0);
    window.selectEnterPosition(1);
    window.setText(TextField::txt_Dim, QString::fromUtf8(FormDefaults::resultName));
}

void toggleRemember(SettingsStore &store, WindowControls &window)
{
    toggle(store, window, MenuItem::Menü_Setup, SettingKey::Option);
}

void toggleNoCopyNotice(SettingsStore &store, WindowControls &window)
{
    toggle(store, window, MenuItem::NoMsgbox_Zwischenablage, SettingKey::NoMsgbox_Zwischenablage);
}

} // namespace Lifecycle
