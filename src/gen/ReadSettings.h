#pragma once

#include "BoxSettings.h"

#include <QString>
#include <optional>

// What a statement read back from code sets in the form: the tab it belongs to and, for each field
// of BoxSettings, either the value to set or nothing, which leaves the field as it is. Every field
// that enters the code of the statement is set; fields that play no part in it stay unset.
struct ReadSettings {
    int SSTab = 0; // 0 MsgBox, 1 InputBox
#define PARLANTO_READ_FIELD(kind, control, key, stored, saved, regenerates, step, initial)                   \
    std::optional<PARLANTO_READ_TYPE(kind, control)> PARLANTO_FIELD(control);
    PARLANTO_FORM_CONTROLS(PARLANTO_READ_FIELD)
#undef PARLANTO_READ_FIELD

    // Sets the active tab and every field that holds a value; the others keep theirs.
    void applyTo(BoxSettings &settings) const;

    bool operator==(const ReadSettings &other) const;
    bool operator!=(const ReadSettings &other) const
    {
        return !(*this == other);
    }
};
