#pragma once

#include "FormFields.h"

#include <QString>
#include <optional>

// Everything code generation reads: a snapshot of the main window's input controls, taken afresh
// at the start of every run of SetzeMSGBOX. Each field bears the name of its control. Check states
// are the check box's integer value (every non-zero value counts as set), option groups hold the
// index of their selected member (flag values for Option_Symbol and Option_Standartfläche), and
// the groups that can be left without a selection are optional. Texts carry their line breaks as
// CR LF. The defaults are the state in which the window is created. The fields are the rows of
// PARLANTO_FORM_CONTROLS (FormFields.h), and the tab.
struct BoxSettings {
    int SSTab = 2; // active tab: 0 MsgBox, 1 InputBox, 2 If... Then, 3 Definition, 4 meine Codes
#define PARLANTO_BOX_FIELD(kind, control, key, stored, saved, regenerates, step, initial)                    \
    PARLANTO_BOX_TYPE(kind, control) PARLANTO_FIELD(control) = initial;
    PARLANTO_FORM_CONTROLS(PARLANTO_BOX_FIELD)
#undef PARLANTO_BOX_FIELD
};

// A check box counts as set at any value other than 0 (a greyed box, 2, counts too).
inline bool isSet(int checkState)
{
    return checkState != 0;
}
