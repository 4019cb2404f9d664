#pragma once

#include "store/Outcome.h"

class NotesKeeper;
class SettingsStore;
class WindowControls;

// The sequences that fill the window when it is loaded, save or wipe its state when it closes,
// put it back to its fixed values on "Rücksetzen", and the two menu toggles of "Extras". Each
// step is carried out on its own: a stored value that does not convert or names no member is
// skipped without a message, and the next step runs.
namespace Lifecycle {

// Start-up loads the notes into the list through notes, which remembers what it read for
// shut-down.
void startUp(SettingsStore &store, WindowControls &window, NotesKeeper &notes);
// Failed, and why, when the notes could not be saved. A settings store that could not be written
// is logged.
Outcome shutDown(SettingsStore &store, WindowControls &window, NotesKeeper &notes);
void reset(SettingsStore &store, WindowControls &window);

void toggleRemember(SettingsStore &store, WindowControls &window); // Menü_Setup
void toggleNoCopyNotice(SettingsStore &store, WindowControls &window); // NoMsgbox_Zwischenablage

} // namespace Lifecycle
