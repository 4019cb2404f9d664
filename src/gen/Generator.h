#pragma once

#include "BoxSettings.h"

#include <QString>
#include <optional>

// The pure heart of SetzeMSGBOX: turns a BoxSettings snapshot into Visual Basic source text.
// No widgets, no state; every call starts from empty slots.

struct GeneratedCode {
    // txt_Dim after the name fallback: "X" when the name was empty or blanks only, otherwise the
    // control's text unchanged. The window writes it back when it differs.
    QString txt_Dim;
    // The code text for tab 0 (MsgBox) or tab 1 (InputBox); nothing on the other tabs, where the
    // result boxes keep what they hold.
    std::optional<QString> code;
};

GeneratedCode generateCode(const BoxSettings &settings);

// The separator that replaces one line break of the prompt, chosen by Combo_Enter's list index.
QString lineBreakSeparator(int comboEnterIndex);

// The flag number of the MsgBox: button set, icon, help button, default button, right-to-left
// reading and right alignment added up.
int flagValue(const BoxSettings &settings);

// The evaluation lines that the complete form writes after its call for the button set
// (Option_Button), for the result variable of that name: an If block, or with selectCase a
// Select Case block.
QString evaluationBlock(int buttonSet, const QString &name, bool selectCase = false);

// The evaluation lines after an InputBox whose answer goes into the variable of that name.
QString inputEvaluationBlock(const QString &name);
