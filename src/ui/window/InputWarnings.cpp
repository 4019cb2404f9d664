/*
 * Marks the one-line boxes, the prompt and the result boxes with warnings. Each watched box keeps
 * its own tool tip and text colours, recorded once by watch(), and show() either swaps in red text
 * and a combined tool tip or restores the originals. The constructor records the boxes first, then
 * connects each text signal to the name check or to checkText, and finally checks the present
 * texts. Notices about pastes that were cut or altered, and about a full prompt, go instead to a
 * timed tool tip near the box or the prompt's cursor.
 */
#include "ui/window/InputWarnings.h"

#include "gen/VbSourceChecks.h"
#include "gen/VbText.h"
#include "ui/widgets/OneLineBox.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PromptEdit.h"

#include <QLineEdit>
#include <QPalette>
#include <QSet>
#include <QToolTip>
#include <array>

namespace {

// How long a notice about the prompt's limit stays, unless the mouse moves away.
constexpr int cutNoticeMilliseconds = 10000;

// The three palette groups, in the order in which setTextColours and watch index both colour
// arrays.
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
    // Every box must be watched before the first show() on it, because show() does nothing for a
    // box it cannot find in m_watched.
    for (QWidget *box : std::initializer_list<QWidget *>{
             boxes.name, boxes.prompt, boxes.title, boxes.defaultText, boxes.comparedValue, boxes.helpFile})
        watch(box);

    connect(boxes.name, &QLineEdit::textChanged, this,
        [this](const QString &text) { show(m_boxes.name, VbSourceChecks::nameProblem(text)); });
    for (QLineEdit *box : {boxes.title, boxes.defaultText, boxes.comparedValue, boxes.helpFile})
        connect(
            box, &QLineEdit::textChanged, this, [this, box](const QString &text) { checkText(box, text); });
    connect(boxes.prompt, &PromptEdit::textChanged, this,
        [this] { checkText(m_boxes.prompt, m_boxes.prompt->toPlainText()); });
    connect(boxes.prompt, &PromptEdit::insertionCut, this, &InputWarnings::tellCut);
    connect(boxes.prompt, &PromptEdit::full, this, [this] {
        tellAtPrompt(tr("Der Text fasst %1 Zeichen: er ist voll.").arg(m_boxes.prompt->maxLength()));
    });

    // Checking the present texts after connecting puts warnings on text the boxes already hold
    // when the object is made.
    show(boxes.name, VbSourceChecks::nameProblem(boxes.name->text()));
    for (QLineEdit *box : {boxes.title, boxes.defaultText, boxes.comparedValue, boxes.helpFile})
        checkText(box, box->text());
    checkText(boxes.prompt, boxes.prompt->toPlainText());
}

QString InputWarnings::codePageNote(const QString &text)
{
    // Each character once, in the order of its first place; a long prompt of many different
    // characters is checked on every keystroke.
    QStringList shown;
    QSet<char32_t> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one counts as one character; a lone surrogate is
        // taken on its own. For example, an emoji yields a two-unit view and its combined code
        // point, and i then skips the low half.
        const bool pair
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(text).mid(i, pair ? 2 : 1);
        const char32_t code
            = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (pair)
            ++i;
        // A character that fails more than once is named only once, because seen already holds its
        // code point.
        if (!fitsCodePage(character) && !seen.contains(code)) {
            seen.insert(code);
            shown += character.toString();
        }
    }
    if (shown.isEmpty())
        return {};
    return tr("MsgBox und InputBox zeigen %1 als ? an: VBA gibt Texte über die ANSI-Codepage aus")
        .arg(shown.join(QLatin1Char(' ')));
}

void InputWarnings::watchOneLine(OneLineBox *guard)
{
    connect(guard, &OneLineBox::insertionChanged, this, [this, guard](int dropped, bool lineBreaks) {
        QStringList notice;
        if (lineBreaks)
            notice += tr("Das Feld fasst eine Zeile: Zeilenumbrüche des Eingefügten wurden durch Leerzeichen "
                         "ersetzt.");
        if (dropped > 0)
            notice += tr("Das Feld fasst %1 Zeichen: %2 Zeichen des Eingefügten wurden weggelassen.")
                          .arg(guard->limit())
                          .arg(dropped);
        QLineEdit *box = guard->box();
        tellAt(box, box->mapToGlobal(box->rect().bottomLeft()), notice.join(QLatin1Char('\n')));
    });
}

QString InputWarnings::loneQuoteWarning()
{
    return tr("Einzelne Anführungszeichen verdoppeln: \"\"");
}

void InputWarnings::watch(QWidget *box)
{
    Watched watched{box, box->toolTip(), {}};
    // These colours are captured before any warning is shown, so they are the ones show()
    // restores.
    for (std::size_t i = 0; i < watched.textColours.size(); ++i)
        watched.textColours[i] = box->palette().color(groups[i], QPalette::Text);
    m_watched.push_back(watched);
}

void InputWarnings::watchResults(const std::vector<QWidget *> &results)
{
    m_results = results;
    for (QWidget *box : results)
        watch(box);
}

void InputWarnings::showCodeFault(const QString &fault)
{
    for (QWidget *box : m_results)
        show(box, fault);
}

void InputWarnings::show(QWidget *box, const QString &warning, const QString &note)
{
    for (Watched &watched : m_watched) {
        if (watched.box != box)
            continue;
        // With nothing to show and nothing shown before, the box's current tool tip is left
        // untouched.
        if (warning.isEmpty() && note.isEmpty() && !watched.warned && !watched.noted)
            return;
        const QColor red = Palette::warningRed();
        // The colours change only when the warning state flips, so a repeated warning does not
        // reset the palette on every keystroke.
        if (warning.isEmpty() != !watched.warned)
            setTextColours(
                box, warning.isEmpty() ? watched.textColours : std::array<QColor, 3>{red, red, red});
        QStringList toolTip;
        for (const QString &part : {warning, note}) {
            if (!part.isEmpty())
                toolTip += part;
        }
        // With neither part, the box's own tool tip returns; otherwise the warning comes before
        // the note.
        box->setToolTip(toolTip.isEmpty() ? watched.toolTip : toolTip.join(QLatin1Char('\n')));
        watched.warned = !warning.isEmpty();
        watched.noted = !note.isEmpty();
        return;
    }
}

void InputWarnings::checkText(QWidget *box, const QString &text)
{
    // The help file and the compared value never reach a box, so what VB would show of them does
    // not matter.
    const bool shown = box == m_boxes.prompt || box == m_boxes.title || box == m_boxes.defaultText;
    // A lone quote gives the warning and red text. The code-page note is given only for boxes
    // whose text VB shows, and it just adds to the tool tip.
    show(box, VbSourceChecks::hasLoneQuote(text) ? loneQuoteWarning() : QString(),
        shown ? codePageNote(text) : QString());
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
    // The tip is anchored at the viewport, because cursorRect() is in viewport coordinates.
    tellAt(prompt->viewport(), prompt->viewport()->mapToGlobal(prompt->cursorRect().bottomLeft()), notice);
}

void InputWarnings::tellAt(QWidget *box, QPoint at, const QString &notice)
{
    QToolTip::showText(at, notice, box, QRect(), cutNoticeMilliseconds);
}
