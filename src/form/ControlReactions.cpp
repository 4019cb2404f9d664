#include "ControlReactions.h"

namespace ControlReactions {

namespace {

using O = OptionGroup;
using C = CheckBox;
using T = TextField;
using K = SettingKey;
constexpr Saved atOnce = Saved::AtOnce;
constexpr Saved atShutDown = Saved::AtShutDown;

// In the order start-up reads the keys, except that Combo_Enter and txt_Dim come last, where
// shut-down writes them.
constexpr std::array<ControlReaction, optionGroupCount + checkBoxCount + textFieldCount + 1> rows{{
    {O::Option_MsgBox, "Option_MsgBox", K::MsgBox_Codelaenge, atOnce, Regenerates::Yes},
    {C::Check_Memory, "Check_Memory", K::Check_Memory, atOnce, Regenerates::No},
    {C::Check_VBCodeListe, "Check_VBCodeListe", K::Check_VBCodeListe, atOnce, Regenerates::No},
    {C::Check_vbMsgBoxRight, "Check_vbMsgBoxRight", K::Check_vbMsgBoxRight, atOnce, Regenerates::Yes},
    {C::Check_RightToLeft, "Check_RightToLeft", K::Check_RightToLeft, atOnce, Regenerates::Yes},
    {C::Check_Komplett, "Check_Komplett", K::Check_Komplett, atOnce, Regenerates::No},
    {C::Check_SelectCase, "Check_SelectCase", K::Check_SelectCase, atOnce, Regenerates::No},
    {O::Option_Default, "Option_Default", K::Option_Default, atOnce, Regenerates::BeforeSaving},
    {T::txt_Context, "txt_Context", K::txt_Context, atShutDown, Regenerates::Yes},
    {T::txt_Helpfile, "txt_Helpfile", K::txt_Helpfile, atShutDown, Regenerates::Yes},
    {T::Text_Titel, "Text_Titel", K::Title, atShutDown, Regenerates::Yes},
    {C::Check_Title, "Check_Title", K::NoTitle, atShutDown, Regenerates::Yes},
    {T::Text_MSGBOX, "Text_MSGBOX", K::BoxText, atShutDown, Regenerates::Yes},
    {O::Option_Button, "Option_Button", K::Button, atOnce, Regenerates::Yes},
    {O::Option_Standartfläche, "Option_Standartfläche", K::Default, atOnce, Regenerates::Yes},
    {O::Option_Symbol, "Option_Symbol", K::Symbol, atOnce, Regenerates::Yes},
    {T::Text_Vorgabe, "Text_Vorgabe", K::Text_Vorgabe, atShutDown, Regenerates::Yes},
    {T::Text_Bedinung, "Text_Bedinung", K::Text_Bedinung, atShutDown, Regenerates::No},
    {O::Option_Norm, "Option_Norm", K::Option_Norm, atOnce, Regenerates::No},
    {C::Check_IfThen, "Check_IfThen", K::Check_IfThen, atShutDown, Regenerates::No},
    {O::Option_InputBoxBedingung, "Option_InputBoxBedingung", K::Option_InputBoxBedingung, atOnce,
        Regenerates::No},
    {C::Check_Help, "Check_Help", K::HelpButton, atOnce, Regenerates::Yes},
    {T::txt_XPos, "txt_XPos", K::XPos, atShutDown, Regenerates::Yes},
    {T::txt_YPos, "txt_YPos", K::YPos, atShutDown, Regenerates::Yes},
    {C::Check_InputVariable, "Check_InputVariable", K::Check_InputVariable, atOnce, Regenerates::Yes},
    {DropDownList::Combo_Enter, "Combo_Enter", K::Combo_Enter, atShutDown, Regenerates::Yes},
    {T::txt_Dim, "txt_Dim", K::txt_Dim, atShutDown, Regenerates::No},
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
static_assert(rowsOf(DropDownList::Combo_Enter) == 1, "Combo_Enter has one row");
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

const std::array<ControlReaction, optionGroupCount + checkBoxCount + textFieldCount + 1> &table()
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
