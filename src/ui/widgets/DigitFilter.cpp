#include "ui/widgets/DigitFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// What of the text may replace the box's selection, or be inserted at its cursor.
QString keptAtSelection(const QLineEdit *box, const QString &text)
{
    const QString held = box->text();
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const int end = box->hasSelectedText() ? box->selectionEnd() : start;
    return DigitFilter::kept(QStringView(held).left(start), text, QStringView(held).mid(end));
}

} // namespace

DigitFilter::DigitFilter(QObject *parent)
    : QObject(parent)
{
}

bool DigitFilter::passes(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    if (text.isEmpty())
        return true;
    // With Ctrl held, some platforms report the letter rather than its control character.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return false;
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

QString DigitFilter::kept(QStringView before, QStringView inserted, QStringView after)
{
    QString digits;
    for (const QChar c : inserted) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
        else if (c == QLatin1Char('-') && before.isEmpty() && digits.isEmpty() && !after.startsWith(u'-'))
            digits += c;
    }
    return digits;
}

bool DigitFilter::isEditingShortcut(const QKeyEvent *key)
{
    for (const QKeySequence::StandardKey editing : {QKeySequence::Copy, QKeySequence::Cut,
             QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo}) {
        if (key->matches(editing))
            return true;
    }
    return false;
}

bool DigitFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && !box->isReadOnly() && key->matches(QKeySequence::Paste)) {
            // Pasted as the digits and minus signs alone, in one step that Ctrl+Z takes back: a
            // paste that the validator had to shorten would lose the box's undo history.
            box->insert(keptAtSelection(box, QGuiApplication::clipboard()->text()));
            return true;
        }
        // A minus sign goes in only where it leads the text.
        if (box && key->text() == QLatin1String("-") && keptAtSelection(box, key->text()).isEmpty())
            return true;
        if (!isEditingShortcut(key) && !passes(key->key(), key->modifiers(), key->text()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
