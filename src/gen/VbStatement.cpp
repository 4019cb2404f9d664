/*
 * Keeps one statement's tokens alongside the source text they point into, and pairs each
 * parenthesis with its partner so a reader can step over a parenthesised part. It gives each
 * token's or range's text and a shortened quote of a range for messages. It places errors at a
 * token, naming a statement that was cut off as too long instead. pairParentheses must run before
 * partner or stepOver is used, since every partner starts at -1.
 */
#include "VbStatement.h"

namespace {

// How much of an expression a message quotes.
constexpr qsizetype quotedLength = 40;

} // namespace

VbStatement::VbStatement(QStringView source, std::vector<Token> tokens)
    : m_source(source)
    , m_tokens(std::move(tokens))
    , m_partner(m_tokens.size(), -1)
{
}

bool VbStatement::pairParentheses(ReadError &error)
{
    // Indices of the "(" not yet closed, with the innermost last, so each ")" pairs with the
    // nearest open one.
    std::vector<int> open;
    for (int i = 0; i < size(); ++i) {
        if (kind(i) == TokenKind::OpenParen) {
            open.push_back(i);
        } else if (kind(i) == TokenKind::CloseParen) {
            if (open.empty())
                return fail(error, i, tr("Zu dieser Klammer fehlt die öffnende"));
            m_partner[std::size_t(i)] = open.back();
            m_partner[std::size_t(open.back())] = i;
            open.pop_back();
        }
    }
    if (open.empty())
        return true;
    // An unclosed "(" in a cut-off statement may close in the unread part. Pairing it with the
    // TooLong token makes stepOver land on size(), the end.
    if (kind(size() - 1) == TokenKind::TooLong) {
        for (const int i : open)
            m_partner[std::size_t(i)] = size() - 1;
        return true;
    }
    // With several "(" unclosed, the error points at the last one opened.
    return fail(error, open.back(), tr("Die Klammer wird nicht geschlossen"));
}

QStringView VbStatement::text(int i) const
{
    const Token &t = token(i);
    return m_source.mid(t.offset, t.length);
}

QStringView VbStatement::text(TokenRange range) const
{
    if (range.isEmpty())
        return {};
    const qsizetype begin = token(range.begin).offset;
    return m_source.mid(begin, token(range.end - 1).end() - begin);
}

QString VbStatement::quoted(TokenRange range) const
{
    const QStringView whole = text(range);
    // At most 160 characters are copied before simplifying, so a huge range is never copied whole.
    // For example, a range of 50 characters that simplifies to 45 becomes its first 40 plus "…".
    QString shown = whole.left(quotedLength * 4).toString().simplified();
    if (shown.size() > quotedLength || whole.size() > quotedLength * 4)
        shown = shown.left(quotedLength) + QChar(0x2026);
    return shown;
}

bool VbStatement::isWord(int i, QStringView word) const
{
    return is(i, TokenKind::Identifier) && sameName(text(i), word);
}

bool VbStatement::isOperator(int i, QStringView op) const
{
    return is(i, TokenKind::Operator) && text(i) == op;
}

qsizetype VbStatement::offset(int i) const
{
    if (i < size())
        return token(i).offset;
    // Past the end, this is the end of the last token, or 0 for a statement without tokens.
    return m_tokens.empty() ? 0 : m_tokens.back().end();
}

bool VbStatement::fail(ReadError &error, int i, const QString &message) const
{
    // A place at or past the last token, when that token is TooLong, is reported at the TooLong
    // token with the too-long message.
    const bool cut = i >= size() - 1 && !m_tokens.empty() && m_tokens.back().kind == TokenKind::TooLong;
    error.offset = cut ? m_tokens.back().offset : offset(i);
    error.message = cut ? tr("Die Anweisung ist zu lang zum Einlesen") : message;
    return false;
}

bool VbStatement::fail(ReadError &error, TokenRange range, const QString &message) const
{
    // A range that reaches the end of a cut-off statement is reported at the TooLong token, even
    // when its begin lies before it.
    if (range.end >= size() && !m_tokens.empty() && m_tokens.back().kind == TokenKind::TooLong)
        return fail(error, size() - 1, message);
    return fail(error, range.begin, message);
}
