// The settings file reader and writer on any bytes: an untouched file comes back byte for byte,
// a value written reads back as written, and the lines outside the section stay as they were.

#include "FuzzCheck.h"
#include "store/IniFile.h"

#include <QString>
#include <cstdint>

namespace {

// The text's characters survive UTF-8 unless it holds a lone surrogate.
bool fitsUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const IniFile untouched(bytes);
    FUZZ_CHECK(untouched.bytes() == bytes);

    // The file's own values read without harm.
    for (const char *key : {"Title", "BoxText", "Option", "txt_Helpfile"})
        (void)untouched.value(QStringLiteral("Parlanto"), QString::fromLatin1(key));
    (void)IniFile::unescapedValue(bytes);

    // The input is also a value to store: half of it as UTF-16, so every character is tried.
    const QString text = size % 2 == 0
        ? QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2)
        : QString::fromUtf8(bytes);
    if (fitsUtf8(text)) {
        FUZZ_CHECK(IniFile::unescapedValue(IniFile::escapedValue(text)) == text);
        IniFile changed(bytes);
        changed.setValue(QStringLiteral("Parlanto"), QStringLiteral("Title"), text);
        FUZZ_CHECK(changed.value(QStringLiteral("Parlanto"), QStringLiteral("Title")) == text);
        FUZZ_CHECK(changed.hasSection(QStringLiteral("Parlanto")));
        changed.removeSection(QStringLiteral("Parlanto"));
        FUZZ_CHECK(!changed.hasSection(QStringLiteral("Parlanto")));
        FUZZ_CHECK(!changed.value(QStringLiteral("Parlanto"), QStringLiteral("Title")));
    }
    // A value in another section never changes what ours holds.
    IniFile other(bytes);
    const std::optional<QString> before = other.value(QStringLiteral("Parlanto"), QStringLiteral("Title"));
    other.setValue(QStringLiteral("Fremd"), QStringLiteral("Title"), QStringLiteral("x"));
    FUZZ_CHECK(other.value(QStringLiteral("Parlanto"), QStringLiteral("Title")) == before);
    return 0;
}
