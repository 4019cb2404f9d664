#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringView>

// What makes typed text into code that the VB editor does not compile, said in the window's words.
// The code is generated all the same; the window shows the problem at the box.
class VbSourceChecks {
    Q_DECLARE_TR_FUNCTIONS(VbSourceChecks)

public:
    // Why the name cannot name the result variable, or nothing when it can: a VB name starts with
    // a letter, holds letters, digits and underscores, has at most 255 characters and is no
    // keyword. Blanks around it do not count, and no name at all becomes "X".
    static QString nameProblem(QStringView name);

    // Whether the text between two quotes of a literal holds a quote that is not doubled.
    static bool hasLoneQuote(QStringView text);

    // Whether VB reserves the word, in any letter case.
    static bool isKeyword(QStringView word);

    static constexpr int maxNameLength = 255;
};
