#include "FormFixtures.h"
#include "gen/Generator.h"
#include "gen/VbConstants.h"

#include <QTest>
#include <functional>

// Every control of the form reaches the code: a field that the generator does not read would be a
// control whose changes the code never shows. One row per row of the form's table, so that a new
// control is tried as soon as it has its row.
using Reset = std::function<void(BoxSettings &)>;
Q_DECLARE_METATYPE(Reset)

class TestEveryField : public QObject {
    Q_OBJECT
private slots:
    void changesTheCode_data();
    void changesTheCode();
};

namespace {

// The contrasting form, and the same with what hides some fields from the code taken away: the
// title shown, the typed default value chosen, a line break in the prompt (for the line-break
// form), the complete form off (it makes the value of Option_Norm count only through Select Case).
std::vector<BoxSettings> bases()
{
    BoxSettings open = contrastingForm();
    open.Check_Title = 0;
    open.Option_Default = Vb::literalDefault;
    open.Text_MSGBOX = QStringLiteral("alte\r\nZeilen");
    BoxSettings notComplete = open;
    notComplete.Check_Komplett = 0;
    return {contrastingForm(), open, notComplete};
}

QString codeOf(BoxSettings form, int tab)
{
    form.SSTab = tab;
    const GeneratedCode generated = generateCode(form);
    return generated.txt_Dim + u'\n' + generated.code.value_or(QString());
}

} // namespace

void TestEveryField::changesTheCode_data()
{
    QTest::addColumn<Reset>("reset");
#define PARLANTO_RESET_ROW(kind, control, key, stored, saved, regenerates, step, initial)                    \
    QTest::addRow(PARLANTO_FIELD_TEXT(control))                                                              \
        << Reset([](BoxSettings &s) { s.PARLANTO_FIELD(control) = BoxSettings().PARLANTO_FIELD(control); });
    PARLANTO_FORM_CONTROLS(PARLANTO_RESET_ROW)
#undef PARLANTO_RESET_ROW
}

void TestEveryField::changesTheCode()
{
    QFETCH(Reset, reset);
    for (const BoxSettings &base : bases()) {
        BoxSettings changed = base;
        reset(changed);
        for (const int tab : {0, 1}) {
            if (codeOf(changed, tab) != codeOf(base, tab))
                return;
        }
    }
    QFAIL("the field takes its value in a new window, and the code of neither tab changes");
}

QTEST_MAIN(TestEveryField)
#include "tst_everyfield.moc"
