#include "app/Application.h"
#include "app/SessionEnd.h"
#include "app/ShutdownSignals.h"
#include "app/SingleInstance.h"
#include "app/WindowFront.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/window/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);

    // Ending the program from outside closes the window like its close box does, so remembered
    // settings and the notes are saved first; with no one to ask, notes that cannot be saved are
    // reported on standard error. exit() also ends the loop of a dialog that may be open at that
    // moment. The handlers are in place before the window loads, so a signal that arrives during
    // start-up is not lost either. The end of the desktop session is SessionEnd's.
    ShutdownSignals shutdownSignals;

    // A second start shows the running window and ends before it has read a setting or a note.
    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Claim::HandedOver:
        return 0;
    case SingleInstance::Claim::NoAnswer:
        return 1;
    case SingleInstance::Claim::First:
    case SingleInstance::Claim::Unguarded:
        break;
    }

    MainWindow window(makeVbDialogs());
    const auto endProgram = [&window] {
        window.closeUnattended();
        QCoreApplication::exit(0);
    };
    QObject::connect(&shutdownSignals, &ShutdownSignals::requested, &window, endProgram);
    SessionEnd sessionEnd(app, window);
    QObject::connect(&instance, &SingleInstance::anotherStart, &window, [&window] { bringToFront(window); });

    finishSetUpAfterFirstFrame(app, window);
    window.show();
    return app.exec();
}
