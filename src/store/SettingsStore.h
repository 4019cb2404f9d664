#pragma once

#include <QString>

// Parlanto's keys in the section "Parlanto" of the application "Made by Vaskel". The names,
// forms and defaults live in one table (SettingsStore.cpp); the title history keys "Top1" ..
// "Top20" belong to TitleHistory.
enum class SettingKey {
    MsgBox_Codelaenge,
    Option,
    NoMsgbox_Zwischenablage,
    Check_Memory,
    Check_VBCodeListe,
    Combo_Enter,
    txt_Dim,
    Check_vbMsgBoxRight,
    Check_RightToLeft,
    Check_Komplett,
    Check_SelectCase,
    Option_Default,
    txt_Context,
    txt_Helpfile,
    Title,
    NoTitle,
    BoxText,
    Button,
    Default,
    Symbol,
    Text_Vorgabe,
    Text_Bedinung,
    Option_Norm,
    Check_IfThen,
    Option_InputBoxBedingung,
    HelpButton,
    XPos,
    YPos,
    Check_InputVariable,
};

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
