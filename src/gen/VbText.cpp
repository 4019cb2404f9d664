#include "VbText.h"

#include "Windows1252.h"

#include <QStringBuilder>
#include <algorithm>
#include <cstring>

namespace {

// Writes ChrW(&H…) of the code unit: upper-case hexadecimal digits without leading zeros.
QChar *writeChrW(QChar *out, char16_t unit)
{
    for (const char16_t c : u"ChrW(&H")
        if (c)
            *out++ = QChar(c);
    bool digits = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const int digit = (unit >> shift) & 0xF;
        if (digit == 0 && !digits && shift > 0)
            continue;
        digits = true;
        *out++ = QChar(char16_t(digit < 10 ? u'0' + digit : u'A' + digit - 10));
    }
    *out++ = u')';
    return out;
}

QChar *write(QChar *out, QStringView text)
{
    return std::copy(text.begin(), text.end(), out);
}

// The longest a piece grows: " & ChrW(&HFFFF)" for one code unit.
constexpr qsizetype longestPiece = 15;

// Writes the piece that stands for a character a literal cannot hold: vbTab, Chr(n) of a control
// character, or ChrW(&H…) of a character outside the code page.
QChar *writePiece(QChar *out, QChar c)
{
    const char16_t unit = c.unicode();
    if (unit == u'\t')
        return write(out, u"vbTab");
    if (!Windows1252::holds(c))
        return writeChrW(out, unit);
    // The control characters stand for the bytes of the same number.
    out = write(out, u"Chr(");
    out = write(out, QString::number(unit));
    *out++ = u')';
    return out;
}

} // namespace

bool fitsCodePage(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return Windows1252::holds(c); });
}

bool needsPiece(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F)
        return true;
    // The five bytes Windows-1252 leaves unassigned stand for control characters as well.
    if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
        return true;
    return !Windows1252::holds(c);
}

bool fitsLiteral(QStringView text)
{
    return std::none_of(text.begin(), text.end(), needsPiece);
}

void appendTextExpression(QString &code, QStringView text)
{
    if (fitsLiteral(text)) {
        code += u'"' % text % u'"';
        return;
    }
    // Written in place into room for the longest case, then cut to what was written.
    const qsizetype before = code.size();
    code.resize(before + text.size() * longestPiece + 2);
    QChar *const begin = code.data() + before;
    QChar *out = begin;
    const auto join = [&] {
        if (out != begin)
            out = write(out, u" & ");
    };
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!needsPiece(text[i]))
            continue;
        if (i > run) {
            join();
            *out++ = u'"';
            out = write(out, text.mid(run, i - run));
            *out++ = u'"';
        }
        join();
        out = writePiece(out, text[i]);
        run = i + 1;
    }
    if (run < text.size()) {
        join();
        *out++ = u'"';
        out = write(out, text.mid(run));
        *out++ = u'"';
    }
    code.resize(before + (out - begin));
}

QString textExpression(QStringView text)
{
    QString code;
    appendTextExpression(code, text);
    return code;
}

QString convertLineBreaks(const QString &prompt, const QString &separator)
{
    const qsizetype crCount = prompt.count(u'\r');
    if (crCount == 0)
        return prompt;

    // Every CR grows the text by at most the separator less the CR itself; the surplus is cut
    // off at the end, without moving the text. Line breaks come close together, so the separator
    // is copied as one block of fixed size from a padded buffer (the three separators fit),
    // which the compiler turns into a few moves; the spare room at the end takes the padding.
    constexpr qsizetype blockSize = 16;
    const bool fixedBlock = separator.size() <= blockSize;
    QChar block[blockSize] = {};
    if (fixedBlock)
        std::copy(separator.begin(), separator.end(), block);

    QString converted(prompt.size() + crCount * (separator.size() - 1) + blockSize, Qt::Uninitialized);
    QChar *out = converted.data();
    const QChar *in = prompt.constBegin();
    const QChar *const end = prompt.constEnd();
    while (in != end) {
        if (*in != u'\r') {
            *out++ = *in++;
            continue;
        }
        if (fixedBlock) {
            std::memcpy(static_cast<void *>(out), block, sizeof block);
            out += separator.size();
        } else {
            out = std::copy(separator.begin(), separator.end(), out);
        }
        // The character after the CR goes with it, whatever it is (normally the LF of CR LF). A CR
        // at the very end has nothing after it and becomes the separator alone.
        in += (end - in >= 2) ? 2 : 1;
    }
    converted.resize(out - converted.constData());
    return converted;
}

QString promptExpression(const QString &prompt, const QString &separator)
{
    // The line breaks, CR and the character after it, become separators; any other control
    // character a piece.
    bool plain = true;
    for (qsizetype i = 0; plain && i < prompt.size(); ++i) {
        if (prompt[i] == u'\r')
            ++i;
        else
            plain = !needsPiece(prompt[i]);
    }
    if (plain)
        return u'"' % convertLineBreaks(prompt, separator) % u'"';

    // The separator is `" & name & "`: between pieces that need not be literals, the name alone
    // joins them.
    const QString join = separator.mid(1, separator.size() - 2);
    QString code;
    // Room for the longest case, every character two ChrW pieces.
    code.reserve(prompt.size() * 16);
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < prompt.size()) {
        if (prompt[i] != u'\r') {
            ++i;
            continue;
        }
        appendTextExpression(code, QStringView(prompt).mid(start, i - start));
        code += join;
        // The character after the CR goes with it, as in convertLineBreaks.
        i += i + 1 < prompt.size() ? 2 : 1;
        start = i;
    }
    appendTextExpression(code, QStringView(prompt).mid(start));
    return code;
}
