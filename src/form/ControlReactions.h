#pragma once

#include "WindowControls.h"
#include "store/SettingsStore.h"

#include <QString>
#include <array>
#include <variant>

// Combo_Enter, the list of line-break forms; its selected position is saved.
enum class DropDownList { Combo_Enter };

// A control of the window that keeps a setting.
using Control = std::variant<OptionGroup, CheckBox, TextField, DropDownList>;

inline constexpr int optionGroupCount = 7;
inline constexpr int checkBoxCount = 10;
inline constexpr int textFieldCount = 9;

enum class Saved {
    AtOnce, // by the control's reaction the moment it changes, whether settings are remembered or not
    AtShutDown, // by shut-down, only when settings are remembered
};

enum class Regenerates {
    No,
    Yes, // as the last step of the reaction
    BeforeSaving, // and then saves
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
};

namespace ControlReactions {

// One row for every option group, check box and text field, and one for Combo_Enter. The rows
// saved at shut-down stand in the order shut-down writes them.
const std::array<ControlReaction, optionGroupCount + checkBoxCount + textFieldCount + 1> &table();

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
