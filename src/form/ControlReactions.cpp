#include "ControlReactions.h"

namespace ControlReactions {

namespace {

constexpr std::array<ControlReaction, controlCount> rows{{
#define PARLANTO_SWITCH_ROW(kind, control, key, stored, saved, regenerates)                                  \
    {PARLANTO_CONTROL_##kind(control), #control, SettingKey::key, Saved::saved, Regenerates::regenerates,    \
        Step::None},
    PARLANTO_FORM_SWITCHES(PARLANTO_SWITCH_ROW)
#undef PARLANTO_SWITCH_ROW
#define PARLANTO_CONTROL_ROW(                                                                                \
    kind, control, field, key, stored, saved, regenerates, step, Box, Read, initial)                         \
    {PARLANTO_CONTROL_##kind(control), #control, SettingKey::key, Saved::saved, Regenerates::regenerates,    \
        Step::step},
        PARLANTO_FORM_CONTROLS(PARLANTO_CONTROL_ROW)
#undef PARLANTO_CONTROL_ROW
}};

constexpr int rowsOf(const Control &control)
{
    int count = 0;
    for (const ControlReaction &row : rows)
        count += row.control == control ? 1 : 0;
    return count;
}

template <typename E> constexpr bool eachOnce(int count)
{
    for (int i = 0; i < count; ++i) {
        if (rowsOf(E(i)) != 1)
            return false;
    }
    return true;
}

constexpr bool keysDiffer()
{
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].key == rows[j].key)
                return false;
        }
    }
    return true;
}

static_assert(eachOnce<OptionGroup>(optionGroupCount), "every option group has exactly one row");
static_assert(eachOnce<CheckBox>(checkBoxCount), "every check box has exactly one row");
static_assert(eachOnce<TextField>(textFieldCount), "every text field has exactly one row");
static_assert(eachOnce<DropDownList>(dropDownListCount), "Combo_Enter has one row");
static_assert(keysDiffer(), "no two controls share a key");

// Each control's value as its key holds it.
struct ValueText {
    const WindowControls &window;

    QString operator()(OptionGroup group) const
    {
        const std::optional<int> index = window.selectedOption(group);
        return index ? QString::number(*index) : QString();
    }
    QString operator()(CheckBox box) const { return QString::number(window.check(box)); }
    QString operator()(TextField field) const { return window.text(field); }
    QString operator()(DropDownList) const { return QString::number(window.enterPosition()); }
};

} // namespace

const std::array<ControlReaction, controlCount> &table()
{
    return rows;
}

const ControlReaction &of(Control control)
{
    for (const ControlReaction &row : rows) {
        if (row.control == control)
            return row;
    }
    Q_UNREACHABLE();
}

QString nameOf(Control control)
{
    return QString::fromUtf8(of(control).name);
}

void saveAtOnce(SettingsStore &store, Control control, int value)
{
    const ControlReaction &row = of(control);
    if (row.saved == Saved::AtOnce)
        store.write(row.key, QString::number(value));
}

void regenerate(WindowControls &window, Control control)
{
    if (of(control).regenerates != Regenerates::No)
        window.regenerate();
}

void finish(SettingsStore &store, WindowControls &window, Control control, int value)
{
    if (of(control).regenerates == Regenerates::BeforeSaving) {
        window.regenerate();
        saveAtOnce(store, control, value);
    } else {
        saveAtOnce(store, control, value);
        regenerate(window, control);
    }
}

QString currentValue(const WindowControls &window, Control control)
{
    return std::visit(ValueText{window}, control);
}

} // namespace ControlReactions
