/*
 * Sets the application's names, version and font before any window is built, and leaves Qt's
 * German translations until the window has shown its first frame.
 */
#include "app/Application.h"

#include "app/QtTranslations.h"
#include "ui/widgets/AfterFirstFrame.h"
#include "ui/window/WindowLook.h"

#include <QApplication>

void setUpApplication(QApplication &application)
{
    Q_UNUSED(application); // its settings are the application's own
    QApplication::setApplicationName(QStringLiteral("Parlanto"));
    QApplication::setOrganizationName(QStringLiteral("Made by Vaskel"));
    // The version is the three build macros joined by dots, in the order major.minor.patch.
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(PARLANTO_VERSION_MAJOR)
                                            .arg(PARLANTO_VERSION_MINOR)
                                            .arg(PARLANTO_VERSION_PATCH));
    QApplication::setDesktopFileName(QStringLiteral("parlanto"));
    QApplication::setFont(WindowLook::windowFont());
}

void finishSetUpAfterFirstFrame(QApplication &application, QWidget &window)
{
    // The application is captured by reference, so it must still exist when the first frame
    // arrives; in main it lives until exec() returns.
    afterFirstFrame(window, [&application] { installQtGermanTranslations(application); });
}
