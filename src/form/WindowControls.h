#pragma once

#include "gen/FormFields.h"

#include <QString>
#include <optional>

// What the start-up, shut-down and reset sequences, the title history and the menu toggles need
// of the main window. The window implements it; the sequences never see a widget. It holds no
// state of its own: what the sequences keep between start-up and shut-down (the notes keeper) is
// passed to them beside it.
//
// Every setter behaves as if the user had made the change: the control's own reaction runs at
// once, nested inside the call (an option group only when a member becomes selected, a check box
// only when its value changes, a text box and Combo_Enter on every set). Setting a menu check mark
// raises nothing.

// The controls of each kind: the switches of the notes tab, then the rows of the form, in the
// order of gen/FormFields.h. A control named in a row must be a member of its kind's enum (else
// the row does not compile), and every member must have its row in the same order
// (ControlReactions.cpp checks it).
enum class OptionGroup {
    Option_Default,
    Option_MsgBox,
    Option_Button,
    Option_Standartfläche,
    Option_Symbol,
    Option_Norm,
    Option_InputBoxBedingung,
};
enum class CheckBox {
    Check_Memory,
    Check_VBCodeListe,
    Check_vbMsgBoxRight,
    Check_RightToLeft,
    Check_Komplett,
    Check_SelectCase,
    Check_Title,
    Check_IfThen,
    Check_Help,
    Check_InputVariable,
};
enum class TextField {
    txt_Dim,
    txt_Context,
    txt_Helpfile,
    Text_Titel,
    Text_MSGBOX,
    Text_Vorgabe,
    Text_Bedinung,
    txt_XPos,
    txt_YPos,
};
// Combo_Enter, the list of line-break forms; its selected position is saved.
enum class DropDownList {
    Combo_Enter,
};

namespace FormKinds {
#define PARLANTO_KIND_NAME(kind, ...) #kind,
inline constexpr const char *rows[]
    = {PARLANTO_FORM_SWITCHES(PARLANTO_KIND_NAME) PARLANTO_FORM_CONTROLS(PARLANTO_KIND_NAME)};
#undef PARLANTO_KIND_NAME

constexpr bool sameName(const char *a, const char *b)
{
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr int count(const char *kind)
{
    int n = 0;
    for (const char *row : rows)
        n += sameName(row, kind) ? 1 : 0;
    return n;
}
} // namespace FormKinds

// How many controls of each kind there are, counted from the same rows.
inline constexpr int optionGroupCount = FormKinds::count("Option");
inline constexpr int checkBoxCount = FormKinds::count("Check");
inline constexpr int textFieldCount = FormKinds::count("Text");
inline constexpr int dropDownListCount = FormKinds::count("Enter");

enum class MenuItem {
    Menü_Setup,
    NoMsgbox_Zwischenablage,
    MsgBox_Codelaenge0,
    MsgBox_Codelaenge1,
};

class WindowControls {
public:
    virtual ~WindowControls() = default;

    // Selects the member with that index. False, and nothing changes, when the group has no such
    // member.
    virtual bool selectOption(OptionGroup group, int index) = 0;
    virtual std::optional<int> selectedOption(OptionGroup group) const = 0;

    // Sets a check box to a Visual Basic check value: 0 clear, 1 set, 2 greyed (counts as set).
    // False, and nothing changes, for any other value.
    virtual bool setCheck(CheckBox box, int value) = 0;
    virtual int check(CheckBox box) const = 0;

    virtual void setText(TextField field, const QString &text) = 0;
    virtual QString text(TextField field) const = 0;

    virtual void setMenuChecked(MenuItem item, bool checked) = 0;
    virtual bool menuChecked(MenuItem item) const = 0;

    // Combo_Enter: its list lines and the selected position (-1 when none).
    virtual void addEnterItem(const QString &line) = 0;
    virtual bool selectEnterPosition(int position) = 0; // false when outside the list
    virtual int enterPosition() const = 0;

    // The drop-down list of Text_Titel (kept sorted by the control); the edit text is untouched.
    virtual void clearTitleList() = 0;
    virtual void addTitleListItem(const QString &title) = 0;

    // The notes list of the "meine Codes" tab, with CR LF line breaks.
    virtual void setNotes(const QString &text) = 0;
    virtual QString notes() const = 0;
    // Adds text at the end of the notes list as one edit, which the user can take back, and shows
    // it; the lines before it stay untouched.
    virtual void appendNotes(const QString &text) { setNotes(notes() + text); }
    // A list whose file could not be read is not saved in this run; the window may say so by
    // letting the user not type into it.
    virtual void setNotesReadOnly(bool readOnly) { Q_UNUSED(readOnly); }

    virtual void selectTab(int index) = 0;
    virtual int currentTab() const = 0;

    // Reactions that the sequences run explicitly, whether the value changed or not.
    virtual void runButtonReaction(int index) = 0; // save "Button", preview picture, regenerate
    virtual void runIfThenReaction() = 0; // enabling rules of the condition controls

    virtual void regenerate() = 0; // SetzeMSGBOX without the live dialog
    // While held, regenerate() does nothing; a sequence that sets many controls in a row holds it
    // and regenerates once at its end.
    virtual void holdRegeneration(bool held) { Q_UNUSED(held); }
    virtual void focusTitle() = 0;
};
