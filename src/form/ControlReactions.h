#pragma once

#include "WindowControls.h"
#include "store/SettingsStore.h"

#include <QString>
#include <array>
#include <iterator>
#include <variant>

// The control of a row of gen/FormFields.h, by its kind and name.
#define PARLANTO_CONTROL_Option(control) OptionGroup::control
#define PARLANTO_CONTROL_Check(control) CheckBox::control
#define PARLANTO_CONTROL_Text(control) TextField::control
#define PARLANTO_CONTROL_Enter(control) DropDownList::control

// A control of the window that keeps a setting.
using Control = std::variant<OptionGroup, CheckBox, TextField, DropDownList>;

inline constexpr int controlCount = optionGroupCount + checkBoxCount + textFieldCount + dropDownListCount;
// The switches of the notes tab, which come first in the table of control reactions.
#define PARLANTO_SWITCH_NAME(kind, control, ...) #control,
inline constexpr const char *switchNames[] = {PARLANTO_FORM_SWITCHES(PARLANTO_SWITCH_NAME)};
#undef PARLANTO_SWITCH_NAME
inline constexpr int switchCount = int(std::size(switchNames));

enum class Saved {
    AtOnce, // by the control's reaction the moment it changes, whether settings are remembered or not
    AtShutDown, // by shut-down, only when settings are remembered
    AtShutDownLast, // the same, after the others
};

enum class Regenerates {
    No,
    Yes, // as the last step of the reaction
    BeforeSaving, // and then saves
};

// What start-up and read-back do for a control besides setting it.
enum class Step {
    None,
    CodeForm, // the menu pair is marked first; the option's reaction settles the pair
    Prompt, // the text is held to the prompt box's limit
    ButtonPreview, // the set's reaction runs also when the member was selected already
    IfThenEnabling, // the condition controls' enabling runs, also when nothing was set
};

// What a change of the control means to the settings and the code: the key its value is kept
// under, when that key is written, and whether the code is rebuilt. Whatever else a reaction does
// (enabling, colours, the preview, the code form pair, blank removal) is the window's own step,
// which runs first.
struct ControlReaction {
    Control control;
    const char *name; // as the window is specified
    SettingKey key;
    Saved saved;
    Regenerates regenerates;
    Step step;
};

namespace ControlReactions {

// One row for every option group, check box and text field, and one for Combo_Enter: the two
// switches of the notes tab, then the controls of the form in start-up's order (gen/FormFields.h).
const std::array<ControlReaction, controlCount> &table();

const ControlReaction &of(Control control);
QString nameOf(Control control);

// The end of every reaction, after the control's own step: writes value (an option's index, a
// check box's value) when the control saves at once, and regenerates when it regenerates, in the
// order of its row.
void finish(SettingsStore &store, WindowControls &window, Control control, int value);

// The two halves of finish, for the one reaction whose own step stands between them.
void saveAtOnce(SettingsStore &store, Control control, int value);
void regenerate(WindowControls &window, Control control);

// The control's value as it is saved: a text unchanged, an index, check value or position as
// decimal text.
QString currentValue(const WindowControls &window, Control control);

} // namespace ControlReactions
