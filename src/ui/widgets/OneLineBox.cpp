#include "ui/widgets/OneLineBox.h"

#include "gen/BoxTexts.h"
#include "ui/widgets/EditedStretch.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Sees every change of the box's text, also what the context menu pastes, a drop and the
// program's setText, and holds the changed stretch to the box's rule.
class OneLineValidator : public QValidator {
public:
    explicit OneLineValidator(OneLineBox *guard)
        : QValidator(guard)
        , m_guard(guard)
        , m_held(guard->box()->text())
    {
        connect(guard->box(), &QLineEdit::textChanged, this, [this](const QString &text) { m_held = text; });
    }

    State validate(QString &input, int &pos) const override
    {
        if (!BoxTexts::holdsLineBreak(input) && (m_guard->limit() == 0 || input.size() <= m_guard->limit()))
            return Acceptable;
        const auto [before, after] = EditedStretch::between(m_held, input);
        const qsizetype room = m_guard->limit() == 0 ? -1 : m_guard->limit() - before - after;
        const QStringView inserted = QStringView(input).mid(before, input.size() - before - after);
        const OneLineBox::Fitted fitted = OneLineBox::fitted(inserted, room);
        // The kept stretch and what stood around it, in case the text held a line break already.
        input = BoxTexts::oneLine(input.left(before)) + fitted.text + BoxTexts::oneLine(input.right(after));
        pos = int(qMin<qsizetype>(before + fitted.text.size(), input.size()));
        m_guard->tell(fitted);
        return Acceptable;
    }

private:
    OneLineBox *m_guard;
    QString m_held; // the box's text since its last change
};

} // namespace

OneLineBox::OneLineBox(QLineEdit *box, int limit)
    : QObject(box)
    , m_box(box)
    , m_limit(limit)
{
}

OneLineBox *OneLineBox::attach(QLineEdit *box, int limit)
{
    auto *guard = new OneLineBox(box, limit);
    box->installEventFilter(guard);
    box->setValidator(new OneLineValidator(guard));
    return guard;
}

OneLineBox::Fitted OneLineBox::fitted(QStringView text, qsizetype room)
{
    Fitted result;
    result.lineBreaks = BoxTexts::holdsLineBreak(text);
    result.text = BoxTexts::oneLine(text);
    if (room >= 0 && result.text.size() > room) {
        qsizetype keep = room;
        // A surrogate pair stays whole.
        if (keep > 0 && result.text.at(keep - 1).isHighSurrogate())
            --keep;
        result.dropped = int(result.text.size() - keep);
        result.text.truncate(keep);
    }
    return result;
}

void OneLineBox::tell(const Fitted &fitted)
{
    if (fitted.dropped > 0 || fitted.lineBreaks)
        emit insertionChanged(fitted.dropped, fitted.lineBreaks);
}

qsizetype OneLineBox::roomLeft() const
{
    if (m_limit == 0)
        return -1;
    return qMax<qsizetype>(0, m_limit - m_box->text().size() + m_box->selectedText().size());
}

bool OneLineBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress && !m_box->isReadOnly()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            // Inserted as it fits, in one step that Ctrl+Z takes back: a paste that the validator
            // had to change would lose the box's undo history.
            const Fitted pasted = fitted(QApplication::clipboard()->text(), roomLeft());
            m_box->insert(pasted.text);
            tell(pasted);
            return true;
        }
        const QString typed = key->text();
        if (m_limit != 0 && !typed.isEmpty() && typed.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && typed.size() > roomLeft()) {
            QApplication::beep();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
