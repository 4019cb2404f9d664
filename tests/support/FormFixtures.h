#pragma once

#include "gen/BoxSettings.h"

#include <QString>
#include <QStringList>

// Forms for the tests of reading code back: a form unlike any that the tests read, and the
// comparison of two forms by field.

// A form whose every field differs from the window's defaults and from the values the reader
// tests use, so that a field the reader forgets to set shows in the regenerated code.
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
#define PARLANTO_COMPARE_FIELD(field)                                                                        \
    if (!(a.field == b.field))                                                                               \
        names.append(QStringLiteral(#field));
    PARLANTO_COMPARE_FIELD(txt_Dim)
    PARLANTO_COMPARE_FIELD(Check_Title)
    PARLANTO_COMPARE_FIELD(Text_Titel)
    PARLANTO_COMPARE_FIELD(Text_MSGBOX)
    PARLANTO_COMPARE_FIELD(Combo_Enter)
    PARLANTO_COMPARE_FIELD(SSTab)
    PARLANTO_COMPARE_FIELD(Option_Button)
    PARLANTO_COMPARE_FIELD(Option_Symbol)
    PARLANTO_COMPARE_FIELD(Check_Help)
    PARLANTO_COMPARE_FIELD(txt_Helpfile)
    PARLANTO_COMPARE_FIELD(txt_Context)
    PARLANTO_COMPARE_FIELD(Option_Standartfläche)
    PARLANTO_COMPARE_FIELD(Check_RightToLeft)
    PARLANTO_COMPARE_FIELD(Check_vbMsgBoxRight)
    PARLANTO_COMPARE_FIELD(Check_IfThen)
    PARLANTO_COMPARE_FIELD(Option_InputBoxBedingung)
    PARLANTO_COMPARE_FIELD(Option_Norm)
    PARLANTO_COMPARE_FIELD(Text_Bedinung)
    PARLANTO_COMPARE_FIELD(Check_Komplett)
    PARLANTO_COMPARE_FIELD(MsgBox_Codelaenge)
    PARLANTO_COMPARE_FIELD(Option_Default)
    PARLANTO_COMPARE_FIELD(Text_Vorgabe)
    PARLANTO_COMPARE_FIELD(txt_XPos)
    PARLANTO_COMPARE_FIELD(txt_YPos)
    PARLANTO_COMPARE_FIELD(Check_SelectCase)
    PARLANTO_COMPARE_FIELD(Check_InputVariable)
#undef PARLANTO_COMPARE_FIELD
    return names;
}
