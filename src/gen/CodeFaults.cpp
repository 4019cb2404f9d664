/*
 * Collects the form's known faults as German sentences. of() first checks each quoted text that
 * the current settings put in the code for a lone quote. It then checks the variable name when the
 * complete or variable form is chosen, and last the length through lengthFault. lengthFault splits
 * the code at CR LF and measures both the longest physical line and the longest run of continued
 * lines.
 */
#include "CodeFaults.h"

#include "Blanks.h"
#include "BoxTexts.h"
#include "LineContinuation.h"
#include "VbConstants.h"
#include "VbSourceChecks.h"

#include <algorithm>

QStringList CodeFaults::of(const BoxSettings &settings, const QString &code)
{
    QStringList faults;
    const bool msgBox = settings.SSTab == 0;
    const bool ifThen = isSet(settings.Check_IfThen);
    // On the MsgBox tab the complete form needs both If-Then and Komplett; on every other tab the
    // InputBox variable check alone decides.
    const bool complete
        = msgBox ? ifThen && isSet(settings.Check_Komplett) : isSet(settings.Check_InputVariable);

    // The texts the code puts between quotes, as the generator uses them.
    const struct {
        bool used;
        const QString &text;
        QString subject;
    } texts[] = {
        {true, settings.Text_MSGBOX, tr("Der Text")},
        {!isSet(settings.Check_Title), settings.Text_Titel, tr("Die Überschrift")},
        {msgBox && isSet(settings.Check_Help) && !trimBlanks(settings.txt_Helpfile).isEmpty()
                && !BoxTexts::numberArgument(settings.txt_Context).isEmpty(),
            settings.txt_Helpfile, tr("Die Hilfedatei")},
        {!msgBox && settings.Option_Default == Vb::literalDefault, settings.Text_Vorgabe,
            tr("Der Vorgabewert")},
        {ifThen && !complete && settings.Option_Norm == Vb::customComparedValue, settings.Text_Bedinung,
            tr("Der Vergleichswert")},
    };
    for (const auto &text : texts) {
        if (text.used && VbSourceChecks::hasLoneQuote(text.text))
            faults += tr("%1 enthält ein einzelnes Anführungszeichen; der VB-Editor nimmt die Zeile so nicht "
                         "an (verdoppeln: \"\").")
                          .arg(text.subject);
    }
    if (complete) {
        // An empty problem means the name is acceptable; the period ends the returned phrase as a
        // sentence.
        if (const QString problem = VbSourceChecks::nameProblem(settings.txt_Dim); !problem.isEmpty())
            faults += problem + u'.';
    }
    if (const QString length = lengthFault(code); !length.isEmpty())
        faults += length;
    return faults;
}

QString CodeFaults::lengthFault(const QString &code)
{
    qsizetype longest = 0;
    int continued = 0;
    int mostContinued = 0;
    // Only CR LF separates lines here, so a lone LF or CR stays inside a line and counts toward
    // its length.
    for (const QStringView line : QStringView(code).split(u"\r\n")) {
        longest = std::max(longest, line.size());
        // The run grows for each consecutive line ending in " _" and resets at any other line.
        // Three such lines and then a plain one give 3.
        continued = line.endsWith(u" _") ? continued + 1 : 0;
        mostContinued = std::max(mostContinued, continued);
    }
    // Only one length fault is returned; an overlong line is reported in preference to too many
    // continuations.
    if (longest > LineContinuation::maxLineLength)
        return tr("Eine Zeile hat %1 Zeichen; der VB-Editor nimmt höchstens %2 Zeichen je Zeile an.")
            .arg(longest)
            .arg(LineContinuation::maxLineLength);
    if (mostContinued > LineContinuation::maxContinuations)
        return tr("Die Anweisung braucht %1 Zeilenfortsetzungen; der VB-Editor nimmt höchstens %2 an.")
            .arg(mostContinued)
            .arg(LineContinuation::maxContinuations);
    return {};
}
