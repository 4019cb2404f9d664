#pragma once

#include "FormFixtures.h"
#include "gen/CodeReader.h"
#include "gen/Generator.h"

#include <QString>
#include <QStringList>

// The code read, applied to a contrasting form and written again; the error as text when it
// cannot be read, so that a comparison shows it.
inline QString regenerated(const QString &code)
{
    const auto read = readCode(code);
    if (const auto *error = std::get_if<ReadError>(&read))
        return QStringLiteral("nicht gelesen: ") + error->text();
    BoxSettings form = contrastingForm();
    std::get<StatementRead>(read).settings.applyTo(form);
    return generateCode(form).code.value_or(QStringLiteral("kein Code"));
}
