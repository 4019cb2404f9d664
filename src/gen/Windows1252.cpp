#include "Windows1252.h"

#include <array>

namespace Windows1252 {

namespace {

// 0x80 to 0x9F; every other byte is the character of the same number.
constexpr std::array<char16_t, 32> upperControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', // 88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', // 98
};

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
    // Latin-1 but for 0x80 to 0x9F; Qt's Latin-1 conversion is many times quicker than a loop of
    // our own over a notes file of megabytes.
    QString text = QString::fromLatin1(bytes);
    for (QChar &c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = charOf(uchar(c.unicode()));
    }
    return text;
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
