#pragma once

#include <QLoggingCategory>

// What goes wrong with the settings store and the notes file is told on these categories; a
// warning reaches standard error unless QT_LOGGING_RULES turns it off.
Q_DECLARE_LOGGING_CATEGORY(lcStore) // "parlanto.store"
Q_DECLARE_LOGGING_CATEGORY(lcNotes) // "parlanto.notes"
