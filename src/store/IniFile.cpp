/*
 * Reads and edits an INI file as raw lines, each kept with its own ending, so that bytes() writes
 * every untouched line back byte for byte. Each query parses the lines afresh into headers, keys,
 * blanks and the rest. Section and key names are unescaped from %XX, %UXXXX and backslash forms,
 * and values from Qt's quoted and escaped forms, including its @-typed texts. setValue replaces
 * matching keys in place, adds a key after the section's last key, or appends a new section.
 * removeSection drops a section's headers, keys and blank lines.
 */
#include "IniFile.h"

#include <QStringDecoder>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// UTF-8 as it stands: a U+FEFF at the start is a character of the text, not a mark.
QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed; a line never holds CR or LF, since the constructor splits on
// them.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isHexDigit(uint c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Callers pass only characters that isHexDigit accepted.
    return c - 'A' + 10;
}

bool isKeyCharacter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '.';
}

// Section and key names: letters, digits and "_-." as they are, "/" as a backslash, anything
// else as %XX or %UXXXX.
QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/')
            result += '\\';
        else if (isKeyCharacter(c))
            result += char(c);
        else if (c <= 0xFF)
            result += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

QString unescapedKey(QByteArrayView raw)
{
    QString result;
    // Plain bytes are collected and decoded together, so a multi-byte UTF-8 sequence is never
    // split by a flush.
    QByteArray run; // plain bytes, UTF-8
    const auto flush = [&] {
        result += fromUtf8(run);
        run.clear();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        const auto hexRun = [&](qsizetype from, qsizetype count) {
            if (from + count > raw.size())
                return false;
            for (qsizetype k = from; k < from + count; ++k) {
                if (!isHexDigit(uchar(raw[k])))
                    return false;
            }
            return true;
        };
        // "%U" with four hex digits is tried first. A "%" that starts neither form, such as "%2"
        // at the end, stays a literal "%".
        if (c == '%' && i + 1 < raw.size() && raw[i + 1] == 'U' && hexRun(i + 2, 4)) {
            flush();
            char16_t code = 0;
            for (qsizetype k = i + 2; k < i + 6; ++k)
                code = char16_t(code * 16 + hexValue(raw[k]));
            result += QChar(code);
            // Together with the loop's ++i, this skips all six characters of "%UXXXX".
            i += 5;
        } else if (c == '%' && hexRun(i + 1, 2)) {
            flush();
            // %XX gives the character of that number, not a UTF-8 byte: "%C3%A9" reads as the two
            // characters U+00C3 and U+00A9.
            result += QChar(char16_t(hexValue(raw[i + 1]) * 16 + hexValue(raw[i + 2])));
            i += 2;
        } else if (c == '\\') {
            // A backslash reads back as "/", mirroring escapedKey.
            run += '/';
        } else {
            run += c;
        }
    }
    flush();
    return result;
}

// The text between the quotes and escapes of a value as Qt writes it; nothing when the value is
// not in that form (a bare quote, or a backslash that starts none of the escapes).
std::optional<QString> fromEscapedForm(QByteArrayView raw)
{
    QString result;
    QByteArray run;
    const auto flush = [&] {
        result += fromUtf8(run);
        run.clear();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // A quote that is not escaped means the value was not written in Qt's form. The caller
        // then takes the value as typed by hand.
        if (c == '"')
            return std::nullopt;
        if (c != '\\') {
            run += c;
            continue;
        }
        // A backslash as the last character escapes nothing.
        if (++i == raw.size())
            return std::nullopt;
        flush();
        switch (raw[i]) {
        case '\\':
            result += u'\\';
            break;
        case '"':
            result += u'"';
            break;
        case 'a':
            result += u'\a';
            break;
        case 'b':
            result += u'\b';
            break;
        case 'f':
            result += u'\f';
            break;
        case 'n':
            result += u'\n';
            break;
        case 'r':
            result += u'\r';
            break;
        case 't':
            result += u'\t';
            break;
        case 'v':
            result += u'\v';
            break;
        case '0':
            // Qt never writes a digit right after it, so "\012" is something else.
            if (i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7')
                return std::nullopt;
            result += QChar(u'\0');
            break;
        // \x takes up to four hex digits; for example "\x1f" gives U+001F, and a fifth digit
        // fails.
        case 'x': {
            uint code = 0;
            qsizetype digits = 0;
            while (i + 1 < raw.size() && isHexDigit(uchar(raw[i + 1]))) {
                code = code * 16 + uint(hexValue(raw[++i]));
                if (++digits > 4)
                    return std::nullopt;
            }
            if (digits == 0)
                return std::nullopt;
            result += QChar(char16_t(code));
            break;
        }
        default:
            return std::nullopt;
        }
    }
    flush();
    return result;
}

bool hasOuterQuotes(QByteArrayView text)
{
    // At least two characters, so a lone '"' is not counted as both quotes.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// Qt marks a text that begins with "@" by a second "@", and a text with a NUL as @String(...);
// other @Name(...) forms are values of other types, not texts.
std::optional<QString> fromTypedForm(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    // "@@x" reads back as "@x", undoing the doubling that escapedValue adds.
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    // The text inside @String(...) or @ByteArray(...) is returned as is.
    for (const QLatin1String textForm : {QLatin1String("@String("), QLatin1String("@ByteArray(")}) {
        if (text.startsWith(textForm) && text.endsWith(u')'))
            return text.mid(textForm.size(), text.size() - textForm.size() - 1);
    }
    // "@" followed by letters and "(", with ")" at the end, is a value of another type, so the
    // value has no text. A text like "@foo" without parentheses stays as it is.
    qsizetype name = 1;
    while (name < text.size() && text[name].isLetter())
        ++name;
    if (name > 1 && name < text.size() && text[name] == u'(' && text.endsWith(u')'))
        return std::nullopt;
    return text;
}

} // namespace

IniFile::IniFile(const QByteArray &bytes)
{
    // Editors on Windows put a byte-order mark before the first header; it stays where it is.
    qsizetype start = 0;
    if (bytes.startsWith(utf8Mark)) {
        m_mark = utf8Mark;
        start = utf8Mark.size();
    }
    // A line ends in LF, CR LF or a lone CR (as old Mac editors write), and keeps its own ending.
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        // The ending length is 2 for CR LF, 1 for a lone LF or CR, and 0 for a last line without
        // one. "a\r\nb" gives ("a", "\r\n") and ("b", ""). A final line ending adds no empty line,
        // so bytes() reproduces the input exactly.
        qsizetype endingLength = end < bytes.size() ? 1 : 0;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            endingLength = 2;
        m_lines.append(Line{bytes.mid(start, end - start), bytes.mid(end, endingLength)});
        start = end + endingLength;
    }
}

QByteArray IniFile::bytes() const
{
    // The mark read by the constructor is written first, ahead of all lines.
    QByteArray result = m_mark;
    for (const Line &line : m_lines)
        result += line.text + line.ending;
    return result;
}

IniFile::Parsed IniFile::parse(const Line &line)
{
    // Leading and trailing blanks do not change a line's kind.
    const QByteArrayView text = trimmed(line.text);
    if (text.isEmpty())
        return {Kind::Blank, {}, {}};
    if (text.front() == '[') {
        // A header's name runs from "[" to the first "]"; anything after that is ignored. "[]"
        // gives an empty name.
        const qsizetype close = text.indexOf(']');
        if (close > 0)
            return {Kind::Header, unescapedKey(text.sliced(1, close - 1)), {}};
        return {};
    }
    if (text.front() == ';' || text.front() == '#')
        return {};
    const qsizetype equals = text.indexOf('=');
    // A line without "=", or one starting with "=", is not a key. The key's name ends at the first
    // "=", which escapedKey always writes as %3D.
    if (equals <= 0)
        return {};
    // The value is everything after the "=", left untrimmed here; unescapedValue trims it.
    return {Kind::Key, unescapedKey(trimmed(text.first(equals))), text.sliced(equals + 1)};
}

QByteArray IniFile::newLineEnding() const
{
    // New lines end as the file's first line does.
    return !m_lines.isEmpty() && !m_lines.front().ending.isEmpty() ? m_lines.front().ending
                                                                   : QByteArray("\n");
}

bool IniFile::hasSection(const QString &section) const
{
    for (const Line &line : m_lines) {
        const Parsed parsed = parse(line);
        // Names are compared after unescaping, case-sensitively.
        if (parsed.kind == Kind::Header && parsed.name == section)
            return true;
    }
    return false;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    bool inSection = false;
    std::optional<QByteArrayView> found;
    // A section may appear in several blocks; the last matching key across all of them wins.
    for (const Line &line : m_lines) {
        const Parsed parsed = parse(line);
        if (parsed.kind == Kind::Header)
            inSection = parsed.name == section;
        else if (inSection && parsed.kind == Kind::Key && parsed.name == key)
            found = parsed.value;
    }
    // Nothing when the key is absent. The result is also nothing when the value is a typed
    // non-text form such as @Name(...).
    if (!found)
        return std::nullopt;
    return unescapedValue(*found);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &text)
{
    // The line is built once and used for every replacement and for any insert.
    const QByteArray keyLine = escapedKey(key) + '=' + escapedValue(text);
    const QByteArray ending = newLineEnding();
    bool inSection = false;
    bool replaced = false;
    qsizetype lastOfSection = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Parsed parsed = parse(m_lines[i]);
        if (parsed.kind == Kind::Header)
            inSection = parsed.name == section;
        if (!inSection)
            continue;
        // lastOfSection tracks the section's last header or key, not its trailing blanks or
        // comments. A new key therefore goes right after the last key.
        if (parsed.kind == Kind::Header) {
            lastOfSection = i;
        } else if (parsed.kind == Kind::Key) {
            lastOfSection = i;
            // Every matching key in the section is replaced, across all of its blocks, and each
            // keeps its own line ending.
            if (parsed.name == key) {
                m_lines[i].text = keyLine;
                replaced = true;
            }
        }
    }
    if (replaced)
        return;
    if (lastOfSection >= 0) {
        // When the section's last key was the file's final line without an ending, it gets one, so
        // the new line does not join onto it.
        if (m_lines[lastOfSection].ending.isEmpty())
            m_lines[lastOfSection].ending = ending;
        m_lines.insert(lastOfSection + 1, Line{keyLine, ending});
        return;
    }
    // A new section is set off by a blank line, except in an empty file.
    if (!m_lines.isEmpty()) {
        if (m_lines.back().ending.isEmpty())
            m_lines.back().ending = ending;
        m_lines.append(Line{{}, ending});
    }
    m_lines.append(Line{'[' + escapedKey(section) + ']', ending});
    m_lines.append(Line{keyLine, ending});
}

bool IniFile::removeSection(const QString &section)
{
    QList<bool> removed(m_lines.size(), false);
    bool inSection = false;
    bool found = false;
    qsizetype lastHeader = -1;
    bool lastBlockWhole = false; // every line of the last block so far is removed
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Parsed parsed = parse(m_lines[i]);
        if (parsed.kind == Kind::Header) {
            inSection = parsed.name == section;
            if (inSection) {
                found = true;
                lastHeader = i;
                lastBlockWhole = true;
            } else {
                // A header of another section ends the block. Only a block that runs to the file's
                // end keeps lastHeader set.
                lastHeader = -1;
            }
        }
        if (!inSection)
            continue;
        // Inside the section, lines parsed as Other stay and all other lines go. Lines that stay
        // also keep the blank line before the block.
        removed[i] = parsed.kind != Kind::Other;
        lastBlockWhole = lastBlockWhole && removed[i];
    }
    if (!found)
        return false;
    // A section that ended the file leaves no blank line behind that separated it.
    if (lastHeader > 0 && lastBlockWhole && parse(m_lines[lastHeader - 1]).kind == Kind::Blank)
        removed[lastHeader - 1] = true;

    // The kept lines are rebuilt in their original order.
    QList<Line> kept;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!removed[i])
            kept.append(m_lines[i]);
    }
    m_lines = kept;
    return true;
}

QByteArray IniFile::escapedValue(const QString &text)
{
    QString typed = text;
    // A text with a NUL is wrapped as @String(...), and a leading "@" is doubled, so that
    // fromTypedForm reads either back as a text.
    if (text.contains(QChar(u'\0')))
        typed = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        typed.prepend(u'@');

    QByteArray result;
    bool needsQuotes = false;
    bool escapeHexDigit = false; // after \0 and \x, a hex digit would join the escape
    QString run; // characters written as UTF-8
    const auto flush = [&] {
        result += run.toUtf8();
        run.clear();
    };
    for (const QChar qc : typed) {
        const char16_t c = qc.unicode();
        // These characters make the whole value quoted.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // A hex digit after \0 or \x is itself written as \x. Since this skips the reset, a run of
        // such digits is escaped too. For example, U+0001 followed by "b" becomes "\x1\x62".
        if (escapeHexDigit && isHexDigit(c)) {
            flush();
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        const char *named = nullptr;
        switch (c) {
        case '\a':
            named = "\\a";
            break;
        case '\b':
            named = "\\b";
            break;
        case '\f':
            named = "\\f";
            break;
        case '\n':
            named = "\\n";
            break;
        case '\r':
            named = "\\r";
            break;
        case '\t':
            named = "\\t";
            break;
        case '\v':
            named = "\\v";
            break;
        case '"':
            named = "\\\"";
            break;
        case '\\':
            named = "\\\\";
            break;
        default:
            break;
        }
        if (named) {
            flush();
            result += named;
        } else if (c == 0) {
            flush();
            result += "\\0";
            escapeHexDigit = true;
        } else if (c <= 0x1F) {
            flush();
            result += "\\x" + QByteArray::number(c, 16);
            escapeHexDigit = true;
        } else {
            // Every other character, including non-ASCII ones, is written as UTF-8.
            run += qc;
        }
    }
    flush();
    // The value is quoted when it needs it, or when it starts or ends with a space, which
    // unescapedValue's trimming would otherwise drop.
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' ')))
        return '"' + result + '"';
    return result;
}

std::optional<QString> IniFile::unescapedValue(QByteArrayView raw)
{
    const QByteArrayView text = trimmed(raw);
    // Only one pair of outer quotes is removed. For a value like "a"b", the inner text a"b fails
    // the escaped form and is read as UTF-8.
    const QByteArrayView inner = hasOuterQuotes(text) ? text.sliced(1, text.size() - 2) : text;
    if (const std::optional<QString> escaped = fromEscapedForm(inner))
        return fromTypedForm(*escaped);
    // Typed by hand: every backslash stays what it is.
    return fromUtf8(inner);
}
