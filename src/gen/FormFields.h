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
//   control      the control's name in the window; its field in BoxSettings and ReadSettings has
//                the same name, except Option_MsgBox's (PARLANTO_FIELD)
//   key          its setting key, the key's name in the store
//   stored       the key's value while the store holds none
//   saved        AtOnce: by the reaction whatever is remembered; AtShutDown: by shut-down, only
//                when settings are remembered; AtShutDownLast: the same, after the others
//   regenerates  No, Yes (last step of the reaction), BeforeSaving (and then saves)
//   step         what start-up and read-back do besides setting the control: None; CodeForm (the
//                menu pair first); Prompt (held to FormDefaults::promptLimit); ButtonPreview (the
//                preview reaction, also when the member was selected already); IfThenEnabling
//                (the condition controls' enabling, also when nothing was read)
//   initial      the field's value in a window just created
//
// An option group's field holds the index of its selected member, except Option_Standartfläche's
// and Option_Symbol's, which hold the member's flag value. The members are those of the tables
// in gen/VbConstants.h: Vb::defaultArguments (Option_Default), Vb::buttonSets (Option_Button),
// Vb::defaultButtons and Vb::icons after a first member that adds nothing, Vb::comparedConstants
// (Option_Norm, whose Vb::customComparedValue compares with Text_Bedinung) and Vb::operators
// (Option_InputBoxBedingung). Check_SelectCase writes the complete form as Select Case;
// Check_InputVariable puts the InputBox's answer into the variable txt_Dim. Texts carry CR LF.
// clang-format off
#define PARLANTO_FORM_CONTROLS(X)                                                                                                              \
    X(Enter,  Combo_Enter,              Combo_Enter,              "0",                      AtShutDownLast, Yes,          None,           -1)                                           \
    X(Text,   txt_Dim,                  txt_Dim,                  FormDefaults::resultName, AtShutDownLast, No,           None,           QString::fromUtf8(FormDefaults::resultName))  \
    X(Check,  Check_vbMsgBoxRight,      Check_vbMsgBoxRight,      "0",                      AtOnce,         Yes,          None,           0)                                            \
    X(Check,  Check_RightToLeft,        Check_RightToLeft,        "0",                      AtOnce,         Yes,          None,           0)                                            \
    X(Check,  Check_Komplett,           Check_Komplett,           "0",                      AtOnce,         No,           None,           0)                                            \
    X(Check,  Check_SelectCase,         Check_SelectCase,         "0",                      AtOnce,         No,           None,           0)                                            \
    X(Option, Option_Default,           Option_Default,           "2",                      AtOnce,         BeforeSaving, None,           2)                                            \
    X(Text,   txt_Context,              txt_Context,              "",                       AtShutDown,     Yes,          None,           {})                                           \
    X(Text,   txt_Helpfile,             txt_Helpfile,             "",                       AtShutDown,     Yes,          None,           {})                                           \
    X(Option, Option_MsgBox,            MsgBox_Codelaenge,        "1",                      AtOnce,         Yes,          CodeForm,       true)                                         \
    X(Text,   Text_Titel,               Title,                    FormDefaults::greeting,   AtShutDown,     Yes,          None,           {})                                           \
    X(Check,  Check_Title,              NoTitle,                  "0",                      AtShutDown,     Yes,          None,           0)                                            \
    X(Text,   Text_MSGBOX,              BoxText,                  FormDefaults::greeting,   AtShutDown,     Yes,          Prompt,         {})                                           \
    X(Option, Option_Button,            Button,                   "0",                      AtOnce,         Yes,          ButtonPreview,  0)                                            \
    X(Option, Option_Standartfläche,    Default,                  "0",                      AtOnce,         Yes,          None,           0)                                            \
    X(Option, Option_Symbol,            Symbol,                   "0",                      AtOnce,         Yes,          None,           0)                                            \
    X(Text,   Text_Vorgabe,             Text_Vorgabe,             "",                       AtShutDown,     Yes,          None,           {})                                           \
    X(Text,   Text_Bedinung,            Text_Bedinung,            "",                       AtShutDown,     No,           None,           {})                                           \
    X(Option, Option_Norm,              Option_Norm,              "6",                      AtOnce,         No,           None,           std::nullopt)                                 \
    X(Check,  Check_IfThen,             Check_IfThen,             "0",                      AtShutDown,     No,           IfThenEnabling, 0)                                            \
    X(Option, Option_InputBoxBedingung, Option_InputBoxBedingung, "0",                      AtOnce,         No,           None,           std::nullopt)                                 \
    X(Check,  Check_Help,               HelpButton,               "0",                      AtOnce,         Yes,          None,           0)                                            \
    X(Text,   txt_XPos,                 XPos,                     "",                       AtShutDown,     Yes,          None,           {})                                           \
    X(Text,   txt_YPos,                 YPos,                     "",                       AtShutDown,     Yes,          None,           {})                                           \
    X(Check,  Check_InputVariable,      Check_InputVariable,      "0",                      AtOnce,         Yes,          None,           0)

// The two switches of the notes tab: remembered like the controls above, but read at every
// start, before the title history, and never part of the code or of a statement.
#define PARLANTO_FORM_SWITCHES(X)                                                                  \
    X(Check, Check_Memory,      Check_Memory,      "1", AtOnce, No)                                \
    X(Check, Check_VBCodeListe, Check_VBCodeListe, "1", AtOnce, No)
// clang-format on

// The types of a row's field follow from its kind: Box in BoxSettings, Read (held as an optional)
// in ReadSettings.
namespace FormKind {
struct Option {
    using Box = std::optional<int>; // no member selected: nothing
    using Read = int;
};
struct Check {
    using Box = int;
    using Read = int;
};
struct Text {
    using Box = QString;
    using Read = QString;
};
struct Enter {
    using Box = int;
    using Read = int;
};
} // namespace FormKind

// The one row whose field is not named and typed as above: Option_MsgBox keeps the code form in
// MsgBox_Codelaenge, the name of its key, as a bool that is true for member 0, the string code.
#define PARLANTO_FIELD_OF_Option_MsgBox ~, MsgBox_Codelaenge, bool

// A row's field name and its two types. PARLANTO_FIELD_OF_<control> expands to three items only
// for the row above; for any other control it stays one unknown name, and the pick falls on the
// name and the types of its kind.
#define PARLANTO_PICK_2(a, b, ...) b
#define PARLANTO_PICK_3(a, b, c, ...) c
#define PARLANTO_PICK_2_OF(...) PARLANTO_PICK_2(__VA_ARGS__)
#define PARLANTO_PICK_3_OF(...) PARLANTO_PICK_3(__VA_ARGS__)
#define PARLANTO_FIELD(control) PARLANTO_PICK_2_OF(PARLANTO_FIELD_OF_##control, control, ~)
#define PARLANTO_BOX_TYPE(kind, control)                                                                     \
    PARLANTO_PICK_3_OF(PARLANTO_FIELD_OF_##control, ~, FormKind::kind::Box, ~)
#define PARLANTO_READ_TYPE(kind, control)                                                                    \
    PARLANTO_PICK_3_OF(PARLANTO_FIELD_OF_##control, ~, FormKind::kind::Read, ~)
// The field's name as text.
#define PARLANTO_TEXT(name) #name
#define PARLANTO_TEXT_OF(name) PARLANTO_TEXT(name)
#define PARLANTO_FIELD_TEXT(control) PARLANTO_TEXT_OF(PARLANTO_FIELD(control))
