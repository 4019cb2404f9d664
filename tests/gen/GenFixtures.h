#pragma once

#include "gen/BoxSettings.h"

#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(BoxSettings)

// A code text written as it reads: raw literals keep the many double quotes legible.
inline QString vb(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The base of the MsgBox examples: prompt and title "Hallo Welt", button set 0, no icon, first
// default button, every check box clear, separator vbCrLf, string code, tab "MsgBox".
inline BoxSettings msgBoxBase()
{
    BoxSettings settings;
    settings.Text_MSGBOX = QStringLiteral("Hallo Welt");
    settings.Text_Titel = QStringLiteral("Hallo Welt");
    settings.Combo_Enter = 1;
    settings.SSTab = 0;
    return settings;
}

// The base of the InputBox examples: prompt "Ihr Name?", title "Eingabe", separator vbCrLf, tab
// "InputBox", default value kind 2 with an empty text, no position.
inline BoxSettings inputBoxBase()
{
    BoxSettings settings;
    settings.Text_MSGBOX = QStringLiteral("Ihr Name?");
    settings.Text_Titel = QStringLiteral("Eingabe");
    settings.Combo_Enter = 1;
    settings.SSTab = 1;
    return settings;
}

// A copy of `settings` with one change applied, so that each table row names only what differs.
template <typename Change> BoxSettings changed(BoxSettings settings, Change change)
{
    change(settings);
    return settings;
}
