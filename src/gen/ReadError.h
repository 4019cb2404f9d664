#pragma once

#include <QString>

// Why a code text could not be read, and where: the offset into the text and, for the user, the
// 1-based line and column of that place (a line ends at CR LF, LF or a lone CR; a column counts
// UTF-16 code units, as the text box's cursor does).
struct ReadError {
    qsizetype offset = 0;
    int line = 1;
    int column = 1;
    QString message;

    // "Zeile 1, Spalte 17: <message>"
    QString text() const;
};
