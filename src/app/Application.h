#pragma once

class QApplication;
class QWidget;

// What every start of Parlanto sets on the application before the window is built: its names and
// the window's font as the application's font — so the tab pages, which are built before they
// join the window, and the dialogs are laid out in it from the start.
void setUpApplication(QApplication &application);

// What the start leaves until the window has shown its first frame, which does not need it: Qt's
// German texts, which only Qt's own menus and dialogs show (a text box's context menu, say), and
// which would otherwise be read before the window appears.
void finishSetUpAfterFirstFrame(QApplication &application, QWidget &window);
