#include "ui/widgets/DigitFilter.h"

#include <QKeyEvent>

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

bool DigitFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!passes(key->key(), key->modifiers(), key->text()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
