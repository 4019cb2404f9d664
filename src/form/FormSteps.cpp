#include "FormSteps.h"

#include "WindowControls.h"
#include "gen/BoxTexts.h"
#include "store/SettingConversions.h"

namespace FormSteps {

namespace {

// Sets one control; false when the control does not take the value.
struct Setter {
    WindowControls &window;
    const Value &value;

    bool operator()(OptionGroup group) const { return window.selectOption(group, std::get<int>(value)); }
    bool operator()(CheckBox box) const { return window.setCheck(box, std::get<int>(value)); }
    bool operator()(TextField field) const
    {
        window.setText(field, std::get<QString>(value));
        return true;
    }
    bool operator()(DropDownList) const { return window.selectEnterPosition(std::get<int>(value)); }
};

// A field of the snapshot, by the type the generator reads it in.
template <typename Box> Box fieldOf(const WindowControls &window, Control control);

template <> QString fieldOf<QString>(const WindowControls &window, Control control)
{
    return window.text(std::get<TextField>(control));
}

template <> int fieldOf<int>(const WindowControls &window, Control control)
{
    if (const auto *box = std::get_if<CheckBox>(&control))
        return window.check(*box);
    return window.enterPosition();
}

template <> std::optional<int> fieldOf<std::optional<int>>(const WindowControls &window, Control control)
{
    return window.selectedOption(std::get<OptionGroup>(control));
}

// The code form is the menu pair's check mark: true for the string code.
template <> bool fieldOf<bool>(const WindowControls &window, Control)
{
    return window.menuChecked(MenuItem::MsgBox_Codelaenge0);
}

} // namespace

QString heldToBox(TextField field, const QString &text)
{
    const auto oneLine
        = [&](int limit) { return SettingConversions::holdToLimit(BoxTexts::oneLine(text), limit); };
    switch (field) {
    case TextField::Text_MSGBOX:
        return SettingConversions::holdToLimit(text, FormDefaults::promptLimit);
    case TextField::Text_Titel:
        return oneLine(BoxTexts::titleLimit);
    case TextField::Text_Vorgabe:
        return oneLine(BoxTexts::defaultTextLimit);
    case TextField::Text_Bedinung:
        return oneLine(BoxTexts::comparedValueLimit);
    case TextField::txt_Helpfile:
        return oneLine(BoxTexts::helpFileLimit);
    case TextField::txt_Dim:
        return BoxTexts::oneLine(text);
    case TextField::txt_Context:
    case TextField::txt_XPos:
    case TextField::txt_YPos:
        return BoxTexts::isDigitText(text) ? text : QString();
    }
    return text;
}

bool set(WindowControls &window, Control control, const Value &value)
{
    return std::visit(Setter{window, value}, control);
}

void markCodeForm(WindowControls &window, int index)
{
    if (index == 0 || index == 1)
        window.setMenuChecked(index == 0 ? MenuItem::MsgBox_Codelaenge0 : MenuItem::MsgBox_Codelaenge1, true);
}

void put(WindowControls &window, const std::function<std::optional<Value>(const ControlReaction &)> &valueOf)
{
    const auto &rows = ControlReactions::table();
    for (auto row = rows.begin() + switchCount; row != rows.end(); ++row) {
        std::optional<Value> value = valueOf(*row);
        bool set = false;
        if (value) {
            if (const auto *field = std::get_if<TextField>(&row->control)) {
                value = heldToBox(*field, std::get<QString>(*value));
            } else if (row->step == Step::CodeForm) {
                // The menu item first; the option's reaction then settles the pair and saves it.
                markCodeForm(window, std::get<int>(*value));
            }
            set = FormSteps::set(window, row->control, *value);
        }
        if (row->step == Step::ButtonPreview && set) {
            // The reaction runs even when the member was selected already, so the preview shows it.
            window.runButtonReaction(std::get<int>(*value));
        } else if (row->step == Step::IfThenEnabling) {
            // The enabling of the condition controls follows the state just set.
            window.runIfThenReaction();
        }
    }
}

BoxSettings snapshot(const WindowControls &window)
{
    BoxSettings s;
    s.SSTab = window.currentTab();
#define PARLANTO_SNAPSHOT_FIELD(kind, control, key, stored, saved, regenerates, step, initial)               \
    s.PARLANTO_FIELD(control)                                                                                \
        = fieldOf<PARLANTO_BOX_TYPE(kind, control)>(window, PARLANTO_CONTROL_##kind(control));
    PARLANTO_FORM_CONTROLS(PARLANTO_SNAPSHOT_FIELD)
#undef PARLANTO_SNAPSHOT_FIELD
    return s;
}

} // namespace FormSteps
