#include "app/WindowFront.h"

#include <QApplication>
#include <QWidget>

void bringToFront(QWidget &window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != &window) {
        modal->raise();
        modal->activateWindow();
    }
    // Cleared by Qt as soon as the window is active.
    QApplication::alert(&window);
}
