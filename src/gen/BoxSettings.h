#pragma once

#include <QString>
#include <optional>

// Everything code generation reads: a snapshot of the main window's input controls, taken afresh
// at the start of every run of SetzeMSGBOX. Each field bears the name of its control. Check states
// are the check box's integer value (every non-zero value counts as set), option groups hold the
// index of their selected member (flag values for Option_Symbol and Option_Standartfläche), and
// the groups that can be left without a selection are optional. Texts carry their line breaks as
// CR LF. The defaults are the state in which the window is created.
struct BoxSettings {
    QString txt_Dim = QStringLiteral("Ergebnis");
    int Check_Title = 0;
    QString Text_Titel;
    QString Text_MSGBOX;
    int Combo_Enter = -1; // list index, -1 when no line is selected
    int SSTab = 2; // active tab: 0 MsgBox, 1 InputBox, 2 If... Then, 3 Definition, 4 meine Codes
    std::optional<int> Option_Button = 0; // 0 to 5
    std::optional<int> Option_Symbol = 0; // 0, 16, 32, 48, 64
    int Check_Help = 0;
    QString txt_Helpfile;
    QString txt_Context;
    std::optional<int> Option_Standartfläche = 0; // 0, 256, 512, 768
    int Check_RightToLeft = 0;
    int Check_vbMsgBoxRight = 0;
    int Check_IfThen = 0;
    std::optional<int> Option_InputBoxBedingung; // 0 to 5
    std::optional<int> Option_Norm; // 0 to 6; 6 compares with Text_Bedinung
    QString Text_Bedinung;
    int Check_Komplett = 0;
    int Check_SelectCase = 0; // the complete form evaluates in Select Case instead of If
    bool MsgBox_Codelaenge = true; // check mark of item 0: string code; clear: numeric code
    std::optional<int> Option_Default = 2; // 0 to 10
    QString Text_Vorgabe;
    QString txt_XPos;
    QString txt_YPos;
    int Check_InputVariable = 0; // the InputBox's answer goes into the variable txt_Dim
};

// A check box counts as set at any value other than 0 (a greyed box, 2, counts too).
inline bool isSet(int checkState)
{
    return checkState != 0;
}
