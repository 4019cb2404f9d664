#pragma once

class QApplication;

// What every start of Parlanto sets on the application before the window is built: its names,
// Qt's German texts, and the window's font as the application's font — so the tab pages, which
// are built before they join the window, and the dialogs are laid out in it from the start.
void setUpApplication(QApplication &application);
