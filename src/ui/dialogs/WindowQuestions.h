#pragma once

class QUrl;
class QWidget;

// Two boxes of the main window that stand between one click and its consequence: the question
// before everything stored is reset, and the notice that an address could not be opened.
namespace WindowQuestions {

// "Alle gespeicherten Einstellungen und die Titelliste zurücksetzen?" with "Zurücksetzen" and
// "Abbrechen", "Abbrechen" the default; true only for "Zurücksetzen".
bool confirmReset(QWidget *parent);

// The box that says the desktop could not open url, naming the address, selectable so that the
// user can copy it.
void addressNotOpened(QWidget *parent, const QUrl &url);

// Hands url to the desktop's handler; when it cannot open it, a box says so and names the
// address, selectable so that the user can copy it. True when the desktop took the address.
bool openAddress(QWidget *parent, const QUrl &url);

} // namespace WindowQuestions
