// The conversions of stored texts back into values, on any text a hand-edited store may hold.

#include "FuzzCheck.h"
#include "store/SettingConversions.h"

#include <QString>
#include <cstdint>
#include <limits>

using namespace SettingConversions;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The same bytes as UTF-8 and as UTF-16, so lone surrogates and odd characters come along.
    const QString texts[] = {QString::fromUtf8(bytes),
        QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2)};
    for (const QString &text : texts) {
        const std::optional<int> number = toWholeNumber(text);
        if (number) {
            // What the program writes itself reads back as the same number.
            FUZZ_CHECK(toWholeNumber(QString::number(*number)) == number);
        }
        const std::optional<qint16> index = toIndex(text);
        FUZZ_CHECK(index.has_value()
            == (number && *number >= std::numeric_limits<qint16>::min()
                && *number <= std::numeric_limits<qint16>::max()));
        FUZZ_CHECK(!index || *index == *number);
        const std::optional<bool> flag = toBool(text);
        FUZZ_CHECK(!number || (flag && *flag == (*number != 0)));

        const int limit = size > 0 ? data[0] * 4 : 0;
        const QString held = holdToLimit(text, limit);
        FUZZ_CHECK(held.size() <= limit || held == text);
        FUZZ_CHECK(text.startsWith(held));
        if (held.size() < text.size() && !held.isEmpty()) {
            // Never between CR and LF, or between the halves of a surrogate pair.
            FUZZ_CHECK(!(held.back() == u'\r' && text[held.size()] == u'\n'));
            FUZZ_CHECK(!(held.back().isHighSurrogate() && text[held.size()].isLowSurrogate()));
        }
    }
    return 0;
}
