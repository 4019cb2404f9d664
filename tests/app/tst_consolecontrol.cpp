// The console's Ctrl+C ends Parlanto on Windows as SIGINT does on Linux: the handler, which Windows
// runs on a thread of its own, asks for the program's orderly shut-down on the main thread and
// keeps the process alive for it, where the console's default handler would end it on the spot.
// The test has a console of its own, as when Parlanto is started from a command prompt, and sends
// the event for real. (Wine generates no Ctrl+Break for a console and no close event at all; they
// take the same way through the handler.)

#include "app/ShutdownSignals.h"

#include <QTest>
#include <QThread>
#include <qt_windows.h>

class TestConsoleControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ctrlCAsksForShutDown();
};

void TestConsoleControl::initTestCase()
{
    // The console the test was started with, if any, is shared with the programs around it.
    FreeConsole();
    QVERIFY(AllocConsole());
}

void TestConsoleControl::ctrlCAsksForShutDown()
{
    for (int round = 0; round < 2; ++round) {
        // A new handler each time, as after the program's object was made anew.
        ShutdownSignals shutdown;
        int requests = 0;
        QThread *thread = nullptr;
        connect(&shutdown, &ShutdownSignals::requested, this, [&requests, &thread] {
            ++requests;
            thread = QThread::currentThread();
        });
        // 0: every process of this console, the test alone.
        QVERIFY2(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0), qPrintable(QString::number(GetLastError())));
        QTRY_COMPARE(requests, 1);
        QCOMPARE(thread, QThread::currentThread());
        // The process lives on, and one event is one request.
        QTest::qWait(300);
        QCOMPARE(requests, 1);
    }
}

QTEST_GUILESS_MAIN(TestConsoleControl)
#include "tst_consolecontrol.moc"
