#pragma once

#include <QString>

// The help file that a message box's Help button (or F1) opens: Parlanto's own box and Windows'
// box open it the same way, with the desktop's handler (openUrlOnDesktop).
namespace HelpFile {

// Opens the help file; a relative name is looked up in the working directory. Returns what keeps
// it from opening, naming the full path tried ("Die Hilfedatei wurde nicht gefunden: …"), or an
// empty text when it opened or no help file was given.
QString open(const QString &helpFile);

} // namespace HelpFile
