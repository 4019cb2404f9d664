#pragma once

#include "gen/VbCalls.h"

#include <optional>

class QWidget;

// Windows' own message box, as VBA's MsgBox shows it: MessageBoxIndirectW with the style the code
// writes (the buttons, the icon, the default button, the Help button, right alignment and
// right-to-left reading all have the same numbers there), the prompt and the title as the call
// holds them, which the test has already passed through Windows-1252 as VBA does. The box is
// modal to parent's window. Help (the button or F1, which Windows sends as WM_HELP) opens the
// help file as Parlanto's own box does (HelpFile::open) and leaves the box open; a help file that
// does not open is reported in a box of Windows' own in front of it.
//
// Returns the button's result (Vb::Result, which are Windows' IDOK to IDNO), or nothing when
// Windows could not show the box (it has no desktop to show it on, for instance) or Qt runs on
// another platform than Windows' own (offscreen).
std::optional<int> showNativeMessageBox(QWidget *parent, const MsgBoxCall &call);
