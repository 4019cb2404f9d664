#pragma once

#include <QString>

// The place of a lock file (QLockFile) before it is taken. QLockFile opens what it finds there to
// read who holds it, and opening a FIFO waits for a writer for good; a folder or a device never
// goes away by itself either. So the place is looked at first, without opening it.
namespace LockPlace {

// Empty when the place is free or holds a regular file (a lock, possibly someone else's); else
// why it cannot hold a lock, for the user's eyes.
QString problem(const QString &lockFile);

} // namespace LockPlace
