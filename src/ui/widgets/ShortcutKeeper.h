#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

// Keeps a window's own shortcuts working while a text box has the focus. Line edits, combo boxes
// and multi-line boxes claim many keys for editing before any shortcut sees them (on Linux
// desktops Ctrl+E moves to the end of the line); for the keys kept here the claim is refused, so
// the window's shortcut runs wherever the focus stands.
class ShortcutKeeper : public QObject {
    Q_OBJECT
public:
    // Watches every control of window; keys are the shortcuts that win over editing there.
    ShortcutKeeper(QWidget *window, QList<QKeySequence> keys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QKeySequence> m_keys;
};
