#pragma once

#include "Outcome.h"

#include <QString>

// Where a notes file goes that a close removes or replaces by less text: the desktop's trash, by
// the freedesktop.org rules on Linux. A file on the disk of $XDG_DATA_HOME goes into
// $XDG_DATA_HOME/Trash; a file on another disk into the folder .Trash-<uid> at the top of that disk,
// but only when that folder is the user's own (no link, mode 700). The file moves only once its
// .trashinfo is completely on the disk, so every file in the trash can be restored to its place.
namespace NotesTrash {

// Moves the file into the trash, remembered as notesPath (the place a restore puts it back).
// Failed, and why, when there is no trash for it or it could not be moved.
Outcome move(const QString &file, const QString &notesPath);

// Moves the file to the backup place, replacing an earlier backup; failed, and why, when it
// cannot (a folder in that place, for instance).
Outcome keepAsBackup(const QString &file, const QString &backup);

} // namespace NotesTrash
