#pragma once

#include "gen/FormFields.h"

#include <QString>
#include <iterator>

// Parlanto's keys in the section "Parlanto" of the application "Made by Vaskel": the two menu
// toggles, the window's place and one key for each remembered control of the form
// (gen/FormFields.h). The names, forms and defaults live in one table (SettingsStore.cpp); the
// title history keys "Top1" .. "Top20" belong to TitleSlots.
enum class SettingKey {
    Option,
    NoMsgbox_Zwischenablage,
    Fenster, // the window's place and size, kept at every close
#define PARLANTO_SWITCH_KEY(kind, control, key, stored, saved, regenerates) key,
    PARLANTO_FORM_SWITCHES(PARLANTO_SWITCH_KEY)
#undef PARLANTO_SWITCH_KEY
#define PARLANTO_CONTROL_KEY(kind, control, key, stored, saved, regenerates, step, initial) key,
        PARLANTO_FORM_CONTROLS(PARLANTO_CONTROL_KEY)
#undef PARLANTO_CONTROL_KEY
};

// How many keys there are: the two menu toggles, the window's place and one for each row.
#define PARLANTO_SWITCH_KEY_NAME(kind, control, key, ...) #key,
#define PARLANTO_CONTROL_KEY_NAME(kind, control, key, ...) #key,
inline constexpr const char *settingKeyNames[] = {"Option", "NoMsgbox_Zwischenablage", "Fenster",
    PARLANTO_FORM_SWITCHES(PARLANTO_SWITCH_KEY_NAME) PARLANTO_FORM_CONTROLS(PARLANTO_CONTROL_KEY_NAME)};
#undef PARLANTO_SWITCH_KEY_NAME
#undef PARLANTO_CONTROL_KEY_NAME
inline constexpr int settingKeyCount = int(std::size(settingKeyNames));

// The per-user store of text values, addressed by application, section and key. On Linux an INI
// file $XDG_CONFIG_HOME/Made by Vaskel.conf with one section per program; on Windows the registry
// key where Visual Basic programs keep their settings (SettingsFile). Every write reaches the disk
// at once. A store that could not be read completely is not written in this run.
class SettingsStore {
public:
    static QString application(); // "Made by Vaskel"
    static QString section(); // "Parlanto"

    // The stored text, or defaultText when the key, the section or the application is missing.
    QString readValue(const QString &application, const QString &section, const QString &key,
        const QString &defaultText) const;
    // False when the value could not be written.
    bool writeValue(
        const QString &application, const QString &section, const QString &key, const QString &text);
    // False when the section did not exist or could not be removed.
    bool deleteSection(const QString &application, const QString &section);

    // Parlanto's own keys, with the defaults of the key table.
    QString keyName(SettingKey key) const;
    QString read(SettingKey key) const;
    bool write(SettingKey key, const QString &text);
    bool writeBool(SettingKey key, bool value)
    {
        return write(key, value ? QStringLiteral("True") : QStringLiteral("False"));
    }
};
