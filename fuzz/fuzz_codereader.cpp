// The code reader on any bytes, taken as UTF-8: it ends with an error that points into the text,
// or with settings that, applied to a form and written as code again, read back to the very same
// settings.
//
// tools/fuzz.sh builds and runs it once fuzz/CMakeLists.txt names it:
//   parlanto_fuzz_target(codereader parlanto_gen)
// Built by hand with Debian's clang from the project root (the sources of src/gen it needs):
//   mkdir -p build-fuzz && clang++ -std=c++17 -g -O1 -fPIC \
//     -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
//     -Isrc $(pkg-config --cflags Qt6Core) fuzz/fuzz_codereader.cpp \
//     src/gen/CodeReader.cpp src/gen/ArgumentReader.cpp src/gen/TokenPattern.cpp \
//     src/gen/VbStatement.cpp src/gen/VbLexer.cpp src/gen/VbNumber.cpp src/gen/ReadSettings.cpp \
//     src/gen/Generator.cpp src/gen/LeftOut.cpp src/gen/VbText.cpp src/gen/LineContinuation.cpp \
//     src/gen/Windows1252.cpp $(pkg-config --libs Qt6Core) -o build-fuzz/fuzz_codereader
//   nice -n 10 build-fuzz/fuzz_codereader -max_total_time=600 -timeout=10 build-fuzz/corpus/codereader \
//     fuzz/seeds/codereader

#include "gen/CodeReader.h"
#include "gen/Generator.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Stops the fuzzer at a broken promise, naming it and the code; libFuzzer keeps the input.
void check(bool kept, const char *promise, const QString &code)
{
    if (kept)
        return;
    std::fprintf(stderr, "broken: %s\ncode:\n%s\n", promise, qPrintable(code));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto first = readCode(code);
    if (const auto *error = std::get_if<ReadError>(&first)) {
        check(error->offset >= 0 && error->offset <= code.size(), "the error points into the text", code);
        check(error->line >= 1 && error->column >= 1, "line and column count from 1", code);
        check(!error->message.isEmpty(), "the error says what is wrong", code);
        return 0;
    }

    const StatementRead &read = std::get<StatementRead>(first);
    BoxSettings form;
    read.settings.applyTo(form);
    const GeneratedCode generated = generateCode(form);
    check(generated.code.has_value(), "the tab read has code", code);

    const auto second = readCode(*generated.code);
    check(std::holds_alternative<StatementRead>(second), "the code written again reads", *generated.code);
    check(std::get<StatementRead>(second).settings == read.settings, "it reads to the same settings",
        code + QStringLiteral("\n-- written again:\n") + *generated.code);
    return 0;
}
