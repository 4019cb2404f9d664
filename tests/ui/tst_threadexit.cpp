// A thread that used thread_local objects ends cleanly: their destructors run while their storage
// is still there. On MinGW this depends on the order the program sets at load (ThreadExitOrder).

#include "ui/widgets/ThreadExitOrder.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <array>
#include <atomic>
#include <thread>

#ifdef __MINGW32__
namespace {

std::atomic<int> intactAtDestruction{0};

// Large enough that the heap gives its storage back to the system once it is freed: a destructor
// that ran after that would not read its object but fault.
struct LargeThreadObject {
    static constexpr int mark = 0x5a17;
    std::array<char, std::size_t{8} << 20> bytes{};
    int check = mark;
    ~LargeThreadObject() { intactAtDestruction += check == mark ? 1 : 0; }
};

thread_local LargeThreadObject largeObject;

} // namespace
#endif

class TestThreadExit : public QObject {
    Q_OBJECT

private slots:
    void threadLocalsAreDestroyedBeforeTheirStorageGoes()
    {
        QVERIFY(threadExitOrderKept());
#ifndef __MINGW32__
        QSKIP("Only MinGW keeps thread_local objects in storage of their own; elsewhere they are part of the "
              "thread.");
#else
        intactAtDestruction = 0;
        for (int round = 0; round < 3; ++round) {
            std::thread worker([] { largeObject.bytes[0] = 1; });
            worker.join();
        }
        QCOMPARE(intactAtDestruction.load(), 3);
#endif
    }

    void threadsEndAfterLayingOutAText()
    {
        // QRegularExpression keeps its JIT stack in a thread_local object, which a text layout and
        // a match put to use, as in the thread that prepares the reference text.
        for (int round = 0; round < 3; ++round) {
            int matched = 0;
            std::thread worker([&matched] {
                QTextDocument document;
                document.setPlainText(QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly\nAntwort = vbYes"));
                const QRegularExpression word(QStringLiteral("\\b(\\w+)\\b"));
                for (auto it = word.globalMatch(document.toPlainText()); it.hasNext(); it.next())
                    ++matched;
            });
            worker.join();
            QCOMPARE(matched, 6);
        }
    }
};

QTEST_MAIN(TestThreadExit)
#include "tst_threadexit.moc"
