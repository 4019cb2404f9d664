#include "Windows1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>

namespace Windows1252 {

namespace {

// 0x80 to 0x9F; every other byte is the character of the same number.
constexpr std::array<char16_t, 32> upperControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', // 88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', // 98
};

constexpr quint64 highBits = 0x8080808080808080ULL;

quint64 eightAt(QByteArrayView bytes, qsizetype at)
{
    quint64 eight = 0;
    std::memcpy(&eight, bytes.data() + at, 8);
    return eight;
}

std::optional<uchar> byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return uchar(c);
    for (size_t i = 0; i < upperControls.size(); ++i) {
        if (upperControls[i] == c)
            return uchar(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QChar charOf(uchar byte)
{
    return QChar(byte >= 0x80 && byte <= 0x9F ? upperControls[byte - 0x80] : char16_t(byte));
}

bool holds(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return true;
    // The table's characters lie below U+02DD or from U+2013 to U+2122; the scripts between and
    // beyond, Greek and Cyrillic among them, are checked at once.
    return (u <= 0x02DC || (u >= 0x2013 && u <= 0x2122)) && byteOf(u).has_value();
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decode(bytes, text.data());
    return text;
}

void decode(QByteArrayView bytes, QChar *out)
{
    // Latin-1 but for 0x80 to 0x9F; Qt's Latin-1 conversion is many times quicker than a loop of
    // our own over a notes file of megabytes.
    QStringDecoder(QStringConverter::Latin1).appendToBuffer(out, bytes);
    // Eight bytes at a time over the runs of ASCII that most of a notes file is.
    for (qsizetype at = 0; at < bytes.size();) {
        if (at + 8 <= bytes.size() && (eightAt(bytes, at) & highBits) == 0) {
            at += 8;
            continue;
        }
        const qsizetype end = std::min(at + 8, bytes.size());
        for (; at < end; ++at) {
            const uchar byte = uchar(bytes[at]);
            if (byte >= 0x80 && byte <= 0x9F)
                out[at] = charOf(byte);
        }
    }
}

bool isAscii(QByteArrayView bytes)
{
    // Eight bytes at a time: a notes file of megabytes is checked at every start.
    quint64 high = 0;
    qsizetype at = 0;
    for (; at + 8 <= bytes.size(); at += 8)
        high |= eightAt(bytes, at);
    for (; at < bytes.size(); ++at)
        high |= uchar(bytes[at]);
    return (high & highBits) == 0;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const std::optional<uchar> byte = byteOf(c.unicode());
        if (!byte)
            return std::nullopt;
        *out++ = char(*byte);
    }
    return bytes;
}

} // namespace Windows1252
