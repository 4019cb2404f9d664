#pragma once

#include "form/WindowControls.h"
#include "gen/BoxSettings.h"

// Sets every control of a started window to the form's value, through the setters, so that each
// reaction runs as if the user had made the change; the tab last. A group whose field is empty
// keeps its selection.
inline void putForm(WindowControls &window, const BoxSettings &form)
{
    const auto option = [&window](OptionGroup group, const std::optional<int> &index) {
        if (index)
            window.selectOption(group, *index);
    };
    window.setText(TextField::txt_Dim, form.txt_Dim);
    window.setCheck(CheckBox::Check_Title, form.Check_Title);
    window.setText(TextField::Text_Titel, form.Text_Titel);
    window.setText(TextField::Text_MSGBOX, form.Text_MSGBOX);
    window.selectEnterPosition(form.Combo_Enter);
    option(OptionGroup::Option_Button, form.Option_Button);
    option(OptionGroup::Option_Symbol, form.Option_Symbol);
    window.setCheck(CheckBox::Check_Help, form.Check_Help);
    window.setText(TextField::txt_Helpfile, form.txt_Helpfile);
    window.setText(TextField::txt_Context, form.txt_Context);
    option(OptionGroup::Option_Standartfläche, form.Option_Standartfläche);
    window.setCheck(CheckBox::Check_RightToLeft, form.Check_RightToLeft);
    window.setCheck(CheckBox::Check_vbMsgBoxRight, form.Check_vbMsgBoxRight);
    window.setCheck(CheckBox::Check_IfThen, form.Check_IfThen);
    option(OptionGroup::Option_InputBoxBedingung, form.Option_InputBoxBedingung);
    option(OptionGroup::Option_Norm, form.Option_Norm);
    window.setText(TextField::Text_Bedinung, form.Text_Bedinung);
    window.setCheck(CheckBox::Check_Komplett, form.Check_Komplett);
    window.setCheck(CheckBox::Check_SelectCase, form.Check_SelectCase);
    window.setMenuChecked(
        form.MsgBox_Codelaenge ? MenuItem::MsgBox_Codelaenge0 : MenuItem::MsgBox_Codelaenge1, true);
    window.selectOption(OptionGroup::Option_MsgBox, form.MsgBox_Codelaenge ? 0 : 1);
    option(OptionGroup::Option_Default, form.Option_Default);
    window.setText(TextField::Text_Vorgabe, form.Text_Vorgabe);
    window.setText(TextField::txt_XPos, form.txt_XPos);
    window.setText(TextField::txt_YPos, form.txt_YPos);
    window.setCheck(CheckBox::Check_InputVariable, form.Check_InputVariable);
    window.selectTab(form.SSTab);
}
