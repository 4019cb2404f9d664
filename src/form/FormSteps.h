#pragma once

#include "ControlReactions.h"
#include "gen/BoxSettings.h"

#include <QString>
#include <functional>
#include <optional>
#include <variant>

class WindowControls;

// The form's controls taken together, row by row of gen/FormFields.h: put into the window in
// start-up's order, and read out of it as the generator's BoxSettings.
namespace FormSteps {

// A value for one control: an option's index, a check value or a list position, or a text.
using Value = std::variant<int, QString>;

// Sets each control of the form, in start-up's order, to the value that valueOf gives for its row,
// as if the user had made the change, each text held to its box (heldToBox), and runs the row's
// step (Step). A row without a value, or
// whose value the control does not take, leaves its control as it is, and the next row follows.
void put(WindowControls &window, const std::function<std::optional<Value>(const ControlReaction &)> &valueOf);

// The text as the box of that field holds it: the prompt within its limit, a one-line box's text
// on one line and within its limit, a digit box's text when it is a whole number and empty
// otherwise. Stored values and texts read back go in this way.
QString heldToBox(TextField field, const QString &text);

// Sets one control as if the user had changed it; false when the control does not take the value.
bool set(WindowControls &window, Control control, const Value &value);

// Checks the menu item of the code form with that index, if there is one.
void markCodeForm(WindowControls &window, int index);

// The controls as code generation reads them.
BoxSettings snapshot(const WindowControls &window);

} // namespace FormSteps
