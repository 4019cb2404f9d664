#pragma once

#include <QString>
#include <QStringList>

// Where Parlanto keeps its settings and its notes. On Linux the XDG base-directory rules decide:
// $XDG_CONFIG_HOME and $XDG_DATA_HOME count only as absolute paths, otherwise ~/.config and
// ~/.local/share; without an absolute HOME there is no place at all, and nothing is saved. On
// Windows the registry key where Visual Basic programs keep their settings, and the notes in
// %APPDATA%\Made by Vaskel.
namespace StoreLocation {

// Empty when there is no place.
QString configFolder();
QString dataFolder();

// The INI file of an application's settings (not used on Windows); empty when there is no place.
QString settingsFile(const QString &application);
// The registry key, below HKEY_CURRENT_USER, that holds the applications' settings
// ("Software\VB and VBA Program Settings"), and the key of one application in it (used on
// Windows only).
QString registryRoot();
QString registryKey(const QString &application);

// Empty when there is no place.
QString notesFile();
// Where earlier versions kept the notes on Windows (C:\Parlanto.txt, or the copy Windows keeps of
// it in the VirtualStore), newest first. They are read while notesFile() does not exist yet.
// Empty elsewhere.
QStringList earlierNotesFiles();

// Points every place below root for tests (root/config, root/data, on Windows a registry key of
// the test's own), where no XDG variable names one; an empty root undoes it.
void setTestRoot(const QString &root);

} // namespace StoreLocation
