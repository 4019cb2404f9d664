#pragma once

#include <QObject>

class MainWindow;
class QGuiApplication;

// The end of the desktop session, as Qt passes it on to the window. The session manager first asks
// every program to save its data (commitDataRequest): the window saves what closing it would save
// and stays open, because the user may still cancel the logout. When the session does end, Qt asks
// the application to quit; the window then closes as under a signal, with no one there to answer
// a question about notes that cannot be saved.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    SessionEnd(QGuiApplication &application, MainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow &m_window;
};
