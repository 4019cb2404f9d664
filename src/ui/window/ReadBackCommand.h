#pragma once

class QWidget;
class VbDialogs;
class WindowControls;

// The command behind "Code → Code einlesen…": the dialog frmEinlesen reads a MsgBox or InputBox
// statement; the window takes it over through its controls as start-up would, on the
// statement's tab; and what the statement held that the form cannot (the variable of
// "Name = InputBox(…)", the body of an If line) is told in a notice once the code is shown.
// Abbrechen, Escape and the close box change nothing.
void runReadBackCommand(WindowControls &window, VbDialogs &dialogs, QWidget *parent);
