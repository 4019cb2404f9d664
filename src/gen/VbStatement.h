#pragma once

#include "ReadError.h"
#include "VbToken.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <vector>

// A run of tokens [begin, end) of one statement, such as one argument of a call.
struct TokenRange {
    int begin = 0;
    int end = 0;

    bool isEmpty() const { return begin >= end; }
    int size() const { return end - begin; }
};

// The tokens of one statement with the text they point into, and each parenthesis paired with its
// partner, so that the reader can step over a parenthesised part without descending into it.
class VbStatement {
    Q_DECLARE_TR_FUNCTIONS(CodeReader)

public:
    VbStatement(QStringView source, std::vector<Token> tokens);

    // Pairs the parentheses. Fails on a ")" without its "(" and on a "(" that is not closed. In a
    // statement that was cut off as too long, an open "(" is paired with the TooLong token.
    bool pairParentheses(ReadError &error);

    int size() const { return int(m_tokens.size()); }
    TokenRange all() const { return {0, size()}; }
    const Token &token(int i) const { return m_tokens[std::size_t(i)]; }
    TokenKind kind(int i) const { return m_tokens[std::size_t(i)].kind; }
    bool is(int i, TokenKind kind) const { return i >= 0 && i < size() && this->kind(i) == kind; }
    QStringView text(int i) const;
    // The source text from the first token of the range to the end of its last.
    QStringView text(TokenRange range) const;
    // The range as a message can name it: blanks and line breaks reduced, long ones shortened.
    QString quoted(TokenRange range) const;
    // An identifier of that name, in any letter case.
    bool isWord(int i, QStringView word) const;
    bool isOperator(int i, QStringView op) const;
    // Index of the partner of the parenthesis at i.
    int partner(int i) const { return m_partner[std::size_t(i)]; }
    // The index after the token at i, stepping over a parenthesised part as a whole.
    int stepOver(int i) const { return kind(i) == TokenKind::OpenParen ? partner(i) + 1 : i + 1; }
    // Where the token at i begins, or where the last token ends when i is past the end.
    qsizetype offset(int i) const;
    QStringView source() const { return m_source; }

    // Sets the error at the token at i, or at the start of the range, and returns false. Where
    // the place lies in the part of a statement too long to read, the error says so instead.
    bool fail(ReadError &error, int i, const QString &message) const;
    bool fail(ReadError &error, TokenRange range, const QString &message) const;

private:
    QStringView m_source;
    std::vector<Token> m_tokens;
    std::vector<int> m_partner;
};
