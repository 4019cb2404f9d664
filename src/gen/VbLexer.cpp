#include "VbLexer.h"

#include "VbConstants.h"

#include <cstring>
#include <iterator>

namespace {

bool isBlank(QChar c)
{
    // Tabs, no-break spaces and a byte-order mark count as blanks, as they do in the VB editor.
    return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == QChar(0xFEFF)
        || (c.unicode() > 0x7F && c.category() == QChar::Separator_Space);
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

QString unexpectedCharacter(QChar c)
{
    if (c.isPrint() && !c.isSurrogate())
        return VbLexer::tr("Unerwartetes Zeichen „%1“").arg(c);
    const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    return VbLexer::tr("Unerwartetes Zeichen (U+%1)").arg(code);
}

} // namespace

VbLexer::VbLexer(QStringView source, bool joinLineBreaks)
    : m_source(source)
    , m_joinLineBreaks(joinLineBreaks)
{
}

void VbLexer::skipBlanks()
{
    while (m_pos < m_source.size() && isBlank(m_source[m_pos]))
        ++m_pos;
}

void VbLexer::skipLineEnd()
{
    if (m_pos < m_source.size() && m_source[m_pos] == u'\r')
        ++m_pos;
    if (m_pos < m_source.size() && m_source[m_pos] == u'\n')
        ++m_pos;
}

void VbLexer::skipComment()
{
    m_comments.push_back(m_pos);
    while (m_pos < m_source.size() && !isLineEnd(m_source[m_pos]))
        ++m_pos;
}

void VbLexer::skipLine()
{
    while (m_pos < m_source.size() && !isLineEnd(m_source[m_pos]))
        ++m_pos;
    skipLineEnd();
}

// " _" at the end of a line: the statement goes on in the next line. The underscore is the last
// thing on its line, blanks aside.
bool VbLexer::isContinuation() const
{
    qsizetype pos = m_pos + 1;
    while (pos < m_source.size() && isBlank(m_source[pos]))
        ++pos;
    return pos == m_source.size() || isLineEnd(m_source[pos]);
}

// The word Rem, which starts a comment.
bool VbLexer::isRem() const
{
    return sameName(m_source.mid(m_pos, 3), u"Rem")
        && (m_pos + 3 == m_source.size() || !isWordChar(m_source[m_pos + 3]));
}

// Skips what holds no statement: blanks, line ends, comments, continuations and colons. True when
// a statement begins at the position reached.
bool VbLexer::atStatementStart()
{
    while (true) {
        skipBlanks();
        if (m_pos >= m_source.size())
            return false;
        const QChar c = m_source[m_pos];
        if (isLineEnd(c)) {
            skipLineEnd();
        } else if (c == u'\'') {
            skipComment();
        } else if (c == u':' && !(m_pos + 1 < m_source.size() && m_source[m_pos + 1] == u'=')) {
            ++m_pos;
        } else if (c == u'_' && isContinuation()) {
            ++m_pos;
            skipBlanks();
            skipLineEnd();
        } else if (isRem()) {
            skipComment();
        } else {
            return true;
        }
    }
}

qsizetype VbLexer::nextStatementOffset()
{
    return atStatementStart() ? m_pos : -1;
}

bool VbLexer::readStatement(std::vector<Token> &tokens, ReadError &error)
{
    tokens.clear();
    if (!atStatementStart())
        return true;
    tokens.reserve(64);
    while (true) {
        skipBlanks();
        if (m_pos >= m_source.size())
            return true;
        const QChar c = m_source[m_pos];
        if (isLineEnd(c)) {
            skipLineEnd();
            return true;
        }
        // Rem after a statement is a comment too, as the VB editor reads it after a colon.
        if (c == u'\'' || (isRem() && (tokens.empty() || tokens.back().kind != TokenKind::Period))) {
            skipComment();
            continue;
        }
        if (c == u':' && !(m_pos + 1 < m_source.size() && m_source[m_pos + 1] == u'=')) {
            ++m_pos;
            return true;
        }
        if (c == u'_' && isContinuation()) {
            ++m_pos;
            skipBlanks();
            skipLineEnd();
            continue;
        }
        if (tokens.size() == maxTokens) {
            // The rest of the statement is not read: whatever follows stands for nothing.
            tokens.push_back({TokenKind::TooLong, Token::noLineBreak, 0, m_pos});
            m_pos = m_source.size();
            return true;
        }
        if (!readToken(tokens, error))
            return false;
    }
}

bool VbLexer::readToken(std::vector<Token> &tokens, ReadError &error)
{
    const qsizetype start = m_pos;
    const QChar c = m_source[start];
    const QChar next = start + 1 < m_source.size() ? m_source[start + 1] : QChar();
    const QChar afterNext = start + 2 < m_source.size() ? m_source[start + 2] : QChar();

    if (c == u'"') {
        Token token{TokenKind::String, Token::noLineBreak, 0, start};
        if (!readString(start, token, error))
            return false;
        tokens.push_back(token);
        return true;
    }
    if (isDigit(c)
        || (c == u'&'
            && (((next == u'H' || next == u'h') && isHexDigit(afterNext))
                || ((next == u'O' || next == u'o') && isOctalDigit(afterNext))))) {
        tokens.push_back(readNumber(start));
        return true;
    }
    if (c.isLetter()) {
        tokens.push_back(readWord(start));
        return true;
    }
    switch (c.unicode()) {
    case u',':
        tokens.push_back({TokenKind::Comma, Token::noLineBreak, 1, start});
        break;
    case u'(':
        tokens.push_back({TokenKind::OpenParen, Token::noLineBreak, 1, start});
        break;
    case u')':
        tokens.push_back({TokenKind::CloseParen, Token::noLineBreak, 1, start});
        break;
    case u'.':
        tokens.push_back({TokenKind::Period, Token::noLineBreak, 1, start});
        break;
    case u':': // only ever followed by "=" here
        tokens.push_back({TokenKind::NamedArgument, Token::noLineBreak, 2, start});
        break;
    case u'&':
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'\\':
    case u'^':
    case u'=':
    case u'<':
    case u'>':
        tokens.push_back(readOperator(start));
        return true;
    default:
        error.offset = start;
        error.message = unexpectedCharacter(c);
        return false;
    }
    ++m_pos;
    if (tokens.back().kind == TokenKind::NamedArgument)
        ++m_pos;
    return true;
}

// The literal from its opening quote to the closing one; a doubled quote stands for one quote
// inside it. With joined line breaks, a literal that ends in one of the generator's separators
// goes on with the literal the separator opens: the generator's prompt is then one token.
bool VbLexer::readString(qsizetype start, Token &token, ReadError &error)
{
    const QChar *const text = m_source.data();
    const qsizetype size = m_source.size();
    qsizetype opening = start;
    qsizetype pos = start + 1;
    while (true) {
        // Most characters lie above the quote, so one comparison lets them pass.
        while (pos < size) {
            const char16_t c = text[pos].unicode();
            if (c <= u'"' && (c == u'"' || c == u'\r' || c == u'\n'))
                break;
            ++pos;
        }
        if (pos >= size || text[pos] != u'"') {
            error.offset = opening;
            error.message = tr("Das Anführungszeichen wird nicht geschlossen");
            return false;
        }
        if (pos + 1 < size && text[pos + 1] == u'"') {
            pos += 2;
            continue;
        }
        const int separator = m_joinLineBreaks ? separatorAt(m_source, pos) : -1;
        if (separator < 0) {
            ++pos;
            break;
        }
        pos += Vb::lineBreakSeparators[separator].size();
        opening = pos - 1;
        if (token.lineBreaks == Token::noLineBreak)
            token.lineBreaks = qint8(separator);
        else if (token.lineBreaks != separator)
            token.lineBreaks = Token::mixedLineBreaks;
    }
    token.length = qint32(pos - start);
    m_pos = pos;
    return true;
}

int VbLexer::separatorAt(QStringView source, qsizetype pos)
{
    // Compared as memory, after one character from the middle, where the separators differ: the
    // longest prompt holds 512 separators, each looked at twice.
    for (std::size_t i = 0; i < std::size(Vb::lineBreakSeparators); ++i) {
        const QStringView separator = Vb::lineBreakSeparators[i];
        const qsizetype middle = separator.size() / 2;
        if (source.size() - pos >= separator.size() && source[pos + middle] == separator[middle]
            && std::memcmp(
                   source.data() + pos, separator.data(), std::size_t(separator.size()) * sizeof(QChar))
                == 0)
            return int(i);
    }
    return -1;
}

Token VbLexer::readNumber(qsizetype start)
{
    qsizetype pos = start;
    const auto skipWhile = [&](bool (*accept)(QChar)) {
        while (pos < m_source.size() && accept(m_source[pos]))
            ++pos;
    };
    const auto at = [&](qsizetype i) { return i < m_source.size() ? m_source[i] : QChar(); };

    if (m_source[pos] == u'&') {
        const bool hex = at(pos + 1) == u'H' || at(pos + 1) == u'h';
        pos += 2;
        skipWhile(hex ? isHexDigit : isOctalDigit);
        if (at(pos) == u'&' || at(pos) == u'%')
            ++pos;
    } else {
        skipWhile(isDigit);
        if (at(pos) == u'.' && isDigit(at(pos + 1))) {
            ++pos;
            skipWhile(isDigit);
        }
        const QChar e = at(pos);
        if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
            const qsizetype sign = (at(pos + 1) == u'+' || at(pos + 1) == u'-') ? 1 : 0;
            if (isDigit(at(pos + 1 + sign))) {
                pos += 1 + sign;
                skipWhile(isDigit);
            }
        }
        const QChar suffix = at(pos);
        if (suffix == u'%' || suffix == u'&' || suffix == u'!' || suffix == u'#' || suffix == u'@')
            ++pos;
    }
    m_pos = pos;
    return {TokenKind::Number, Token::noLineBreak, qint32(pos - start), start};
}

Token VbLexer::readWord(qsizetype start)
{
    qsizetype pos = start + 1;
    while (pos < m_source.size() && isWordChar(m_source[pos]))
        ++pos;
    if (pos < m_source.size() && m_source[pos] == u'$')
        ++pos;
    m_pos = pos;
    return {TokenKind::Identifier, Token::noLineBreak, qint32(pos - start), start};
}

Token VbLexer::readOperator(qsizetype start)
{
    const QChar c = m_source[start];
    const QChar next = start + 1 < m_source.size() ? m_source[start + 1] : QChar();
    qsizetype length = 1;
    const bool comparison = c == u'<' || c == u'>' || c == u'=';
    // <>, <=, >=, and the forms the VB editor turns round: =<, =>, ><.
    if (comparison && (next == u'<' || next == u'>' || next == u'=') && next != c)
        length = 2;
    m_pos = start + length;
    return {TokenKind::Operator, Token::noLineBreak, qint32(length), start};
}
