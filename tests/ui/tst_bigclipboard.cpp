// "Code einlesen…" under a real X server whose clipboard another program (xclip) owns: with a
// copied table of 10 MB the dialog is up at once with nothing offered and never transfers the
// table; a small statement is offered; so is the program's own clipboard. The test starts its own
// Xvfb before the application, which then runs on xcb.

#include "ui/dialogs/ReadCodeDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// An Xvfb of the test's own, started before any Qt object exists; it picks a free display.
class OwnXServer {
public:
    OwnXServer()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                "1024x768x24", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd input = {fds[0], POLLIN, 0};
        char c = 0;
        while (m_pid > 0 && ::poll(&input, 1, 30000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (c == '\n' && !number.empty())
            m_name = ":" + number;
    }
    ~OwnXServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string &name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

// Another program that owns the clipboard with the text for as long as it lives.
class ClipboardOwner {
public:
    explicit ClipboardOwner(const QByteArray &text)
    {
        m_process.start(QStringLiteral("xclip"),
            {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                QStringLiteral("-i")});
        m_process.waitForStarted(10000);
        m_process.write(text);
        m_process.closeWriteChannel();
        m_process.waitForBytesWritten(60000);
    }
    ~ClipboardOwner()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

// An owner of the clipboard that announces its text in parts (INCR) and never sends one, on a
// connection of its own, as a program does that hangs in the middle of a transfer.
class EndlessOwner {
public:
    EndlessOwner()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = atom("CLIPBOARD");
        m_incremental = atom("INCR");
        xcb_set_selection_owner(m_connection, m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        m_thread = std::thread([this] { serve(); });
    }
    ~EndlessOwner()
    {
        m_stop = true;
        m_thread.join();
        xcb_disconnect(m_connection);
    }
    int requests() const { return m_requests; }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }
    void serve()
    {
        pollfd socket = {xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (!m_stop) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST) {
                    const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
                    const uint32_t size = 1u << 20;
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor,
                        request->property, m_incremental, 32, 1, &size);
                    xcb_selection_notify_event_t notify = {};
                    notify.response_type = XCB_SELECTION_NOTIFY;
                    notify.time = request->time;
                    notify.requestor = request->requestor;
                    notify.selection = request->selection;
                    notify.target = request->target;
                    notify.property = request->property;
                    xcb_send_event(m_connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                        reinterpret_cast<const char *>(&notify));
                    xcb_flush(m_connection);
                    ++m_requests;
                }
                std::free(event);
            }
            ::poll(&socket, 1, 20);
        }
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0;
    xcb_atom_t m_incremental = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

// The threads of this process.
int threadCount()
{
    int count = 0;
    if (DIR *tasks = ::opendir("/proc/self/task")) {
        while (const dirent *entry = ::readdir(tasks))
            count += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return count;
}

// Whether another program owns the clipboard: it answers what forms it has, a small transfer.
bool owned()
{
    QProcess targets;
    targets.start(QStringLiteral("xclip"),
        {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
            QStringLiteral("-t"), QStringLiteral("TARGETS")});
    return targets.waitForFinished(10000) && targets.readAllStandardOutput().contains("UTF8_STRING");
}

QStringList g_clipboardLog;
QtMessageHandler g_testLog = nullptr;

void logClipboard(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (QByteArray(context.category) == "parlanto.clipboard")
        g_clipboardLog << text;
    else if (g_testLog)
        g_testLog(type, context, text);
}

QPlainTextEdit *codeBox(ReadCodeDialog &dialog)
{
    return dialog.findChild<QPlainTextEdit *>(QStringLiteral("txt_Einlesen"));
}

} // namespace

class TestBigClipboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QLoggingCategory::setFilterRules(QStringLiteral("parlanto.clipboard.debug=true"));
        g_testLog = qInstallMessageHandler(logClipboard);
    }
    void init() { g_clipboardLog.clear(); }
    void bigTableIsNotWaitedFor();
    void smallStatementIsOffered();
    void ownClipboardIsOffered();
    void unfinishedReadsDoNotPileUp();
};

void TestBigClipboard::bigTableIsNotWaitedFor()
{
    QByteArray table = "MsgBox \"Tabelle\"\n";
    while (table.size() < 10 * 1024 * 1024)
        table += "Zelle 1;Zelle 2;Zelle 3;Zelle 4;Zelle 5;Zelle 6\n";
    ClipboardOwner owner(table);
    QTRY_VERIFY_WITH_TIMEOUT(owned(), 30000);

    QElapsedTimer timer;
    timer.start();
    ReadCodeDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    qInfo("dialog shown after %lld ms", qint64(timer.elapsed())); // a figure, not a check
    QTRY_VERIFY_WITH_TIMEOUT(
        g_clipboardLog.contains(QStringLiteral("clipboard text not offered: more than 65536 bytes")), 30000);
    QCOMPARE(codeBox(dialog)->toPlainText(), QString());
    QVERIFY(owner.running());
}

void TestBigClipboard::smallStatementIsOffered()
{
    ClipboardOwner owner("MsgBox \"Hallo\", vbYesNo");
    QTRY_VERIFY_WITH_TIMEOUT(owned(), 30000);
    ReadCodeDialog dialog;
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(
        codeBox(dialog)->toPlainText(), QStringLiteral("MsgBox \"Hallo\", vbYesNo"), 30000);
    QCOMPARE(codeBox(dialog)->textCursor().selectedText(), QStringLiteral("MsgBox \"Hallo\", vbYesNo"));
}

void TestBigClipboard::ownClipboardIsOffered()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("InputBox(\"Name?\")"));
    QTRY_VERIFY(QGuiApplication::clipboard()->ownsClipboard());
    ReadCodeDialog dialog;
    QCOMPARE(codeBox(dialog)->toPlainText(), QStringLiteral("InputBox(\"Name?\")"));
}

void TestBigClipboard::unfinishedReadsDoNotPileUp()
{
    // "Code einlesen…" opened and closed again and again while the owner never finishes: one read
    // at a time, each one ended with its dialog.
    const EndlessOwner owner;
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    const int before = threadCount();
    for (int open = 0; open < 20; ++open) {
        ReadCodeDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE_WITH_TIMEOUT(owner.requests(), open + 1, 10000);
        QVERIFY2(threadCount() <= before + 2, qPrintable(QString::number(threadCount() - before)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 10000);
}

int main(int argc, char **argv)
{
    const OwnXServer display;
    if (display.name().empty()) {
        std::fprintf(stderr, "Xvfb did not start (tools/common.sh installs it)\n");
        return 1;
    }
    qputenv("DISPLAY", display.name().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No session bus: without an address libdbus would fork the test to start one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-bus");
    QApplication app(argc, argv);
    TestBigClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bigclipboard.moc"
