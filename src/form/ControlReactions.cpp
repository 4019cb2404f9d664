/*
 * Builds one compile-time table with a row per form control from the switch and control macro
 * lists, checks at compile time that rows follow member order and that keys differ, and answers
 * lookups on it. The lookups give a control's name, whether a change is written to the store at
 * once, whether it regenerates and in which order, and its current value as the text its key
 * stores.
 */
#include "ControlReactions.h"

namespace ControlReactions {

namespace {

// Switch rows come first, then control rows; switch rows always get Step::None. The static_asserts
// below depend on this row order.
constexpr std::array<ControlReaction, controlCount> rows{{
#define PARLANTO_SWITCH_ROW(kind, control, key, stored, saved, regenerates)                                  \
    {PARLANTO_CONTROL_##kind(control), #control, SettingKey::key, Saved::saved, Regenerates::regenerates,    \
        Step::None},
    PARLANTO_FORM_SWITCHES(PARLANTO_SWITCH_ROW)
#undef PARLANTO_SWITCH_ROW
#define PARLANTO_CONTROL_ROW(kind, control, key, stored, saved, regenerates, step, initial)                  \
    {PARLANTO_CONTROL_##kind(control), #control, SettingKey::key, Saved::saved, Regenerates::regenerates,    \
        Step::step},
        PARLANTO_FORM_CONTROLS(PARLANTO_CONTROL_ROW)
#undef PARLANTO_CONTROL_ROW
}};

// The rows of the controls of kind E name its members one after the other, first to last.
template <typename E> constexpr bool inMemberOrder()
{
    // Counts the rows of kind E seen so far: CheckBox rows naming members 0, 1, 2 pass, while rows
    // naming 0 and 2 fail at the second row, where next is 1.
    int next = 0;
    for (const ControlReaction &row : rows) {
        if (const E *member = std::get_if<E>(&row.control)) {
            if (int(*member) != next)
                return false;
            ++next;
        }
    }
    return true;
}

constexpr bool keysDiffer()
{
    // Compares every pair of rows, which costs nothing at run time because it only runs inside
    // static_assert.
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].key == rows[j].key)
                return false;
        }
    }
    return true;
}

static_assert(inMemberOrder<OptionGroup>(), "OptionGroup lists the option rows in their order");
static_assert(inMemberOrder<CheckBox>(), "CheckBox lists the check box rows in their order");
static_assert(inMemberOrder<TextField>(), "TextField lists the text rows in their order");
static_assert(inMemberOrder<DropDownList>(), "DropDownList lists Combo_Enter's row");
static_assert(keysDiffer(), "no two controls share a key");

// Each control's value as its key holds it.
struct ValueText {
    const WindowControls &window;

    QString operator()(OptionGroup group) const
    {
        const std::optional<int> index = window.selectedOption(group);
        // With no option selected the key holds empty text.
        return index ? QString::number(*index) : QString();
    }
    QString operator()(CheckBox box) const { return QString::number(window.check(box)); }
    QString operator()(TextField field) const { return window.text(field); }
    // The drop-down list stores the enter position as a number, not the item's text.
    QString operator()(DropDownList) const { return QString::number(window.enterPosition()); }
};

} // namespace

const std::array<ControlReaction, controlCount> &table()
{
    return rows;
}

const ControlReaction &of(Control control)
{
    // Scans the rows in order; a control that matches no row is treated as impossible.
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
    // Rows of any other Saved kind are not written here.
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
    // BeforeSaving regenerates before writing; every other row writes first and then regenerates
    // unless it is marked No.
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
    // Picks the ValueText overload that matches the variant's current kind.
    return std::visit(ValueText{window}, control);
}

} // namespace ControlReactions
