#include "ui/widgets/DigitFilter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
            QString digits;
            for (const QChar c : QGuiApplication::clipboard()->text()) {
                if (passes(0, Qt::NoModifier, QString(c)))
                    digits += c;
            }
            box->insert(digits);
            return true;
        }
        if (!isEditingShortcut(key) && !passes(key->key(), key->modifiers(), key->text()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
