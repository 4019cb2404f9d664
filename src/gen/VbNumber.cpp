/*
 * Turns a whole-number literal into its value and kind. A type suffix is split off first; then &H
 * or &O digits, or decimal digits, are read through digitsValue, and the result is checked against
 * the range its type allows.
 */
#include "VbNumber.h"

#include <limits>

namespace {

int digitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The digits in that base, or -1 when they overflow 40 bits: enough for anything a Long holds.
qint64 digitsValue(QStringView digits, int base)
{
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c);
        // digitValue gives -1 for a non-digit, and a digit not below the base also fails, so 8 is
        // refused in an octal number.
        if (digit < 0 || digit >= base)
            return -1;
        value = value * base + digit;
        // Stopping once past 2^40 keeps value * base from overflowing qint64.
        if (value > (qint64(1) << 40))
            return -1;
    }
    return value;
}

} // namespace

VbNumber VbNumber::parse(QStringView literal)
{
    QChar suffix;
    if (!literal.isEmpty()) {
        const QChar last = literal.back();
        if (last == u'%' || last == u'&' || last == u'!' || last == u'#' || last == u'@') {
            suffix = last;
            literal.chop(1);
        }
    }
    // !, # and @ mark floating-point types, which never count as whole here.
    if (suffix == u'!' || suffix == u'#' || suffix == u'@')
        return {NotWhole, 0};

    const bool prefixed = literal.size() >= 2 && literal.front() == u'&';
    if (prefixed) {
        const bool hex = literal[1] == u'H' || literal[1] == u'h';
        const qint64 bits = digitsValue(literal.mid(2), hex ? 16 : 8);
        // With %, at most 16 bits are allowed; otherwise 32.
        if (bits < 0 || bits > 0xFFFFFFFF || (suffix == u'%' && bits > 0xFFFF))
            return {TooBig, 0};
        // The pattern of bits is taken as a signed Integer or Long.
        if (bits <= 0xFFFF && suffix != u'&')
            return {Whole, bits >= 0x8000 ? bits - 0x10000 : bits};
        // &HFFFFFFFF gives -1; &H7FFFFFFF stays 2147483647.
        return {Whole, bits >= 0x80000000 ? bits - (qint64(1) << 32) : bits};
    }

    // Once the suffix is gone, only digits may remain, so "1.5" and "1E3" are NotWhole.
    for (const QChar c : literal) {
        if (c < u'0' || c > u'9')
            return {NotWhole, 0};
    }
    const qint64 value = digitsValue(literal, 10);
    const qint64 limit
        = suffix == u'%' ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    // 32767% and 2147483647 are the largest values accepted; 32768% is TooBig. A negative value
    // means digitsValue overflowed.
    if (value < 0 || value > limit)
        return {TooBig, 0};
    return {Whole, value};
}
