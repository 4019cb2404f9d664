#include "ReadBack.h"

#include "FormSteps.h"
#include "WindowControls.h"
#include "gen/ReadSettings.h"
#include "store/SettingsBatch.h"

namespace ReadBack {

namespace {

std::optional<FormSteps::Value> valueOf(const std::optional<int> &value)
{
    if (value)
        return *value;
    return std::nullopt;
}

std::optional<FormSteps::Value> valueOf(const std::optional<QString> &text)
{
    if (text)
        return *text;
    return std::nullopt;
}

// The code form: true is the string code, the pair's first member.
std::optional<FormSteps::Value> valueOf(const std::optional<bool> &stringCode)
{
    if (stringCode)
        return *stringCode ? 0 : 1;
    return std::nullopt;
}

// The statement's value for the control of that row, if it sets one.
std::optional<FormSteps::Value> readValue(const ReadSettings &read, const ControlReaction &row)
{
#define PARLANTO_READ_VALUE(kind, name, key, stored, saved, regenerates, step, initial)                      \
    if (row.control == Control(PARLANTO_CONTROL_##kind(name)))                                               \
        return valueOf(read.PARLANTO_FIELD(name));
    PARLANTO_FORM_CONTROLS(PARLANTO_READ_VALUE)
#undef PARLANTO_READ_VALUE
    return std::nullopt;
}

} // namespace

void apply(WindowControls &window, const ReadSettings &read)
{
    // The reactions' writes reach the disk together, as at start-up.
    const SettingsBatch batch;
    FormSteps::put(window, [&read](const ControlReaction &row) { return readValue(read, row); });
    window.selectTab(read.SSTab);
    // Selecting the tab it stands on already regenerates nothing, and the condition controls
    // never do: the result boxes show the statement's code only after this run.
    window.regenerate();
}

} // namespace ReadBack
