#pragma once

class QCoreApplication;

// Loads Qt's own German texts (qtbase_de.qm from the system's Qt translations, on Windows from the
// program's resources), so the standard parts of the window — the text boxes' context menus among
// them — speak German like the rest of it. False when the translation is not installed; the
// program then runs with Qt's English texts.
bool installQtGermanTranslations(QCoreApplication &application);
