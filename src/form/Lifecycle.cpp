#include "Lifecycle.h"

#include "ControlReactions.h"
#include "NotesKeeper.h"
#include "TitleHistory.h"
#include "WindowControls.h"
#include "store/SettingConversions.h"
#include "store/SettingForm.h"
#include "store/SettingsBatch.h"
#include "store/SettingsStore.h"
#include "store/StoreLog.h"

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

// Returns whether the member was selected, so that a step that follows on the same index can
// be left out when the index names no member.
bool restoreOption(const SettingsStore &store, WindowControls &window, SettingKey key, OptionGroup group)
{
    const std::optional<qint16> index = readIndex(store, key);
    return index && window.selectOption(group, *index);
}

void restoreCheck(const SettingsStore &store, WindowControls &window, SettingKey key, CheckBox box)
{
    if (const std::optional<int> value = readCheck(store, key))
        window.setCheck(box, *value);
}

void restoreText(const SettingsStore &store, WindowControls &window, SettingKey key, TextField field)
{
    window.setText(field, readText(store, key));
}

std::optional<MenuItem> codeFormItem(int index)
{
    switch (index) {
    case 0:
        return MenuItem::MsgBox_Codelaenge0;
    case 1:
        return MenuItem::MsgBox_Codelaenge1;
    default:
        return std::nullopt;
    }
}

void markCodeForm(WindowControls &window, std::optional<qint16> index)
{
    if (!index)
        return;
    if (const std::optional<MenuItem> item = codeFormItem(*index))
        window.setMenuChecked(*item, true);
}

void rememberedPath(const SettingsStore &store, WindowControls &window)
{
    if (const std::optional<qint16> position = readIndex(store, SettingKey::Combo_Enter))
        window.selectEnterPosition(*position);
    restoreText(store, window, SettingKey::txt_Dim, TextField::txt_Dim);
    restoreCheck(store, window, SettingKey::Check_vbMsgBoxRight, CheckBox::Check_vbMsgBoxRight);
    restoreCheck(store, window, SettingKey::Check_RightToLeft, CheckBox::Check_RightToLeft);
    restoreCheck(store, window, SettingKey::Check_Komplett, CheckBox::Check_Komplett);
    restoreCheck(store, window, SettingKey::Check_SelectCase, CheckBox::Check_SelectCase);
    restoreOption(store, window, SettingKey::Option_Default, OptionGroup::Option_Default);
    restoreText(store, window, SettingKey::txt_Context, TextField::txt_Context);
    restoreText(store, window, SettingKey::txt_Helpfile, TextField::txt_Helpfile);

    // The option pair's reaction settles the menu pair and writes the key back.
    const std::optional<qint16> codeForm = readIndex(store, SettingKey::MsgBox_Codelaenge);
    markCodeForm(window, codeForm);
    if (codeForm)
        window.selectOption(OptionGroup::Option_MsgBox, *codeForm);

    restoreText(store, window, SettingKey::Title, TextField::Text_Titel);
    restoreCheck(store, window, SettingKey::NoTitle, CheckBox::Check_Title);
    window.setText(TextField::Text_MSGBOX, holdToLimit(readText(store, SettingKey::BoxText), boxTextLimit));

    // The reaction runs even when the member was selected already, so the preview shows it.
    if (const std::optional<qint16> button = readIndex(store, SettingKey::Button);
        button && window.selectOption(OptionGroup::Option_Button, *button))
        window.runButtonReaction(*button);

    restoreOption(store, window, SettingKey::Default, OptionGroup::Option_Standartfläche);
    restoreOption(store, window, SettingKey::Symbol, OptionGroup::Option_Symbol);
    restoreText(store, window, SettingKey::Text_Vorgabe, TextField::Text_Vorgabe);
    restoreText(store, window, SettingKey::Text_Bedinung, TextField::Text_Bedinung);
    restoreOption(store, window, SettingKey::Option_Norm, OptionGroup::Option_Norm);
    restoreCheck(store, window, SettingKey::Check_IfThen, CheckBox::Check_IfThen);
    window.runIfThenReaction();
    restoreOption(store, window, SettingKey::Option_InputBoxBedingung, OptionGroup::Option_InputBoxBedingung);
    restoreCheck(store, window, SettingKey::HelpButton, CheckBox::Check_Help);
    restoreText(store, window, SettingKey::XPos, TextField::txt_XPos);
    restoreText(store, window, SettingKey::YPos, TextField::txt_YPos);
    restoreCheck(store, window, SettingKey::Check_InputVariable, CheckBox::Check_InputVariable);
}

void fixedPath(WindowControls &window)
{
    window.setMenuChecked(MenuItem::MsgBox_Codelaenge1, true);
    window.selectOption(OptionGroup::Option_MsgBox, 0);
    window.setText(TextField::Text_Titel, QStringLiteral("Hallo Welt"));
    window.setCheck(CheckBox::Check_Title, 0);
    window.setText(TextField::Text_MSGBOX, QStringLiteral("Hallo Welt"));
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
    markCodeForm(window, readIndex(store, SettingKey::MsgBox_Codelaenge));
    if (const std::optional<bool> remembered = readBool(store, SettingKey::Option))
        window.setMenuChecked(MenuItem::Menü_Setup, *remembered);
    if (const std::optional<bool> noNotice = readBool(store, SettingKey::NoMsgbox_Zwischenablage))
        window.setMenuChecked(MenuItem::NoMsgbox_Zwischenablage, *noNotice);
    restoreCheck(store, window, SettingKey::Check_Memory, CheckBox::Check_Memory);
    restoreCheck(store, window, SettingKey::Check_VBCodeListe, CheckBox::Check_VBCodeListe);
    TitleHistory::fillTitleList(store, window);

    window.addEnterItem(QStringLiteral("mit vbCr"));
    window.addEnterItem(QStringLiteral("mit vbCrLf"));
    window.addEnterItem(QStringLiteral("mit Chr(13)"));
    window.selectEnterPosition(0);

    const bool remembered = window.menuChecked(MenuItem::Menü_Setup);
    if (remembered)
        rememberedPath(store, window);
    else
        fixedPath(window);
    // Whenever the notes are to be kept, the list starts from them, so a close never replaces
    // notes it has not shown: also on the fixed path, after settings that could not be read.
    if (remembered || window.check(CheckBox::Check_Memory) != 0)
        notes.load(window);

    window.selectTab(0);
    window.regenerate();
}

Outcome shutDown(SettingsStore &store, WindowControls &window, NotesKeeper &notes)
{
    SettingsBatch batch;
    if (window.menuChecked(MenuItem::Menü_Setup)) {
        // The keys that the reactions save at once hold their values already.
        for (const ControlReaction &row : ControlReactions::table()) {
            if (row.saved == Saved::AtShutDown)
                store.write(row.key, ControlReactions::currentValue(window, row.control));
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
    window.setText(TextField::Text_Titel, QStringLiteral("Hallo Welt"));
    window.setCheck(CheckBox::Check_Title, 0);
    window.setText(TextField::Text_MSGBOX, QStringLiteral("Hallo Welt"));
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
    window.setText(TextField::txt_Dim, QStringLiteral("Ergebnis"));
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
