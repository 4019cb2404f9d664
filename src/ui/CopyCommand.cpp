#include "CopyCommand.h"

// Placeholder until the copy command lands; keeps the libraries linkable.
void runCopyCommand(const CopyContext &, const QString &, const QDateTime &, const QLocale &) { }
QString notesWithCode(const QString &notes, const QString &, const QDateTime &, const QLocale &) { return notes; }
