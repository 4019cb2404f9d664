#include "ui/window/InputWarnings.h"

#include "gen/VbSourceChecks.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PromptEdit.h"

#include <QLineEdit>
#include <QPalette>
#include <QToolTip>
#include <array>

namespace {

// How long a notice about the prompt's limit stays, unless the mouse moves away.
constexpr int cutNoticeMilliseconds = 10000;

constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The text colour in every state: a disabled box goes into the code as well, so it shows the
// warning too.
void setTextColours(QWidget *box, const std::array<QColor, 3> &colours)
{
    QPalette palette = box->palette();
    for (std::size_t i = 0; i < colours.size(); ++i)
        palette.setColor(groups[i], QPalette::Text, colours[i]);
    box->setPalette(palette);
}

} // namespace

InputWarnings::InputWarnings(const Boxes &boxes, QObject *parent)
    : QObject(parent)
    , m_boxes(boxes)
{
    for (QWidget *box : std::initializer_list<QWidget *>{
             boxes.name, boxes.prompt, boxes.title, boxes.defaultText, boxes.comparedValue, boxes.helpFile})
        watch(box);

    connect(boxes.name, &QLineEdit::textChanged, this,
        [this](const QString &text) { show(m_boxes.name, VbSourceChecks::nameProblem(text)); });
    for (QLineEdit *box : {boxes.title, boxes.defaultText, boxes.comparedValue, boxes.helpFile})
        connect(
            box, &QLineEdit::textChanged, this, [this, box](const QString &text) { checkQuotes(box, text); });
    connect(boxes.prompt, &PromptEdit::textChanged, this,
        [this] { checkQuotes(m_boxes.prompt, m_boxes.prompt->toPlainText()); });
    connect(boxes.prompt, &PromptEdit::insertionCut, this, &InputWarnings::tellCut);
    connect(boxes.prompt, &PromptEdit::full, this, [this] {
        tellAtPrompt(tr("Der Text fasst %1 Zeichen: er ist voll.").arg(m_boxes.prompt->maxLength()));
    });

    show(boxes.name, VbSourceChecks::nameProblem(boxes.name->text()));
    for (QLineEdit *box : {boxes.title, boxes.defaultText, boxes.comparedValue, boxes.helpFile})
        checkQuotes(box, box->text());
    checkQuotes(boxes.prompt, boxes.prompt->toPlainText());
}

QString InputWarnings::loneQuoteWarning()
{
    return tr("Einzelne Anführungszeichen verdoppeln: \"\"");
}

void InputWarnings::watch(QWidget *box)
{
    Watched watched{box, box->toolTip(), {}};
    for (std::size_t i = 0; i < watched.textColours.size(); ++i)
        watched.textColours[i] = box->palette().color(groups[i], QPalette::Text);
    m_watched.push_back(watched);
}

void InputWarnings::show(QWidget *box, const QString &warning)
{
    for (Watched &watched : m_watched) {
        if (watched.box != box)
            continue;
        if (warning.isEmpty() && !watched.warned)
            return;
        const QColor red = Palette::warningRed();
        setTextColours(box, warning.isEmpty() ? watched.textColours : std::array<QColor, 3>{red, red, red});
        box->setToolTip(warning.isEmpty() ? watched.toolTip : warning);
        watched.warned = !warning.isEmpty();
        return;
    }
}

void InputWarnings::checkQuotes(QWidget *box, const QString &text)
{
    show(box, VbSourceChecks::hasLoneQuote(text) ? loneQuoteWarning() : QString());
}

void InputWarnings::tellCut(int dropped)
{
    tellAtPrompt(tr("Der Text fasst %1 Zeichen: %2 Zeichen des Eingefügten wurden weggelassen.")
                     .arg(m_boxes.prompt->maxLength())
                     .arg(dropped));
}

void InputWarnings::tellAtPrompt(const QString &notice)
{
    PromptEdit *prompt = m_boxes.prompt;
    const QRect cursor = prompt->cursorRect();
    QToolTip::showText(prompt->viewport()->mapToGlobal(cursor.bottomLeft()), notice, prompt->viewport(),
        QRect(), cutNoticeMilliseconds);
}
