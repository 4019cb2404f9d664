#pragma once

#include "ReadError.h"
#include "VbToken.h"

#include <QCoreApplication>
#include <QStringView>
#include <vector>

// Cuts Visual Basic source into statements and tokens for the code reader. A statement ends at a
// line end or a colon; " _" at a line end continues it on the next line; a comment ("'" or Rem,
// at the start of a statement or after it) runs to the line end, and the lexer notes where each
// one begins. The lexer never backtracks and keeps no stack, so any text, however long
// or nested, is read in one pass; a statement longer than maxTokens ends in a TooLong token.
class VbLexer {
    Q_DECLARE_TR_FUNCTIONS(CodeReader)

public:
    // More than any statement the generator writes, in any spelling: its longest prompt, 512
    // line breaks joined by " & Chr(13) & " and spelt otherwise, comes to about 3600 tokens.
    static constexpr int maxTokens = 16384;

    // With joinLineBreaks, string literals joined by the generator's own line-break separators
    // (" & vbCrLf & ", spelt exactly so) come as one String token, which keeps the longest
    // prompt to a single token; the text reader splits it again.
    explicit VbLexer(QStringView source, bool joinLineBreaks = true);

    // The tokens of the next statement that holds any, skipping empty lines, comments and lone
    // colons; empty at the end of the text. Fails on a character that starts no token and on a
    // quote that is not closed on its line.
    bool readStatement(std::vector<Token> &tokens, ReadError &error);

    // The index of the generator's line-break separator that begins at pos, spelt exactly so, or -1.
    static int separatorAt(QStringView source, qsizetype pos);

    // Where the next statement begins, or -1 when nothing but blanks, comments and line ends
    // follow.
    qsizetype nextStatementOffset();

    // Where the lexer stands, and a step to the start of the next line: past a statement it could
    // not read, which is then left out.
    qsizetype position() const { return m_pos; }
    void skipLine();

    // Where each comment met so far begins, in the order of the text.
    const std::vector<qsizetype> &comments() const { return m_comments; }

private:
    void skipBlanks();
    void skipLineEnd();
    void skipComment();
    bool isContinuation() const;
    bool isRem() const;
    bool atStatementStart();
    bool readToken(std::vector<Token> &tokens, ReadError &error);
    Token readNumber(qsizetype start);
    Token readWord(qsizetype start);
    bool readString(qsizetype start, Token &token, ReadError &error);
    Token readOperator(qsizetype start);

    QStringView m_source;
    qsizetype m_pos = 0;
    bool m_joinLineBreaks;
    std::vector<qsizetype> m_comments;
};
