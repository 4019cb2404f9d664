#pragma once

#include "SettingsStore.h"

// How the text of a key is written and read back: an index, a check box value, a Boolean text or
// free text. The form of each key sits beside its name and default in the key table
// (SettingsStore.cpp).
enum class SettingForm {
    Index, // decimal text, read back as a 16-bit signed whole number
    Check, // "0" or "1", read back as a whole number
    Boolean, // "True" or "False"
    FreeText, // the control's whole text, unchanged
};

SettingForm settingForm(SettingKey key);
QString settingDefault(SettingKey key);
