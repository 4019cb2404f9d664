#include "FormFixtures.h"
#include "GenFixtures.h"
#include "gen/BoxTexts.h"
#include "gen/CodeReader.h"
#include "gen/Generator.h"
#include "gen/VbConstants.h"

#include <QRandomGenerator>
#include <QTest>

// The reader is the generator's inverse: for any state of the form on the tabs MsgBox and
// InputBox whose texts are valid VB string contents, among them long prompts continued over
// several lines and characters outside the code page, the code read back and applied to a form
// regenerates exactly the same code, and nothing of it is said to be left out. Random forms, a
// fresh seed each run (PARLANTO_SEED repeats one); a failure names the seed and the case.
class TestReaderRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void randomForms();
    void answerForms_data();
    void answerForms();
    void randomAnswerForms();
};

namespace {

constexpr int caseCount = 5000;

class FormMaker {
public:
    explicit FormMaker(quint32 seed)
        : m_random(seed)
    {
    }

    BoxSettings form()
    {
        BoxSettings s;
        s.SSTab = pick(2);
        s.txt_Dim = name();
        s.Check_Title = checkState();
        s.Text_Titel = text(pick(8) == 0 ? BoxTexts::titleLimit : 30, false);
        s.Text_MSGBOX = text(pick(6) == 0 ? 1024 : 60, true);
        s.Combo_Enter = pick(4) - 1;
        s.Option_Button = pick(int(std::size(Vb::buttonSets)));
        s.Option_Symbol = pick(int(std::size(Vb::icons)) + 1) * 16; // member 0 has no icon
        s.Check_Help = checkState();
        s.txt_Helpfile = pick(5) == 0 ? QStringLiteral("  ") : text(20, false);
        s.txt_Context = digits();
        s.Option_Standartfläche = pick(int(std::size(Vb::defaultButtons)) + 1) * 256;
        s.Check_RightToLeft = checkState();
        s.Check_vbMsgBoxRight = checkState();
        s.Check_IfThen = checkState();
        s.Check_Komplett = checkState();
        // A stored index that names no member leaves a group without a selection; the If form
        // then lacks its operator or value, which VB rejects and the reader refuses. Only the
        // code that does not use them may have none.
        const bool usesComparison = isSet(s.Check_IfThen) && !(s.SSTab == 0 && isSet(s.Check_Komplett));
        s.Option_InputBoxBedingung = usesComparison || pick(3)
            ? std::optional<int>(pick(int(std::size(Vb::operators))))
            : std::nullopt;
        s.Option_Norm = usesComparison || pick(3)
            ? std::optional<int>(pick(int(std::size(Vb::comparedConstants))))
            : std::nullopt;
        s.Text_Bedinung = text(20, false);
        s.MsgBox_Codelaenge = pick(2) == 0;
        s.Option_Default = pick(int(std::size(Vb::defaultArguments)));
        s.Text_Vorgabe = text(20, false);
        s.txt_XPos = digits();
        s.txt_YPos = digits();
        return s;
    }

private:
    int pick(int count) { return int(m_random.bounded(count)); }

    int checkState() { return pick(5) == 0 ? 2 : pick(2); }

    // Text as it may stand between quotes: any characters but a lone quote, CR and LF; doubled
    // quotes, and in the prompt line breaks of CR LF, counted as their two characters.
    QString text(int maxLength, bool lineBreaks)
    {
        static const QStringList pieces = {QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral(" "),
            QStringLiteral("ä"), QStringLiteral("ß"), QStringLiteral("7"), QStringLiteral("\t"),
            QStringLiteral("'"), QStringLiteral("&"), QStringLiteral(" _"), QStringLiteral(":"),
            QStringLiteral("("), QStringLiteral(")"), QStringLiteral(","), QStringLiteral("=<>"),
            QStringLiteral("\"\""), QStringLiteral("\"\" & vbCrLf & \"\""), QStringLiteral("😀"),
            QString(QChar(0x2028)), QStringLiteral("Rem"), QStringLiteral("\\"), QStringLiteral("→"),
            QStringLiteral("Ω✓"), QStringLiteral("\"\"≥\"\""), QStringLiteral("€„“–"), QString(QChar(0)),
            QStringLiteral("\x7F"), QStringLiteral("\x1B"), QString(QChar(0x81))};
        // Now and then the whole text is of one piece outside the code page, the longest code there
        // is, which runs over many continued lines.
        if (pick(10) == 0)
            return QString(maxLength / 2, QChar(0x2192)) + QString(maxLength / 4, QChar(0x3A9));
        const int length = pick(3) == 0 ? 0 : pick(maxLength + 1);
        QString result;
        while (result.size() < length) {
            const QString piece
                = lineBreaks && pick(6) == 0 ? QStringLiteral("\r\n") : pieces[pick(int(pieces.size()))];
            if (result.size() + piece.size() > maxLength)
                break;
            result += piece;
        }
        return result;
    }

    QString digits()
    {
        static const QString characters = QStringLiteral("0123456789-");
        QString result;
        for (int n = pick(3) == 0 ? 0 : pick(7) + 1; n > 0; --n)
            result += characters[pick(int(characters.size()))];
        return result;
    }

    // What the result variable's box may hold: blanks are removed as they are typed, so a name,
    // blanks around it from the store, or blanks alone, which the generator turns into "X".
    QString name()
    {
        switch (pick(5)) {
        case 0:
            return QString();
        case 1:
            return QStringLiteral("   ");
        case 2:
            return QStringLiteral(" Antwort ");
        default: {
            static const QString letters = QStringLiteral("abcXYZäöü");
            static const QString tail = QStringLiteral("abcXYZ019_");
            QString result(letters[pick(int(letters.size()))]);
            for (int n = pick(12); n > 0; --n)
                result += tail[pick(int(tail.size()))];
            return result;
        }
        }
    }

    QRandomGenerator m_random;
};

QString describe(const BoxSettings &s)
{
    return QStringLiteral(
        "tab %1, IfThen %2, Komplett %3, Button %4, Symbol %5, Help %6, Default %7, Stringcode %8")
        .arg(s.SSTab)
        .arg(s.Check_IfThen)
        .arg(s.Check_Komplett)
        .arg(s.Option_Button.value_or(-1))
        .arg(s.Option_Symbol.value_or(-1))
        .arg(s.Check_Help)
        .arg(s.Option_Default.value_or(-1))
        .arg(s.MsgBox_Codelaenge);
}

} // namespace

void TestReaderRoundTrip::randomForms()
{
    bool fixed = false;
    const quint32 seed = quint32(qEnvironmentVariableIntValue("PARLANTO_SEED", &fixed));
    const quint32 runSeed = fixed ? seed : QRandomGenerator::global()->generate();
    FormMaker maker(runSeed);
    qInfo("seed %u", runSeed);

    for (int n = 0; n < caseCount; ++n) {
        const BoxSettings form = maker.form();
        // The settings are applied to another form, so that every field the code depends on must
        // come from the reader.
        BoxSettings other = maker.form();
        const QString code = *generateCode(form).code;

        const auto read = readCode(code);
        const QString where
            = QStringLiteral("seed %1, case %2 (%3)\n%4").arg(runSeed).arg(n).arg(describe(form), code);
        if (const auto *error = std::get_if<ReadError>(&read))
            QFAIL(qPrintable(where + QStringLiteral("\n") + error->text()));
        // Nothing of what Parlanto writes is left out, so nothing is said about it.
        const QStringList &notes = std::get<StatementRead>(read).notes;
        QVERIFY2(notes.isEmpty(), qPrintable(where + QStringLiteral("\nnotes:\n") + notes.join(u'\n')));
        std::get<StatementRead>(read).settings.applyTo(other);
        const QString regenerated = *generateCode(other).code;
        QVERIFY2(regenerated == code, qPrintable(where + QStringLiteral("\nregenerated:\n") + regenerated));
    }
}

// The forms that keep the answer, and their counterparts without it, read back into a form whose
// two switches say the opposite: each comes back set as the code says, and nothing is said.
void TestReaderRoundTrip::answerForms_data()
{
    QTest::addColumn<BoxSettings>("form");
    for (int button = 0; button < int(std::size(Vb::buttonSets)); ++button) {
        for (int selectCase = 0; selectCase <= 1; ++selectCase) {
            for (int stringCode = 0; stringCode <= 1; ++stringCode) {
                QTest::addRow("buttons %d, %s, %s", button, selectCase ? "Select Case" : "If block",
                    stringCode ? "string code" : "numeric code")
                    << changed(msgBoxBase(), [&](BoxSettings &s) {
                           s.Option_Button = button;
                           s.Check_IfThen = 1;
                           s.Check_Komplett = 1;
                           s.Check_SelectCase = selectCase;
                           s.MsgBox_Codelaenge = stringCode;
                           s.txt_Dim = QStringLiteral("Antwort");
                       });
            }
        }
    }
    const QString positions[][2] = {{"", ""}, {"1000", ""}, {"", "2000"}, {"1000", "2000"}};
    for (int kind = 0; kind < int(std::size(Vb::defaultArguments)); ++kind) {
        for (const auto &position : positions) {
            for (int variable = 0; variable <= 1; ++variable) {
                QTest::addRow("default kind %d, x '%s', y '%s', %s", kind, qPrintable(position[0]),
                    qPrintable(position[1]), variable ? "variable" : "plain")
                    << changed(inputBoxBase(), [&](BoxSettings &s) {
                           s.Option_Default = kind;
                           s.Text_Vorgabe = QStringLiteral("Gast");
                           s.txt_XPos = position[0];
                           s.txt_YPos = position[1];
                           s.Check_InputVariable = variable;
                           s.txt_Dim = QStringLiteral("sName");
                       });
            }
        }
    }
    QTest::addRow("variable without title, name X") << changed(inputBoxBase(), [](BoxSettings &s) {
        s.Check_Title = 1;
        s.Check_InputVariable = 1;
        s.txt_Dim = QString();
    });
}

void TestReaderRoundTrip::answerForms()
{
    QFETCH(BoxSettings, form);
    const QString code = *generateCode(form).code;
    const auto read = readCode(code);
    if (const auto *error = std::get_if<ReadError>(&read))
        QFAIL(qPrintable(code + QStringLiteral("\n") + error->text()));
    const StatementRead &result = std::get<StatementRead>(read);
    QVERIFY2(result.notes.isEmpty(), qPrintable(result.notes.join(u'\n')));

    BoxSettings other = contrastingForm();
    other.Check_SelectCase = isSet(form.Check_SelectCase) ? 0 : 1;
    other.Check_InputVariable = isSet(form.Check_InputVariable) ? 0 : 1;
    result.settings.applyTo(other);
    QCOMPARE(*generateCode(other).code, code);
    if (form.SSTab == 0)
        QCOMPARE(other.Check_SelectCase, form.Check_SelectCase);
    else
        QCOMPARE(other.Check_InputVariable, form.Check_InputVariable);
}

// Random forms as above, with either switch set in half of them.
void TestReaderRoundTrip::randomAnswerForms()
{
    bool fixed = false;
    const quint32 seed = quint32(qEnvironmentVariableIntValue("PARLANTO_SEED", &fixed));
    const quint32 runSeed = fixed ? seed : QRandomGenerator::global()->generate();
    FormMaker maker(runSeed);
    QRandomGenerator coin(runSeed);
    qInfo("seed %u", runSeed);

    for (int n = 0; n < caseCount; ++n) {
        BoxSettings form = maker.form();
        form.Check_SelectCase = int(coin.bounded(2));
        form.Check_InputVariable = int(coin.bounded(2));
        BoxSettings other = maker.form();
        other.Check_SelectCase = int(coin.bounded(2));
        other.Check_InputVariable = int(coin.bounded(2));
        const QString code = *generateCode(form).code;

        const auto read = readCode(code);
        const QString where = QStringLiteral("seed %1, case %2 (%3, SelectCase %4, InputVariable %5)\n%6")
                                  .arg(runSeed)
                                  .arg(n)
                                  .arg(describe(form))
                                  .arg(form.Check_SelectCase)
                                  .arg(form.Check_InputVariable)
                                  .arg(code);
        if (const auto *error = std::get_if<ReadError>(&read))
            QFAIL(qPrintable(where + QStringLiteral("\n") + error->text()));
        const QStringList &notes = std::get<StatementRead>(read).notes;
        QVERIFY2(notes.isEmpty(), qPrintable(where + QStringLiteral("\nnotes:\n") + notes.join(u'\n')));
        std::get<StatementRead>(read).settings.applyTo(other);
        const QString regenerated = *generateCode(other).code;
        QVERIFY2(regenerated == code, qPrintable(where + QStringLiteral("\nregenerated:\n") + regenerated));
    }
}

QTEST_GUILESS_MAIN(TestReaderRoundTrip)
#include "tst_readerroundtrip.moc"
