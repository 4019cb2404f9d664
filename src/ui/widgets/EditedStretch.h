#pragma once

#include <QString>

// The stretch of a line edit's text that one edit replaced: what stands before and after it is as
// it was. A validator that filters what is inserted looks at that stretch alone.
struct EditedStretch {
    qsizetype before = 0; // characters kept at the start
    qsizetype after = 0; // characters kept at the end

    static EditedStretch between(const QString &held, const QString &input)
    {
        const qsizetype shorter = qMin(input.size(), held.size());
        EditedStretch s;
        while (s.before < shorter && input.at(s.before) == held.at(s.before))
            ++s.before;
        while (s.after < shorter - s.before
            && input.at(input.size() - 1 - s.after) == held.at(held.size() - 1 - s.after))
            ++s.after;
        return s;
    }
};
