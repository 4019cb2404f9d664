#pragma once

#include "ReadError.h"
#include "ReadSettings.h"

#include <QStringList>
#include <QStringView>
#include <variant>

// The generator's inverse: reads a MsgBox or InputBox statement, as Parlanto writes it or as a VB
// programmer wrote it by hand, back into the settings of the form. Pure and stateless, like the
// generator; what cannot be read is an error that says what and where.

struct StatementRead {
    ReadSettings settings;
    // Said to the user although the statement was read, e.g. that a variable was not taken over.
    QStringList notes;
};

std::variant<StatementRead, ReadError> readCode(QStringView code);
