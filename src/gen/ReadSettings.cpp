#include "ReadSettings.h"

#include <tuple>

namespace {

template <typename T> void applyField(const std::optional<T> &value, T &field)
{
    if (value)
        field = *value;
}

template <typename T> void applyField(const std::optional<T> &value, std::optional<T> &field)
{
    if (value)
        field = *value;
}

auto fields(const ReadSettings &s)
{
    return std::tie(s.SSTab, s.txt_Dim, s.Check_Title, s.Text_Titel, s.Text_MSGBOX, s.Combo_Enter,
        s.Option_Button, s.Option_Symbol, s.Check_Help, s.txt_Helpfile, s.txt_Context,
        s.Option_Standartfläche, s.Check_RightToLeft, s.Check_vbMsgBoxRight, s.Check_IfThen,
        s.Option_InputBoxBedingung, s.Option_Norm, s.Text_Bedinung, s.Check_Komplett, s.MsgBox_Codelaenge,
        s.Option_Default, s.Text_Vorgabe, s.txt_XPos, s.txt_YPos, s.Check_SelectCase, s.Check_InputVariable);
}

} // namespace

void ReadSettings::applyTo(BoxSettings &settings) const
{
    settings.SSTab = SSTab;
    applyField(txt_Dim, settings.txt_Dim);
    applyField(Check_Title, settings.Check_Title);
    applyField(Text_Titel, settings.Text_Titel);
    applyField(Text_MSGBOX, settings.Text_MSGBOX);
    applyField(Combo_Enter, settings.Combo_Enter);
    applyField(Option_Button, settings.Option_Button);
    applyField(Option_Symbol, settings.Option_Symbol);
    applyField(Check_Help, settings.Check_Help);
    applyField(txt_Helpfile, settings.txt_Helpfile);
    applyField(txt_Context, settings.txt_Context);
    applyField(Option_Standartfläche, settings.Option_Standartfläche);
    applyField(Check_RightToLeft, settings.Check_RightToLeft);
    applyField(Check_vbMsgBoxRight, settings.Check_vbMsgBoxRight);
    applyField(Check_IfThen, settings.Check_IfThen);
    applyField(Option_InputBoxBedingung, settings.Option_InputBoxBedingung);
    applyField(Option_Norm, settings.Option_Norm);
    applyField(Text_Bedinung, settings.Text_Bedinung);
    applyField(Check_Komplett, settings.Check_Komplett);
    applyField(MsgBox_Codelaenge, settings.MsgBox_Codelaenge);
    applyField(Option_Default, settings.Option_Default);
    applyField(Text_Vorgabe, settings.Text_Vorgabe);
    applyField(txt_XPos, settings.txt_XPos);
    applyField(txt_YPos, settings.txt_YPos);
    applyField(Check_SelectCase, settings.Check_SelectCase);
    applyField(Check_InputVariable, settings.Check_InputVariable);
}

bool ReadSettings::operator==(const ReadSettings &other) const
{
    return fields(*this) == fields(other);
}
