#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread, so that ending the program
// from outside runs the same shut-down as closing the window. The handler only writes one byte
// into a socket pair, never waiting for room in it; everything else happens in the event loop,
// where any number of signals becomes one requested(). On Windows the console's Ctrl+C,
// Ctrl+Break and close (and a logoff or shutdown it passes on) do the same through an event; as
// Windows ends the process once the handler returns from a close, the handler waits until this
// object is gone, which is after the window has closed and saved.
class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void requested();

private:
    QSocketNotifier *m_notifier = nullptr;
};
