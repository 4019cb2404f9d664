#include "Generator.h"

#include "Blanks.h"
#include "BoxTexts.h"
#include "LineContinuation.h"
#include "VbConstants.h"
#include "VbText.h"

#include <QStringBuilder>
#include <algorithm>
#include <iterator>

namespace {

using namespace Vb;

// An evaluation block for one button set, named by the set's constant so that the compiler checks
// that a table of them follows Vb::buttonSets.
struct Evaluation {
    QStringView buttonSet;
    QStringView block;
};

template <std::size_t N> constexpr bool followsButtonSets(const Evaluation (&table)[N])
{
    if (N != std::size(buttonSets))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!sameSpelling(table[i].buttonSet, buttonSets[i].name))
            return false;
    }
    return true;
}

// The evaluation block of the complete form, by Option_Button index; %1 is the result variable.
// The block closes the call line, so it starts with ")" and a line break and ends without one.
// clang-format off
constexpr Evaluation evaluationBlocks[] = {
    {u"vbOKOnly",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    If %1 = 1 then\r\n"
        u"\r\n"
        u"    End if"},
    {u"vbOKCancel",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    If %1 = vbOK then\r\n"
        u"\r\n"
        u"    Else\r\n"
        u"        'Exit Sub\r\n"
        u"    End if"},
    {u"vbAbortRetryIgnore",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    If %1 = vbAbort then\r\n"
        u"        'Exit Sub\r\n"
        u"    ElseIf %1 = vbRetry then\r\n"
        u"\r\n"
        u"    Else\r\n"
        u"\r\n"
        u"    End if"},
    {u"vbYesNoCancel",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    If %1 = vbYes then\r\n"
        u"\r\n"
        u"    ElseIf %1 = vbNo then\r\n"
        u"\r\n"
        u"    Else\r\n"
        u"        'Exit Sub\r\n"
        u"    End if"},
    {u"vbYesNo",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    If %1 = vbYes then\r\n"
        u"\r\n"
        u"    Else\r\n"
        u"\r\n"
        u"    End if"},
    {u"vbRetryCancel",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    If %1 = vbRetry then\r\n"
        u"\r\n"
        u"    Else\r\n"
        u"        'Exit Sub\r\n"
        u"    End if"},
};
// clang-format on

// The branches of the Select Case form, one per button the set can return, in the order of the
// If block's branches; %1 is the result variable. Each branch holds what the If block's branch
// holds: the commented "'Exit Sub" for Cancel or Abort, otherwise one empty line.
// clang-format off
constexpr Evaluation selectCaseBlocks[] = {
    {u"vbOKOnly",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    Select Case %1\r\n"
        u"    Case vbOK\r\n"
        u"\r\n"
        u"    End Select"},
    {u"vbOKCancel",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    Select Case %1\r\n"
        u"    Case vbOK\r\n"
        u"\r\n"
        u"    Case vbCancel\r\n"
        u"        'Exit Sub\r\n"
        u"    End Select"},
    {u"vbAbortRetryIgnore",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    Select Case %1\r\n"
        u"    Case vbAbort\r\n"
        u"        'Exit Sub\r\n"
        u"    Case vbRetry\r\n"
        u"\r\n"
        u"    Case vbIgnore\r\n"
        u"\r\n"
        u"    End Select"},
    {u"vbYesNoCancel",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    Select Case %1\r\n"
        u"    Case vbYes\r\n"
        u"\r\n"
        u"    Case vbNo\r\n"
        u"\r\n"
        u"    Case vbCancel\r\n"
        u"        'Exit Sub\r\n"
        u"    End Select"},
    {u"vbYesNo",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    Select Case %1\r\n"
        u"    Case vbYes\r\n"
        u"\r\n"
        u"    Case vbNo\r\n"
        u"\r\n"
        u"    End Select"},
    {u"vbRetryCancel",
        u")\r\n"
        u"    'Auswertung\r\n"
        u"    Select Case %1\r\n"
        u"    Case vbRetry\r\n"
        u"\r\n"
        u"    Case vbCancel\r\n"
        u"        'Exit Sub\r\n"
        u"    End Select"},
};
// clang-format on
static_assert(followsButtonSets(evaluationBlocks), "one If block per button set, in their order");
static_assert(followsButtonSets(selectCaseBlocks), "one Select Case block per button set, in their order");

// clang-format off
// The evaluation after the InputBox's answer was put into the variable %1: Cancel returns a
// string without memory (StrPtr 0), which an empty entry does not. The block closes the call line.
constexpr QStringView inputEvaluation
    = u")\r\n"
      u"    'Auswertung\r\n"
      u"    If StrPtr(%1) = 0 then\r\n"
      u"        'Abbrechen\r\n"
      u"    ElseIf %1 = \"\" then\r\n"
      u"        'leere Eingabe\r\n"
      u"    Else\r\n"
      u"        'Eingabe\r\n"
      u"    End if";
// clang-format on

template <typename T, std::size_t N>
QStringView entry(const T (&table)[N], const std::optional<int> &selected)
{
    if (!selected || *selected < 0 || *selected >= static_cast<int>(N))
        return {};
    return table[*selected];
}

// The If or Select Case block of the complete form for the button set.
QStringView evaluationFor(const std::optional<int> &buttonSet, bool selectCase)
{
    const Evaluation *table = selectCase ? selectCaseBlocks : evaluationBlocks;
    if (!buttonSet || *buttonSet < 0 || *buttonSet >= static_cast<int>(std::size(buttonSets)))
        return {};
    return table[*buttonSet].block;
}

// Steps 7 to 12 without the help arguments: the flag text (when asked for) and the flag number,
// in their fixed order. The help button comes before the default button.
int collectFlags(const BoxSettings &settings, QString *Slot_Flags)
{
    int Flag_Value = 0;
    const auto add = [&](const Constant &flag) {
        if (Slot_Flags)
            *Slot_Flags += u" + " % flag.name;
        Flag_Value += flag.value;
    };
    for (const Constant &buttonSet : buttonSets) {
        if (settings.Option_Button == buttonSet.value) {
            if (Slot_Flags)
                *Slot_Flags = u", " % buttonSet.name;
            Flag_Value = buttonSet.value;
        }
    }
    for (const Constant &icon : icons) {
        if (settings.Option_Symbol == icon.value)
            add(icon);
    }
    if (isSet(settings.Check_Help))
        add(helpButton);
    for (const Constant &defaultButton : defaultButtons) {
        if (settings.Option_Standartfläche == defaultButton.value)
            add(defaultButton);
    }
    if (isSet(settings.Check_RightToLeft))
        add(rightToLeftReading);
    if (isSet(settings.Check_vbMsgBoxRight))
        add(rightAligned);
    return Flag_Value;
}

// " vbYes Then", " \"abc\" Then", or nothing when no Option_Norm member is selected.
QString comparedValue(const BoxSettings &settings)
{
    if (settings.Option_Norm == customComparedValue)
        return u" " % textExpression(settings.Text_Bedinung) % u" Then";
    const QStringView constant = entry(comparedConstants, settings.Option_Norm);
    if (constant.isEmpty())
        return {};
    return u" " % constant % u" Then";
}

QString msgBoxCode(
    const BoxSettings &settings, const QString &Slot_Title, const QString &Slot_Prompt, QStringView name)
{
    QString Slot_Flags;
    const int Flag_Value = collectFlags(settings, &Slot_Flags);

    QString Slot_Help;
    if (isSet(settings.Check_Help)) {
        // The omitted title keeps its place in the argument list when help arguments follow it;
        // without them nothing is added, so the statement does not end in a comma.
        const QStringView context = BoxTexts::numberArgument(settings.txt_Context);
        if (!trimBlanks(settings.txt_Helpfile).isEmpty() && !context.isEmpty()) {
            Slot_Help = u", " % textExpression(settings.txt_Helpfile) % u", " % context;
            if (Slot_Title.isEmpty())
                Slot_Help.prepend(u", ");
        }
    }

    QString Slot_Code;
    QString Slot_Tail;
    if (!isSet(settings.Check_IfThen)) {
        Slot_Code = u"MsgBox " % Slot_Prompt;
    } else {
        const QStringView operatorText = entry(operators, settings.Option_InputBoxBedingung);
        if (!operatorText.isEmpty())
            Slot_Tail = u") " % operatorText;
        Slot_Tail += comparedValue(settings);
        if (!isSet(settings.Check_Komplett)) {
            Slot_Code = u"If Msgbox(" % Slot_Prompt;
        } else {
            Slot_Code = u"Dim " % name % u" As VbMsgBoxResult \r\n" % name % u" = MsgBox (" % Slot_Prompt;
            // The operator and compared value have no effect on the complete form.
            const QStringView block = evaluationFor(settings.Option_Button, isSet(settings.Check_SelectCase));
            if (!block.isEmpty())
                Slot_Tail = block.toString().arg(name);
        }
    }

    if (settings.MsgBox_Codelaenge)
        return Slot_Code % Slot_Flags % Slot_Title % Slot_Help % Slot_Tail;
    if (Flag_Value != 0)
        return Slot_Code % u", " % QString::number(Flag_Value) % Slot_Title % Slot_Help % Slot_Tail;
    // Without flags the flag argument stays empty between two commas, unless nothing follows it.
    if (!Slot_Title.isEmpty())
        return Slot_Code % u", " % Slot_Title % Slot_Help % Slot_Tail;
    return Slot_Code % Slot_Tail;
}

// The position arguments of the plain statement.
QString plainPosition(const QString &x, const QString &y)
{
    if (!x.isEmpty() && !y.isEmpty())
        return u", " % x % u", " % y;
    if (!x.isEmpty())
        return u", " % x;
    if (!y.isEmpty())
        return u", ," % y;
    return {};
}

QString inputBoxCode(
    const BoxSettings &settings, QString Slot_Title, const QString &Slot_Prompt, QStringView name)
{
    const QString Slot_Tail = comparedValue(settings);
    // A position of blanks only, or a lone minus, counts as empty, like a help file of blanks: VB
    // refuses an empty argument at the end of the list.
    const QString x = BoxTexts::numberArgument(settings.txt_XPos).toString();
    const QString y = BoxTexts::numberArgument(settings.txt_YPos).toString();

    QString Slot_Code;
    QString Slot_Position;
    if (isSet(settings.Check_InputVariable)) {
        // The arguments of the plain statement, in the parentheses of an assignment; the answer
        // in the variable takes the place of any condition.
        Slot_Code = u"Dim " % name % u" As String\r\n" % name % u" = InputBox(";
        Slot_Position = plainPosition(x, y) % inputEvaluation.toString().arg(name);
    } else if (!isSet(settings.Check_IfThen)) {
        Slot_Code = QStringLiteral("InputBox ");
        Slot_Position = plainPosition(x, y);
    } else {
        const QStringView Slot_Operator = entry(operators, settings.Option_InputBoxBedingung);
        Slot_Code = QStringLiteral("If InputBox (");
        // The blanks differ by position: " ) " after an x position, two blanks before the compared
        // value when no y position is given.
        if (x.isEmpty() && y.isEmpty())
            Slot_Position = u") " % Slot_Operator % u" " % Slot_Tail;
        else if (x.isEmpty())
            Slot_Position = u", ," % y % u") " % Slot_Operator % Slot_Tail;
        else if (y.isEmpty())
            Slot_Position = u", " % x % u" ) " % Slot_Operator % u" " % Slot_Tail;
        else
            Slot_Position = u", " % x % u", " % y % u" ) " % Slot_Operator % Slot_Tail;
    }

    QString Slot_Default;
    if (settings.Option_Default == literalDefault)
        Slot_Default = u", " % textExpression(settings.Text_Vorgabe);
    else
        Slot_Default = entry(defaultArguments, settings.Option_Default).toString();

    // The omitted title leaves its argument empty, so the default value stays third.
    if (Slot_Title.isEmpty())
        Slot_Title = QStringLiteral(", ");

    return Slot_Code % Slot_Prompt % Slot_Title % Slot_Default % Slot_Position;
}

} // namespace

GeneratedCode generateCode(const BoxSettings &settings)
{
    GeneratedCode result;

    // Name fallback: a name of blanks only becomes "X" in the window, whichever tab is active.
    result.txt_Dim = trimBlanks(settings.txt_Dim).isEmpty() ? QStringLiteral("X") : settings.txt_Dim;
    const QStringView name = trimBlanks(result.txt_Dim);

    // The other tabs have no code, and the result boxes keep what they hold: the title and the
    // prompt are not needed there.
    if (settings.SSTab != 0 && settings.SSTab != 1)
        return result;

    QString Slot_Title;
    if (!isSet(settings.Check_Title))
        Slot_Title = u", " % textExpression(settings.Text_Titel);

    const QString Slot_Enter = lineBreakSeparator(settings.Combo_Enter);
    // The prompt as the expression that stands for it, quotes included.
    const QString Slot_Prompt = promptExpression(settings.Text_MSGBOX, Slot_Enter);

    // A statement longer than a line of the VB editor is continued on further lines.
    if (settings.SSTab == 0)
        result.code = LineContinuation::breakLongLines(msgBoxCode(settings, Slot_Title, Slot_Prompt, name));
    else
        result.code = LineContinuation::breakLongLines(inputBoxCode(settings, Slot_Title, Slot_Prompt, name));
    return result;
}

QString lineBreakSeparator(int comboEnterIndex)
{
    const bool listed = comboEnterIndex >= 0 && comboEnterIndex < int(std::size(Vb::lineBreakSeparators));
    return Vb::lineBreakSeparators[listed ? comboEnterIndex : Vb::chr13Separator].toString();
}

int flagValue(const BoxSettings &settings)
{
    return collectFlags(settings, nullptr);
}

QString evaluationBlock(int buttonSet, const QString &name, bool selectCase)
{
    // The block starts by closing the call: ")" and a line break.
    const QStringView block = evaluationFor(buttonSet, selectCase);
    return block.mid(3).toString().arg(name);
}

QString inputEvaluationBlock(const QString &name)
{
    return inputEvaluation.mid(3).toString().arg(name);
}
