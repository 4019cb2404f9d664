#include "ui/widgets/DigitValidator.h"

#include "ui/widgets/DigitFilter.h"
#include "ui/widgets/EditedStretch.h"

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
    const auto [before, after] = EditedStretch::between(m_held, input);

    const QStringView inserted = QStringView(input).mid(before, input.size() - after - before);
    const QString digits
        = DigitFilter::kept(QStringView(input).left(before), inserted, QStringView(input).right(after));
    // The caret stays behind what was inserted, less what was dropped of it.
    int caret = pos;
    if (pos >= before + inserted.size())
        caret -= int(inserted.size() - digits.size());
    else if (pos > before)
        caret = int(before
            + DigitFilter::kept(
                QStringView(input).left(before), inserted.left(pos - before), QStringView(input).right(after))
                  .size());
    QString kept = input.left(before) + digits + input.right(after);
    // A minus sign that no longer leads the text, where digits went in before it, goes.
    if (const qsizetype minus = kept.indexOf(u'-', 1); minus > 0) {
        if (minus < caret)
            --caret;
        kept.remove(minus, 1);
    }
    input = kept;
    pos = caret;
    return Acceptable;
}
