#pragma once

#include <QString>
#include <optional>

// The form's fixed texts and its one limit, each in one place.
namespace FormDefaults {
inline constexpr char greeting[] = "Hallo Welt"; // title and text of a new form
inline constexpr char resultName[] = "Ergebnis"; // the name of the answer's variable
// The prompt box takes at most this many characters, each line break counting as its two.
inline constexpr int promptLimit = 1024;
} // namespace FormDefaults

// The controls of the form that the code is built from, one row each, in the order start-up puts
// the remembered values into them and read-back the values of a statement. Each layer expands the
// columns it needs: the generator's BoxSettings and the reader's ReadSettings (gen), the keys of
// the settings store (store), the control enums, the table of control reactions, the snapshot,
// start-up and read-back (form). A row added here reaches all of them; a field that the generator
// reads but that has no row here does not exist.
//
//   kind         Option (an option group), Check (a check box), Text (a text box), Enter (Combo_Enter)
//   control      the control's name in the window
//   field        its field in BoxSettings and ReadSettings
//   key          its setting key, the key's name in the store
//   stored       the key's value while the store holds none
//   saved        AtOnce: by the reaction whatever is remembered; AtShutDown: by shut-down, only
//                when settings are remembered; AtShutDownLast: the same, after the others
//   regenerates  No, Yes (last step of the reaction), BeforeSaving (and then saves)
//   step         what start-up and read-back do besides setting the control: None; CodeForm (the
//                menu pair first); Prompt (held to FormDefaults::promptLimit); ButtonPreview (the
//                preview reaction, also when the member was selected already); IfThenEnabling
//                (the condition controls' enabling, also when nothing was read)
//   Box, Read    the field's type in BoxSettings, the value's type in ReadSettings
//   initial      the field's value in a window just created
//
// Values of the option groups: Option_Default 0 to 10, Option_MsgBox 0 and 1 (the field is true
// for 0, the string code), Option_Button 0 to 5, Option_Standartfläche 0, 256, 512, 768,
// Option_Symbol 0, 16, 32, 48, 64, Option_Norm 0 to 7 (6 compares with Text_Bedinung),
// Option_InputBoxBedingung 0 to 5. Check_SelectCase writes the complete form as Select Case;
// Check_InputVariable puts the InputBox's answer into the variable txt_Dim. Texts carry CR LF.
// clang-format off
#define PARLANTO_FORM_CONTROLS(X)                                                                                                              \
    X(Enter,  Combo_Enter,              Combo_Enter,              Combo_Enter,              "0",                    AtShutDownLast, Yes,          None,           int,                int,     -1)            \
    X(Text,   txt_Dim,                  txt_Dim,                  txt_Dim,                  FormDefaults::resultName, AtShutDownLast, No,         None,           QString,            QString, QString::fromUtf8(FormDefaults::resultName)) \
    X(Check,  Check_vbMsgBoxRight,      Check_vbMsgBoxRight,      Check_vbMsgBoxRight,      "0",                    AtOnce,         Yes,          None,           int,                int,     0)             \
    X(Check,  Check_RightToLeft,        Check_RightToLeft,        Check_RightToLeft,        "0",                    AtOnce,         Yes,          None,           int,                int,     0)             \
    X(Check,  Check_Komplett,           Check_Komplett,           Check_Komplett,           "0",                    AtOnce,         No,           None,           int,                int,     0)             \
    X(Check,  Check_SelectCase,         Check_SelectCase,         Check_SelectCase,         "0",                    AtOnce,         No,           None,           int,                int,     0)             \
    X(Option, Option_Default,           Option_Default,           Option_Default,           "2",                    AtOnce,         BeforeSaving, None,           std::optional<int>, int,     2)             \
    X(Text,   txt_Context,              txt_Context,              txt_Context,              "",                     AtShutDown,     Yes,          None,           QString,            QString, {})            \
    X(Text,   txt_Helpfile,             txt_Helpfile,             txt_Helpfile,             "",                     AtShutDown,     Yes,          None,           QString,            QString, {})            \
    X(Option, Option_MsgBox,            MsgBox_Codelaenge,        MsgBox_Codelaenge,        "1",                    AtOnce,         Yes,          CodeForm,       bool,               bool,    true)          \
    X(Text,   Text_Titel,               Text_Titel,               Title,                    FormDefaults::greeting, AtShutDown,     Yes,          None,           QString,            QString, {})            \
    X(Check,  Check_Title,              Check_Title,              NoTitle,                  "0",                    AtShutDown,     Yes,          None,           int,                int,     0)             \
    X(Text,   Text_MSGBOX,              Text_MSGBOX,              BoxText,                  FormDefaults::greeting, AtShutDown,     Yes,          Prompt,         QString,            QString, {})            \
    X(Option, Option_Button,            Option_Button,            Button,                   "0",                    AtOnce,         Yes,          ButtonPreview,  std::optional<int>, int,     0)             \
    X(Option, Option_Standartfläche,    Option_Standartfläche,    Default,                  "0",                    AtOnce,         Yes,          None,           std::optional<int>, int,     0)             \
    X(Option, Option_Symbol,            Option_Symbol,            Symbol,                   "0",                    AtOnce,         Yes,          None,           std::optional<int>, int,     0)             \
    X(Text,   Text_Vorgabe,             Text_Vorgabe,             Text_Vorgabe,             "",                     AtShutDown,     Yes,          None,           QString,            QString, {})            \
    X(Text,   Text_Bedinung,            Text_Bedinung,            Text_Bedinung,            "",                     AtShutDown,     No,           None,           QString,            QString, {})            \
    X(Option, Option_Norm,              Option_Norm,              Option_Norm,              "6",                    AtOnce,         No,           None,           std::optional<int>, int,     std::nullopt)  \
    X(Check,  Check_IfThen,             Check_IfThen,             Check_IfThen,             "0",                    AtShutDown,     No,           IfThenEnabling, int,                int,     0)             \
    X(Option, Option_InputBoxBedingung, Option_InputBoxBedingung, Option_InputBoxBedingung, "0",                    AtOnce,         No,           None,           std::optional<int>, int,     std::nullopt)  \
    X(Check,  Check_Help,               Check_Help,               HelpButton,               "0",                    AtOnce,         Yes,          None,           int,                int,     0)             \
    X(Text,   txt_XPos,                 txt_XPos,                 XPos,                     "",                     AtShutDown,     Yes,          None,           QString,            QString, {})            \
    X(Text,   txt_YPos,                 txt_YPos,                 YPos,                     "",                     AtShutDown,     Yes,          None,           QString,            QString, {})            \
    X(Check,  Check_InputVariable,      Check_InputVariable,      Check_InputVariable,      "0",                    AtOnce,         Yes,          None,           int,                int,     0)

// The two switches of the notes tab: remembered like the controls above, but read at every
// start, before the title history, and never part of the code or of a statement.
#define PARLANTO_FORM_SWITCHES(X)                                                                  \
    X(Check, Check_Memory,      Check_Memory,      "1", AtOnce, No)                                \
    X(Check, Check_VBCodeListe, Check_VBCodeListe, "1", AtOnce, No)
// clang-format on
