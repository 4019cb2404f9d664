// The cost of one run of the code generation: runs follow almost every keystroke, so the base case
// and the longest prompt the box takes must stay far below what a user could notice.

#include "gen/Generator.h"

#include <benchmark/benchmark.h>

namespace {

BoxSettings baseSettings()
{
    BoxSettings settings;
    settings.Text_MSGBOX = QStringLiteral("Hallo Welt");
    settings.Text_Titel = QStringLiteral("Hallo Welt");
    settings.Combo_Enter = 1;
    settings.SSTab = 0;
    return settings;
}

// The box's limit of 1024 characters, filled with 512 line breaks of two characters each.
BoxSettings longPromptSettings(int tab)
{
    BoxSettings settings = baseSettings();
    settings.Text_MSGBOX = QStringLiteral("\r\n").repeated(512);
    settings.SSTab = tab;
    return settings;
}

// The longest statement there is: the box's 1024 characters, all outside the code page and beyond
// its first plane, so that each is two ChrW pieces, in the complete form with every flag, written
// over many continued lines.
BoxSettings outsideCodePageSettings(int tab)
{
    BoxSettings settings = baseSettings();
    settings.Text_MSGBOX = QString::fromUtf8("😀").repeated(512);
    settings.Text_Titel = QString::fromUtf8("Größe ≥ 5 ✓");
    settings.Option_Button = 3;
    settings.Option_Symbol = 48;
    settings.Option_Standartfläche = 768;
    settings.Check_Help = 1;
    settings.txt_Helpfile = QStringLiteral("hilfe.hlp");
    settings.txt_Context = QStringLiteral("12");
    settings.Check_IfThen = 1;
    settings.Check_Komplett = 1;
    settings.SSTab = tab;
    return settings;
}

void runGenerator(benchmark::State &state, const BoxSettings &settings)
{
    for (auto _ : state) {
        GeneratedCode generated = generateCode(settings);
        benchmark::DoNotOptimize(generated);
    }
}

void BM_Base(benchmark::State &state)
{
    runGenerator(state, baseSettings());
}

void BM_LongPrompt(benchmark::State &state)
{
    runGenerator(state, longPromptSettings(int(state.range(0))));
}

void BM_OutsideCodePage(benchmark::State &state)
{
    runGenerator(state, outsideCodePageSettings(int(state.range(0))));
}

} // namespace

BENCHMARK(BM_Base);
BENCHMARK(BM_LongPrompt)->ArgName("tab")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_OutsideCodePage)->ArgName("tab")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
