/*
 * Lexes a fragment of the generator's code once, at construction, and then compares it token by
 * token against a stretch of a read statement. The kept tokens hold offsets into the stored copy
 * of the fragment, which matches and text read through.
 */
#include "TokenPattern.h"

#include "VbLexer.h"
#include "VbNumber.h"

TokenPattern::TokenPattern(const QString &fragment, int skipFront, int skipBack)
    : m_fragment(fragment)
{
    // Line breaks are not joined, so a fragment holding a separator is cut into its separate
    // tokens.
    VbLexer lexer(m_fragment, false);
    ReadError error;
    std::vector<Token> tokens;
    // If the fragment cannot be lexed or has fewer tokens than are to be skipped, m_tokens stays
    // empty and matches returns false for every range.
    if (!lexer.readStatement(tokens, error) || int(tokens.size()) < skipFront + skipBack)
        return;
    m_tokens.assign(tokens.begin() + skipFront, tokens.end() - skipBack);
}

bool TokenPattern::matches(const VbStatement &statement, TokenRange range) const
{
    if (m_tokens.empty() || range.size() != int(m_tokens.size()))
        return false;
    for (std::size_t k = 0; k < m_tokens.size(); ++k) {
        const int i = range.begin + int(k);
        const Token &expected = m_tokens[k];
        if (statement.kind(i) != expected.kind)
            return false;
        const QStringView want = QStringView(m_fragment).mid(expected.offset, expected.length);
        QStringView have = statement.text(i);
        switch (expected.kind) {
        case TokenKind::Identifier: {
            // A name followed by "(" is a call, so a "$" on the statement's side is dropped:
            // Chr$(13) matches Chr(13).
            const bool call = k + 1 < m_tokens.size() && m_tokens[k + 1].kind == TokenKind::OpenParen;
            if (call && have.endsWith(u'$'))
                have.chop(1);
            if (!sameName(have, want))
                return false;
            break;
        }
        case TokenKind::String:
            if (!sameName(have, want))
                return false;
            break;
        // Numbers match by value only when both are whole: &HD and 13 both give 13. A fraction or
        // a literal too big for its type never matches.
        case TokenKind::Number: {
            const VbNumber a = VbNumber::parse(have);
            const VbNumber b = VbNumber::parse(want);
            if (a.kind != VbNumber::Whole || b.kind != VbNumber::Whole || a.value != b.value)
                return false;
            break;
        }
        // Operators and punctuation must be spelt exactly.
        default:
            if (have != want)
                return false;
            break;
        }
    }
    return true;
}

QStringView TokenPattern::text() const
{
    // Spans from the first kept token to the end of the last, so blanks between them stay as
    // written.
    if (m_tokens.empty())
        return {};
    const qsizetype begin = m_tokens.front().offset;
    return QStringView(m_fragment).mid(begin, m_tokens.back().end() - begin);
}
