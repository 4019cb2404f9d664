// Each page of the window sets which of its controls take input from the present values of the
// form, whichever control changed last and in whatever order: after every change of a control
// that a rule reads, by a click or by the loop of start-up and read-back, every control that
// depends on one is as its rule says.

#include "PutForm.h"
#include "WindowFixture.h"
#include "form/Enabling.h"
#include "gen/VbConstants.h"

#include <QButtonGroup>
#include <QRandomGenerator>
#include <iterator>

class TestPageEnabling : public QObject {
    Q_OBJECT
private slots:
    void followsEveryClick();
    void followsEveryPutForm();
};

namespace {

// The controls that depend on others, each with what its rule says, as one line each; the lines
// that differ from the rule come back.
QStringList offTheRules(const WindowFixture &f)
{
    const WindowControls &form = *f.window;
    const Enabling::Condition condition = Enabling::condition(form);
    QStringList wrong;
    const auto expect = [&wrong](QWidget *control, bool is, bool should, const char *what) {
        if (is != should)
            wrong << QStringLiteral("%1 %2=%3").arg(control->objectName(), QLatin1String(what)).arg(is);
    };
    const auto enabled = [&expect](QWidget *control, bool should) {
        expect(control, control->isEnabled(), should, "enabled");
    };
    enabled(f.titleBox(), Enabling::title(form));
    for (const char *name :
        {"txt_Helpfile", "txt_Context", "LabelHilfe(0)", "LabelHilfe(1)", "cmd_HelpFile"}) {
        QWidget *control = f.find<QWidget>(QLatin1String(name));
        expect(control, !control->isHidden(), Enabling::helpFields(form), "shown");
    }
    enabled(f.lineEdit(QStringLiteral("Text_Vorgabe")), Enabling::typedDefault(form));
    for (const char *group : {"Option_Norm", "Option_InputBoxBedingung"}) {
        for (QAbstractButton *member : f.find<QButtonGroup>(QLatin1String(group))->buttons())
            enabled(member, condition.groups);
    }
    enabled(f.checkBox(QStringLiteral("Check_Komplett")), condition.groups);
    enabled(f.lineEdit(QStringLiteral("Text_Bedinung")), condition.comparedValue);
    enabled(f.lineEdit(QStringLiteral("txt_Dim")), condition.variableName);
    enabled(f.checkBox(QStringLiteral("Check_SelectCase")), condition.selectCase);
    return wrong;
}

} // namespace

void TestPageEnabling::followsEveryClick()
{
    WindowFixture f;
    QCOMPARE(offTheRules(f), QStringList());
    // The check boxes are clicked whatever their state: a disabled one does not change, and its
    // rules must still hold.
    const QString boxes[] = {QStringLiteral("Check_IfThen"), QStringLiteral("Check_Komplett"),
        QStringLiteral("Check_InputVariable"), QStringLiteral("Check_Title"), QStringLiteral("Check_Help")};
    QRandomGenerator random(32);
    for (int step = 0; step < 150; ++step) {
        QString done;
        switch (random.bounded(3)) {
        case 0: {
            const QString &box = boxes[random.bounded(int(std::size(boxes)))];
            f.checkBox(box)->click();
            done = box;
            break;
        }
        case 1: {
            const int member = random.bounded(int(std::size(Vb::comparedConstants)));
            f.window->selectOption(OptionGroup::Option_Norm, member);
            done = QStringLiteral("Option_Norm(%1)").arg(member);
            break;
        }
        default: {
            const int member = random.bounded(int(std::size(Vb::defaultArguments)));
            f.window->selectOption(OptionGroup::Option_Default, member);
            done = QStringLiteral("Option_Default(%1)").arg(member);
            break;
        }
        }
        const QStringList wrong = offTheRules(f);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("step %1, %2: %3").arg(step).arg(done, wrong.join(u", "))));
    }
}

void TestPageEnabling::followsEveryPutForm()
{
    // Start-up and read-back set the controls in the rows' order, so a value can come before the
    // switch that its rule also reads.
    WindowFixture f;
    QRandomGenerator random(33);
    for (int round = 0; round < 60; ++round) {
        BoxSettings form;
        form.Check_IfThen = random.bounded(2);
        form.Check_Komplett = random.bounded(2);
        form.Check_InputVariable = random.bounded(2);
        form.Check_Title = random.bounded(2);
        form.Check_Help = random.bounded(2);
        form.Option_Norm = random.bounded(int(std::size(Vb::comparedConstants)));
        form.Option_Default = random.bounded(int(std::size(Vb::defaultArguments)));
        putForm(*f.window, form);
        const QStringList wrong = offTheRules(f);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(wrong.join(u", "))));
    }
}

QTEST_MAIN(TestPageEnabling)
#include "tst_pageenabling.moc"
