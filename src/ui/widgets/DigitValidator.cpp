#include "ui/widgets/DigitValidator.h"

#include "ui/widgets/DigitFilter.h"

#include <QLineEdit>

DigitValidator::DigitValidator(QLineEdit *box)
    : QValidator(box)
    , m_held(box->text())
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_held = text; });
}

void DigitValidator::attach(QLineEdit *box)
{
    box->setValidator(new DigitValidator(box));
}

void DigitValidator::setProgramText(QLineEdit *box, const QString &text)
{
    // A validator sees the text that setText puts in too; this one looks away meanwhile.
    const QValidator *validator = box->validator();
    box->setValidator(nullptr);
    box->setText(text);
    box->setValidator(validator);
}

QValidator::State DigitValidator::validate(QString &input, int &pos) const
{
    // One edit replaces one stretch of the text: what stands before and after it is as it was.
    const qsizetype shorter = qMin(input.size(), m_held.size());
    qsizetype before = 0;
    while (before < shorter && input.at(before) == m_held.at(before))
        ++before;
    qsizetype after = 0;
    while (after < shorter - before
        && input.at(input.size() - 1 - after) == m_held.at(m_held.size() - 1 - after))
        ++after;

    QString kept = input.left(before);
    int caret = pos;
    for (qsizetype i = before; i < input.size() - after; ++i) {
        if (DigitFilter::passes(0, Qt::NoModifier, QString(input.at(i))))
            kept += input.at(i);
        else if (i < pos)
            --caret;
    }
    kept += input.right(after);
    input = kept;
    pos = caret;
    return Acceptable;
}
