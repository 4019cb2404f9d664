#pragma once

#include "WindowControls.h"
#include "gen/BoxSettings.h"
#include "gen/VbConstants.h"

#include <optional>

// Which controls take input, from the present values of the controls they depend on. Each rule is
// written once: the window's pages and the test window both ask here.
namespace Enabling {

// Text_Bedinung: while the condition is on and Option_Norm compares with the typed value.
inline bool comparedValue(int checkIfThen, const std::optional<int> &norm)
{
    return isSet(checkIfThen) && norm == Vb::customComparedValue;
}

// Check_SelectCase: a way of writing the complete form, so only with the condition and the
// complete form.
inline bool selectCase(int checkIfThen, int checkKomplett)
{
    return isSet(checkIfThen) && isSet(checkKomplett);
}

// The controls above the tabs: Text_Titel unless the title is left out.
inline bool title(const WindowControls &form)
{
    return !isSet(form.check(CheckBox::Check_Title));
}

// The MsgBox tab: the help file, the context and their labels are shown with the help button.
inline bool helpFields(const WindowControls &form)
{
    return isSet(form.check(CheckBox::Check_Help));
}

// The InputBox tab: Text_Vorgabe while the default value is the typed one ("Handwert").
inline bool typedDefault(const WindowControls &form)
{
    return form.selectedOption(OptionGroup::Option_Default) == Vb::literalDefault;
}

// The If... Then tab.
struct Condition {
    bool groups = false; // the operator and value groups and Check_Komplett: with the condition
    bool comparedValue = false; // Text_Bedinung
    bool variableName = false; // txt_Dim: for the condition and for the InputBox answer in a variable
    bool selectCase = false; // Check_SelectCase
};

inline Condition condition(const WindowControls &form)
{
    const int on = form.check(CheckBox::Check_IfThen);
    Condition c;
    c.groups = isSet(on);
    c.comparedValue = comparedValue(on, form.selectedOption(OptionGroup::Option_Norm));
    c.variableName = isSet(on) || isSet(form.check(CheckBox::Check_InputVariable));
    c.selectCase = selectCase(on, form.check(CheckBox::Check_Komplett));
    return c;
}

} // namespace Enabling
