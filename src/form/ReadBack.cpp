#include "ReadBack.h"

#include "WindowControls.h"
#include "gen/ReadSettings.h"
#include "store/SettingsBatch.h"

namespace ReadBack {

namespace {

void setOption(WindowControls &window, OptionGroup group, const std::optional<int> &index)
{
    if (index)
        window.selectOption(group, *index);
}

void setCheck(WindowControls &window, CheckBox box, const std::optional<int> &value)
{
    if (value)
        window.setCheck(box, *value);
}

void setText(WindowControls &window, TextField field, const std::optional<QString> &text)
{
    if (text)
        window.setText(field, *text);
}

} // namespace

void apply(WindowControls &window, const ReadSettings &read)
{
    // The reactions' writes reach the disk together, as at start-up.
    const SettingsBatch batch;
    if (read.Combo_Enter)
        window.selectEnterPosition(*read.Combo_Enter);
    setText(window, TextField::txt_Dim, read.txt_Dim);
    setCheck(window, CheckBox::Check_vbMsgBoxRight, read.Check_vbMsgBoxRight);
    setCheck(window, CheckBox::Check_RightToLeft, read.Check_RightToLeft);
    setCheck(window, CheckBox::Check_Komplett, read.Check_Komplett);
    setCheck(window, CheckBox::Check_SelectCase, read.Check_SelectCase);
    setOption(window, OptionGroup::Option_Default, read.Option_Default);
    setText(window, TextField::txt_Context, read.txt_Context);
    setText(window, TextField::txt_Helpfile, read.txt_Helpfile);

    // As at start-up: the menu item first, then the option, whose reaction settles the pair and
    // saves the code form when it changes.
    if (read.MsgBox_Codelaenge) {
        const int index = *read.MsgBox_Codelaenge ? 0 : 1;
        window.setMenuChecked(index == 0 ? MenuItem::MsgBox_Codelaenge0 : MenuItem::MsgBox_Codelaenge1, true);
        window.selectOption(OptionGroup::Option_MsgBox, index);
    }

    setText(window, TextField::Text_Titel, read.Text_Titel);
    setCheck(window, CheckBox::Check_Title, read.Check_Title);
    setText(window, TextField::Text_MSGBOX, read.Text_MSGBOX);

    // The reaction runs even when the member was selected already, so the preview shows it.
    if (read.Option_Button && window.selectOption(OptionGroup::Option_Button, *read.Option_Button))
        window.runButtonReaction(*read.Option_Button);

    setOption(window, OptionGroup::Option_Standartfläche, read.Option_Standartfläche);
    setOption(window, OptionGroup::Option_Symbol, read.Option_Symbol);
    setText(window, TextField::Text_Vorgabe, read.Text_Vorgabe);
    setText(window, TextField::Text_Bedinung, read.Text_Bedinung);
    setOption(window, OptionGroup::Option_Norm, read.Option_Norm);
    setCheck(window, CheckBox::Check_IfThen, read.Check_IfThen);
    // The enabling of the condition controls follows the state just set, as after start-up.
    window.runIfThenReaction();
    setOption(window, OptionGroup::Option_InputBoxBedingung, read.Option_InputBoxBedingung);
    setCheck(window, CheckBox::Check_Help, read.Check_Help);
    setText(window, TextField::txt_XPos, read.txt_XPos);
    setText(window, TextField::txt_YPos, read.txt_YPos);
    setCheck(window, CheckBox::Check_InputVariable, read.Check_InputVariable);

    window.selectTab(read.SSTab);
    // Selecting the tab it stands on already regenerates nothing, and the condition controls
    // never do: the result boxes show the statement's code only after this run.
    window.regenerate();
}

} // namespace ReadBack
