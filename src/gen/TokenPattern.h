#pragma once

#include "VbStatement.h"

#include <QString>
#include <vector>

// A fragment of the code that the generator writes, cut into tokens once, so that the reader can
// recognise it in any spelling: names and texts in any letter case, numbers by value (Chr(&HD) is
// Chr(13)), any blanks, and a "$" after a function name (Chr$(13)).
class TokenPattern {
public:
    // The tokens of the fragment without the first `skipFront` and the last `skipBack`.
    explicit TokenPattern(const QString &fragment, int skipFront = 0, int skipBack = 0);

    bool matches(const VbStatement &statement, TokenRange range) const;
    // How many tokens the pattern takes.
    int size() const { return int(m_tokens.size()); }
    // The tokens kept, as they stand in the fragment: "vbCrLf", "Chr(13)".
    QStringView text() const;

private:
    QString m_fragment;
    std::vector<Token> m_tokens;
};
