#pragma once

#include "gen/VbCalls.h"

class QWidget;

// The small pieces of the window that stand apart from code generation: the info window, the
// maker's web pages and the note that explains the two help arguments.

// Opens the info window frmAbout modally, centred on parent.
void showAboutWindow(QWidget *parent);

// InternetTo(index): 0 the maker's home page, 1 the program's page. Shows the hourglass while the
// desktop's handler is asked to open the address; when it cannot, a box over parent names the
// address.
void openMakerPage(QWidget *parent, int index);

// The note that cmd_HelpFile shows: the two help arguments explained, lines separated by a lone CR.
MsgBoxCall helpArgumentNote();
