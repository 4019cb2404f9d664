#pragma once

#include "BoxSettings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The faults of the code that the form knows of, each said in one German sentence: a text the
// code uses that holds a quote that is not doubled, a variable name that the code uses and that is
// no VB name, a statement that does not fit the VB editor. The copy command and the test name them,
// so that no broken code leaves the window without a word.
class CodeFaults {
    Q_DECLARE_TR_FUNCTIONS(CodeFaults)

public:
    // The faults of `code`, the code generated from `settings`, in the order of the form.
    static QStringList of(const BoxSettings &settings, const QString &code);

    // The fault of a code that the VB editor does not take for its length, or nothing: a physical
    // line over 1023 characters or a statement of more than 25 lines.
    static QString lengthFault(const QString &code);
};
