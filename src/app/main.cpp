#include "app/Application.h"
#include "app/ShutdownSignals.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/window/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);

    // Ending the program from outside, or with the desktop session, closes the window like its
    // close box does, so remembered settings and the notes are saved first; with no one to ask,
    // notes that cannot be saved are reported on standard error. exit() also ends the
    // loop of a dialog that may be open at that moment. The handlers are in place before the
    // window loads, so a signal that arrives during start-up is not lost either.
    ShutdownSignals shutdownSignals;
    MainWindow window(makeVbDialogs());
    const auto endProgram = [&window] {
        window.closeUnattended();
        QCoreApplication::exit(0);
    };
    QObject::connect(&shutdownSignals, &ShutdownSignals::requested, &window, endProgram);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, endProgram);

    window.show();
    return app.exec();
}
