#pragma once

#include "gen/BoxSettings.h"

#include <QString>
#include <QStringList>

// Forms for the tests of reading code back: a form unlike any that the tests read, and the
// comparison of two forms by field.

// A form whose every field differs from the window's defaults and from the values the reader
// tests use, so that a field the reader forgets to set shows in the regenerated code. The test of
// read-back holds it to every field of the table.
inline BoxSettings contrastingForm()
{
    BoxSettings s;
    s.txt_Dim = QStringLiteral("Alt");
    s.Check_Title = 1;
    s.Text_Titel = QStringLiteral("alter Titel");
    s.Text_MSGBOX = QStringLiteral("alter Text");
    s.Combo_Enter = 0;
    s.SSTab = 4;
    s.Option_Button = 5;
    s.Option_Symbol = 64;
    s.Check_Help = 1;
    s.txt_Helpfile = QStringLiteral("alt.hlp");
    s.txt_Context = QStringLiteral("99");
    s.Option_Standartfläche = 768;
    s.Check_RightToLeft = 1;
    s.Check_vbMsgBoxRight = 1;
    s.Check_IfThen = 1;
    s.Option_InputBoxBedingung = 5;
    s.Option_Norm = 6;
    s.Text_Bedinung = QStringLiteral("alt");
    s.Check_Komplett = 1;
    s.Check_SelectCase = 1;
    s.Check_InputVariable = 1;
    s.MsgBox_Codelaenge = false;
    s.Option_Default = 8;
    s.Text_Vorgabe = QStringLiteral("alt");
    s.txt_XPos = QStringLiteral("11");
    s.txt_YPos = QStringLiteral("22");
    return s;
}

// The names of the fields in which two forms differ.
inline QStringList differences(const BoxSettings &a, const BoxSettings &b)
{
    QStringList names;
    if (a.SSTab != b.SSTab)
        names.append(QStringLiteral("SSTab"));
#define PARLANTO_COMPARE_FIELD(kind, control, key, stored, saved, regenerates, step, initial)                \
    if (!(a.PARLANTO_FIELD(control) == b.PARLANTO_FIELD(control)))                                           \
        names.append(QString::fromUtf8(PARLANTO_FIELD_TEXT(control)));
    PARLANTO_FORM_CONTROLS(PARLANTO_COMPARE_FIELD)
#undef PARLANTO_COMPARE_FIELD
    return names;
}

// The names of every field of the form, SSTab first.
inline QStringList fieldNames()
{
    QStringList names{QStringLiteral("SSTab")};
#define PARLANTO_FIELD_NAME(kind, control, key, stored, saved, regenerates, step, initial)                   \
    names.append(QString::fromUtf8(PARLANTO_FIELD_TEXT(control)));
    PARLANTO_FORM_CONTROLS(PARLANTO_FIELD_NAME)
#undef PARLANTO_FIELD_NAME
    return names;
}

// The fields of the form that a step left as they were: those of before that after still holds.
inline QStringList unchangedFields(const BoxSettings &before, const BoxSettings &after)
{
    QStringList unchanged = fieldNames();
    for (const QString &name : differences(before, after))
        unchanged.removeOne(name);
    return unchanged;
}
