#include "app/SessionEnd.h"

#include "ui/window/MainWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

SessionEnd::SessionEnd(QGuiApplication &application, MainWindow &window)
    : m_window(window)
{
    // Saving is all this may do: quitting here would end the program even when the logout is
    // cancelled afterwards.
    connect(&application, &QGuiApplication::commitDataRequest, &window,
        [&window](QSessionManager &) { window.saveUnattended(); });
    application.installEventFilter(this);
}

bool SessionEnd::eventFilter(QObject *watched, QEvent *event)
{
    // The quit event the platform sends (the session manager's "die"); the one Qt posts itself
    // after the last window closed is not spontaneous.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && event->spontaneous())
        m_window.closeUnattended();
    return false;
}
