// The cost of reading code back: the longest statement the generator writes must read in well
// under a frame, and any text a user may paste, however hostile, must be refused at once.

#include "gen/CodeReader.h"
#include "gen/Generator.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

// Every flag, help file and context, a title, the complete form, and the prompt box's 1024
// characters: all line breaks (each becomes a separator of up to 16 characters), lines of text,
// or characters outside the code page (each beyond the first plane, two ChrW pieces of 15
// characters), the longest statement there is, continued over 16 lines.
QString longestStatement(int separator, int text)
{
    BoxSettings s;
    s.SSTab = 0;
    s.Text_MSGBOX = text == 1 ? QStringLiteral("Zeile 12\r\n").repeated(102) + QStringLiteral("Ende")
        : text == 2           ? QString::fromUtf8("😀").repeated(512)
                              : QStringLiteral("\r\n").repeated(512);
    s.Combo_Enter = separator;
    s.Text_Titel = QStringLiteral("Frage");
    s.Option_Button = 3;
    s.Option_Symbol = 48;
    s.Option_Standartfläche = 768;
    s.Check_Help = 1;
    s.txt_Helpfile = QStringLiteral("hilfe.hlp");
    s.txt_Context = QStringLiteral("12");
    s.Check_RightToLeft = 1;
    s.Check_vbMsgBoxRight = 1;
    s.Check_IfThen = 1;
    s.Check_Komplett = 1;
    return *generateCode(s).code;
}

void read(benchmark::State &state, const QString &code, bool mustRead)
{
    if (std::holds_alternative<StatementRead>(readCode(code)) != mustRead)
        state.SkipWithError("unexpected result");
    for (auto _ : state) {
        auto result = readCode(code);
        benchmark::DoNotOptimize(result);
    }
    state.counters["chars"] = double(code.size());
}

void BM_Base(benchmark::State &state)
{
    read(state, QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt\""), true);
}

void BM_Longest(benchmark::State &state)
{
    read(state, longestStatement(int(state.range(0)), int(state.range(1))), true);
}

QString hostile(int kind)
{
    const int million = 1000 * 1000;
    switch (kind) {
    case 0: { // a megabyte of arbitrary bytes
        QRandomGenerator random(1);
        QByteArray bytes(1 << 20, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / int(sizeof(quint32)));
        return QString::fromUtf8(bytes);
    }
    case 1: // parentheses nested half a million deep
        return QString(million / 2, u'(') + QString(million / 2, u')');
    case 2: // a million & signs
        return QString(million, u'&');
    case 3: // the same, nested around the arguments of a call
        return QStringLiteral("MsgBox") + QString(million / 2, u'(') + QStringLiteral("\"a\"")
            + QString(million / 2, u')');
    case 4: // a million & after a prompt
        return QStringLiteral("MsgBox \"a\" ") + QString(million, u'&');
    case 5: // a megabyte of blank lines, then one word
        return QStringLiteral("\r\n").repeated(1 << 19) + u'x';
    case 6: // a literal of a megabyte
        return QStringLiteral("MsgBox \"%1\"").arg(QString(1 << 20, u'a'));
    default: // a megabyte of line continuations
        return QStringLiteral("MsgBox _\r\n").repeated(1 << 17);
    }
}

void BM_Hostile(benchmark::State &state)
{
    read(state, hostile(int(state.range(0))), false);
}

// An If block with that many statements in its body, around the box's call (form 0) or as the
// evaluation after the complete form (form 1): read in time proportional to its length.
void BM_IfBlock(benchmark::State &state)
{
    const QString head = state.range(1) == 0
        ? QStringLiteral("If MsgBox(\"Weiter?\", vbYesNo) = vbYes Then\r\n")
        : QStringLiteral("Dim Antwort As VbMsgBoxResult\r\nAntwort = MsgBox(\"Weiter?\", vbYesNo)\r\n"
                         "If Antwort = vbYes Then\r\n");
    const QString code
        = head + QStringLiteral("    x = 1\r\n").repeated(int(state.range(0))) + QStringLiteral("End If\r\n");
    read(state, code, true);
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_Base);
BENCHMARK(BM_Longest)->ArgNames({"separator", "text"})->ArgsProduct({{0, 1, 2}, {0, 1, 2}});
BENCHMARK(BM_IfBlock)
    ->ArgNames({"statements", "form"})
    ->ArgsProduct({{12500, 25000, 50000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_Hostile)->ArgName("kind")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
