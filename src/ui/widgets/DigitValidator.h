#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// The digit filter for text that is inserted rather than typed: pasted (the context menu's
// "Einfügen", Shift+Insert, a middle click), dropped or composed by an input method. Of the
// inserted text only the digits, and a minus sign where it leads the text, reach the box; the
// other characters are dropped without a word, as typed ones are. What the box held before stays
// as it is. The program's own texts pass with setProgramText.
class DigitValidator : public QValidator {
    Q_OBJECT
public:
    // Filters what is inserted into box from now on; the validator belongs to box.
    static void attach(QLineEdit *box);

    // Sets the text of box unfiltered, as the program does (start-up, reset, reading code).
    static void setProgramText(QLineEdit *box, const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    explicit DigitValidator(QLineEdit *box);

    QString m_held; // the box's text since its last change
};
