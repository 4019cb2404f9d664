#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

// The clipboard's text as an offer for the read-back dialog, without ever waiting for a big
// clipboard. Only a text of at most sizeLimit bytes (as UTF-8) is offered. Under X11 another
// program's clipboard is asked on a connection of its own on a thread of its own, which keeps no
// more than the limit of it: the dialog opens at once and the window goes on reacting while a
// copied spreadsheet of many megabytes comes in, and a small text is offered when it has come. The clipboard
// of this program, and that of other platforms, which is at hand in memory, is offered at once.
// Only one such read goes on at a time: it ends when its dialog closes, when a newer one begins,
// and after ten seconds in any case, its connection with it.
class ClipboardOffer : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype sizeLimit = 64 * 1024;

    explicit ClipboardOffer(QObject *parent = nullptr);
    ~ClipboardOffer() override;

    // Looks at the clipboard; offered() follows at most once, during this call or later.
    void start();

signals:
    void offered(const QString &text);

private:
    void offer(const QString &text);

    std::shared_ptr<bool> m_alive; // false once this object is gone
    // Set when the read of another program's clipboard is to end: this object is gone, or a newer
    // offer reads instead.
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};
