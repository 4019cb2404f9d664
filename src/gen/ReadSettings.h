#pragma once

#include "BoxSettings.h"

#include <QString>
#include <optional>

// What a statement read back from code sets in the form: the tab it belongs to and, for each field
// of BoxSettings, either the value to set or nothing, which leaves the field as it is. Every field
// that enters the code of the statement is set; fields that play no part in it stay unset.
struct ReadSettings {
    int SSTab = 0; // 0 MsgBox, 1 InputBox
    std::optional<QString> txt_Dim;
    std::optional<int> Check_Title;
    std::optional<QString> Text_Titel;
    std::optional<QString> Text_MSGBOX;
    std::optional<int> Combo_Enter;
    std::optional<int> Option_Button;
    std::optional<int> Option_Symbol;
    std::optional<int> Check_Help;
    std::optional<QString> txt_Helpfile;
    std::optional<QString> txt_Context;
    std::optional<int> Option_Standartfläche;
    std::optional<int> Check_RightToLeft;
    std::optional<int> Check_vbMsgBoxRight;
    std::optional<int> Check_IfThen;
    std::optional<int> Option_InputBoxBedingung;
    std::optional<int> Option_Norm;
    std::optional<QString> Text_Bedinung;
    std::optional<int> Check_Komplett;
    std::optional<int> Check_SelectCase;
    std::optional<bool> MsgBox_Codelaenge;
    std::optional<int> Option_Default;
    std::optional<QString> Text_Vorgabe;
    std::optional<QString> txt_XPos;
    std::optional<QString> txt_YPos;
    std::optional<int> Check_InputVariable;

    // Sets the active tab and every field that holds a value; the others keep theirs.
    void applyTo(BoxSettings &settings) const;

    bool operator==(const ReadSettings &other) const;
    bool operator!=(const ReadSettings &other) const { return !(*this == other); }
};
