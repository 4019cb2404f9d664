/*
 * Swallows ShortcutOverride events for the kept keys on the window's child widgets, so no text
 * control can claim them for editing and the window's own shortcut runs instead.
 */
#include "ui/widgets/ShortcutKeeper.h"

#include <QKeyEvent>
#include <QWidget>

ShortcutKeeper::ShortcutKeeper(QWidget *window, QList<QKeySequence> keys)
    : QObject(window)
    , m_keys(std::move(keys))
{
    // Only the controls that exist when the keeper is made get the filter.
    for (QWidget *control : window->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool ShortcutKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        // Only an exact match of the whole pressed combination is kept.
        for (const QKeySequence &kept : m_keys) {
            // Not handed on: the control cannot claim the key, and the shortcut takes it.
            if (kept.matches(pressed) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
