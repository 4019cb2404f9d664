#pragma once

#include "form/FormSteps.h"
#include "form/WindowControls.h"
#include "gen/BoxSettings.h"

#include <optional>

namespace PutFormValue {

// A field of the form as the value its control takes; an empty group keeps its selection.
inline std::optional<FormSteps::Value> of(const std::optional<int> &index)
{
    return index ? std::optional<FormSteps::Value>(*index) : std::nullopt;
}
inline std::optional<FormSteps::Value> of(int value)
{
    return FormSteps::Value(value);
}
// The code form: member 0 of Option_MsgBox is the string code.
inline std::optional<FormSteps::Value> of(bool stringCode)
{
    return FormSteps::Value(stringCode ? 0 : 1);
}
inline std::optional<FormSteps::Value> of(const QString &text)
{
    return FormSteps::Value(text);
}

} // namespace PutFormValue

// Sets every control of a started window to the form's value in the loop of start-up and
// read-back, so that each reaction and each row's step runs as if the user had made the change;
// the tab last.
inline void putForm(WindowControls &window, const BoxSettings &form)
{
    FormSteps::put(window, [&form](const ControlReaction &row) -> std::optional<FormSteps::Value> {
#define PARLANTO_PUT_FIELD(kind, name, key, stored, saved, regenerates, step, initial)                       \
    if (row.control == Control(PARLANTO_CONTROL_##kind(name)))                                               \
        return PutFormValue::of(form.PARLANTO_FIELD(name));
        PARLANTO_FORM_CONTROLS(PARLANTO_PUT_FIELD)
#undef PARLANTO_PUT_FIELD
        return std::nullopt;
    });
    window.selectTab(form.SSTab);
}
