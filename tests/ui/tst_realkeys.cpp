// The window under real key events: an X server of the test's own (Xvfb) with a window manager
// (openbox), the program on the xcb platform and keys typed by xdotool, as a user's keyboard types
// them. Here a line edit claims Ctrl+E for "end of line", which the offscreen platform does not
// show: the read-back shortcut must win from every control. Alt with the menus' letters opens
// them, F10 the menu bar; Ctrl+V, Ctrl+A, Ctrl+C and Ctrl+Z work in the digit boxes; two lines
// that xclip put on the clipboard go into the title as one; Ctrl+Z takes back "Liste löschen" at
// once. The info window closes on Escape and opens its links from the keyboard, the questions
// answer to their access keys, Tab stops in an option group at its selected member, and typing
// that fills the prompt box says so.

#include "RecordingOpener.h"
#include "ResetAnswer.h"
#include "WindowFixture.h"
#include "ui/about/AboutWindow.h"
#include "ui/dialogs/ReadCodeDialog.h"
#include "ui/widgets/PromptEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QToolTip>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Xvfb on a free display and openbox on it, started before the application connects to it and
// ended with the test.
class XSession {
public:
    // Another test's X server that ends or starts at the same moment can take the display from
    // under a new one, and openbox then finds no display; a fresh pair is tried then.
    XSession()
    {
        for (int attempt = 0; attempt < 3 && !m_managing; ++attempt) {
            stop();
            start();
        }
    }
    ~XSession() { stop(); }
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool running() const { return !m_display.empty(); }
    // Whether openbox came up: a window activated before it manages the screen never gets the
    // focus, and keys typed then go nowhere.
    bool managing() const { return m_managing; }

private:
    void start()
    {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        m_server = ::fork();
        if (m_server == 0) {
            ::close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                "1280x1024x24", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        std::string number;
        pollfd wait{pipe[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && ::poll(&wait, 1, 30000) > 0) {
            char buffer[16];
            const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            number.append(buffer, size_t(got));
        }
        ::close(pipe[0]);
        if (number.find('\n') == std::string::npos)
            return;
        m_display = ":" + number.substr(0, number.find('\n'));
        ::setenv("DISPLAY", m_display.c_str(), 1);
        m_manager = ::fork();
        if (m_manager == 0) {
            ::execlp("openbox", "openbox", "--sm-disable", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        m_managing = waitForManager();
    }

    void stop()
    {
        for (pid_t *pid : {&m_manager, &m_server}) {
            if (*pid > 0) {
                ::kill(*pid, SIGTERM);
                ::waitpid(*pid, nullptr, 0);
            }
            *pid = -1;
        }
        m_display.clear();
        m_managing = false;
    }

    // Openbox sets the root window's supporting-window property once it manages the screen and
    // answers activation requests; until then xprop finds no window id there.
    bool waitForManager() const
    {
        for (int attempt = 0; attempt < 600; ++attempt) {
            if (::waitpid(m_manager, nullptr, WNOHANG) != 0)
                return false; // openbox ended or could not be started
            if (FILE *xprop = ::popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r")) {
                char line[256] = {};
                const bool found = std::fgets(line, sizeof line, xprop) && std::strstr(line, "window id");
                ::pclose(xprop);
                if (found)
                    return true;
            }
            ::usleep(50000);
        }
        return false;
    }

    pid_t m_server = -1;
    pid_t m_manager = -1;
    std::string m_display;
    bool m_managing = false;
};

// Types keys as xdotool names them ("ctrl+e", "alt+c") into the window that has the focus.
void press(const QString &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
        {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys});
    QVERIFY2(xdotool.waitForFinished(30000) && xdotool.exitCode() == 0,
        qPrintable(QStringLiteral("xdotool key %1 failed").arg(keys)));
}

// Brings the window up with the focus inside it, as a user sees it. The window manager may keep
// the focus from a program that asks for it: the window is activated again, also as a taskbar
// would ask for it (xdotool), until it has the focus.
void showActive(WindowFixture &f)
{
    f.window->show();
    bool active = false;
    for (int attempt = 0; attempt < 30 && !active; ++attempt) {
        f.window->activateWindow();
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QString::number(f.window->winId())});
        active = QTest::qWaitForWindowActive(f.window.get(), 1000);
    }
    QVERIFY(active);
}

// Closes the modal window that a test answers when the answer fails half-way, so the test ends.
struct ModalClosedAtEnd {
    ModalClosedAtEnd() = default;
    ModalClosedAtEnd(const ModalClosedAtEnd &) = delete;
    ModalClosedAtEnd &operator=(const ModalClosedAtEnd &) = delete;
    ~ModalClosedAtEnd()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    }
};

// How long a key's effect may take to show on a busy machine or in a sanitizer build.
constexpr int patience = 20000;

// Presses keys and tells whether the read-back dialog opened; it is closed again at once.
bool opensReadBack(const QString &keys)
{
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&opened] {
        if (auto *dialog = qobject_cast<ReadCodeDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    watch.start();
    press(keys);
    return QTest::qWaitFor([&opened] { return opened; }, patience);
}

} // namespace

class TestRealKeys : public QObject {
    Q_OBJECT
private slots:
    void readBackFromEveryControl_data();
    void readBackFromEveryControl();
    void menusByAccessKeys_data();
    void menusByAccessKeys();
    void labelsLeadToTheirBoxes_data();
    void labelsLeadToTheirBoxes();
    void editingKeysInDigitBoxes();
    void twoLinesPastedIntoTheTitle();
    void undoAfterClearingTheList();
    void infoWindowByKeys_data();
    void infoWindowByKeys();
    void resetQuestionByAccessKeys_data();
    void resetQuestionByAccessKeys();
    void tabStopsAtTheSelectedOption_data();
    void tabStopsAtTheSelectedOption();
    void typingThatFillsThePromptSaysSo();
};

void TestRealKeys::readBackFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("tab");
    QTest::addRow("title box") << "Text_Titel" << 0;
    QTest::addRow("prompt box") << "Text_MSGBOX" << 0;
    QTest::addRow("help file") << "txt_Helpfile" << 0;
    QTest::addRow("x position") << "txt_XPos" << 1;
    QTest::addRow("variable") << "txt_Dim" << 2;
    QTest::addRow("notes list") << "Liste_Lager" << 4;
    QTest::addRow("copy button") << "cmd_Copy" << 0;
}

void TestRealKeys::readBackFromEveryControl()
{
    QFETCH(QString, control);
    QFETCH(int, tab);
    WindowFixture f;
    f.checkBox("Check_Help")->click();
    f.checkBox("Check_IfThen")->click();
    f.tabs()->setCurrentIndex(tab);
    showActive(f);
    QWidget *target = f.find<QWidget>(control);
    target->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(target->hasFocus(), patience);
    const QString title = f.titleBox()->currentText();
    QVERIFY(opensReadBack(QStringLiteral("ctrl+e")));
    QCOMPARE(f.titleBox()->currentText(), title); // nothing typed on the way
}

void TestRealKeys::menusByAccessKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("menu");
    QTest::addRow("Alt+E Extras") << "alt+e"
                                  << "Menü";
    QTest::addRow("Alt+C Code") << "alt+c"
                                << "MenüMSGBOX";
    QTest::addRow("Alt+I Internet") << "alt+i"
                                    << "Internet";
    QTest::addRow("F10 the menu bar") << "F10"
                                      << "Menü";
}

void TestRealKeys::menusByAccessKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, menu);
    WindowFixture f;
    showActive(f);
    QTRY_VERIFY_WITH_TIMEOUT(f.titleBox()->hasFocus(), patience); // where the focus starts
    press(keys);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), patience);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
    QApplication::activePopupWidget()->close();
    QCOMPARE(f.titleBox()->currentText(), QStringLiteral("Hallo Welt")); // no letter typed
}

void TestRealKeys::labelsLeadToTheirBoxes_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("box");
    QTest::addRow("Alt+X the prompt") << "alt+x"
                                      << "Text_MSGBOX";
    QTest::addRow("Alt+U the line break") << "alt+u"
                                          << "Combo_Enter";
    QTest::addRow("Alt+B the title") << "alt+b"
                                     << "Text_Titel";
}

void TestRealKeys::labelsLeadToTheirBoxes()
{
    QFETCH(QString, keys);
    QFETCH(QString, box);
    WindowFixture f;
    showActive(f);
    f.find<QWidget>("cmd_Test")->setFocus();
    press(keys);
    QWidget *target = f.find<QWidget>(box);
    QTRY_VERIFY_WITH_TIMEOUT(target->hasFocus(), patience);
}

void TestRealKeys::editingKeysInDigitBoxes()
{
    WindowFixture f;
    f.checkBox("Check_Help")->click();
    showActive(f);
    QLineEdit *context = f.lineEdit("txt_Context");
    f.window->setText(TextField::txt_Context, QStringLiteral("1010"));
    context->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(context->hasFocus(), patience);

    QGuiApplication::clipboard()->setText(QStringLiteral("20x20"));
    press(QStringLiteral("ctrl+a"));
    press(QStringLiteral("ctrl+v"));
    QTRY_COMPARE_WITH_TIMEOUT(
        context->text(), QStringLiteral("2020"), patience); // the digits of what was pasted
    press(QStringLiteral("ctrl+z"));
    QTRY_COMPARE_WITH_TIMEOUT(context->text(), QStringLiteral("1010"), patience);
    press(QStringLiteral("ctrl+a"));
    press(QStringLiteral("ctrl+c"));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), QStringLiteral("1010"), patience);
    press(QStringLiteral("ctrl+b")); // other letters with Ctrl still type nothing
    QCOMPARE(context->text(), QStringLiteral("1010"));
}

// Two lines that another program put on the clipboard, pasted into the title with Ctrl+V: the
// title holds one line, and the code no line break inside its literal.
void TestRealKeys::twoLinesPastedIntoTheTitle()
{
    WindowFixture f;
    showActive(f);
    QLineEdit *title = f.titleBox()->lineEdit();
    title->clear();
    title->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(title->hasFocus(), patience);

    // xclip serves the clipboard from a process of its own until another program takes it.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY(xclip.waitForStarted());
    xclip.write("Zeile A\r\nZeile B");
    xclip.closeWriteChannel();
    QVERIFY(xclip.waitForFinished(patience));
    QTRY_COMPARE_WITH_TIMEOUT(
        QGuiApplication::clipboard()->text(), QStringLiteral("Zeile A\r\nZeile B"), patience);

    press(QStringLiteral("ctrl+v"));
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Zeile A Zeile B"), patience);
    QCOMPARE(f.result(0), QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Zeile A Zeile B\""));
}

void TestRealKeys::undoAfterClearingTheList()
{
    WindowFixture f;
    f.tabs()->setCurrentIndex(4);
    showActive(f);
    QPlainTextEdit *list = f.textBox("Liste_Lager");
    list->setPlainText(QStringLiteral("Notiz"));
    QWidget *clear = f.find<QWidget>("cmd_Löschen");
    clear->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(clear->hasFocus(), patience);
    press(QStringLiteral("space"));
    QTRY_COMPARE_WITH_TIMEOUT(list->toPlainText(), QString(), patience);
    press(QStringLiteral("ctrl+z"));
    QTRY_COMPARE_WITH_TIMEOUT(list->toPlainText(), QStringLiteral("Notiz"), patience);
}

void TestRealKeys::infoWindowByKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QList<QUrl>>("opened");
    const QUrl web(QStringLiteral("https://www.vaskel.de/"));
    const QUrl mail(QStringLiteral("mailto:info@vaskel.de"));
    QTest::addRow("Escape closes it") << "Escape" << true << QList<QUrl>{};
    QTest::addRow("Tab, Enter opens the web address") << "Tab Return" << false << QList<QUrl>{web};
    QTest::addRow("Tab, Tab, Space opens the e-mail address")
        << "Tab Tab space" << false << QList<QUrl>{mail};
    QTest::addRow("Enter on Okay closes it") << "Return" << true << QList<QUrl>{};
}

void TestRealKeys::infoWindowByKeys()
{
    QFETCH(QString, keys);
    QFETCH(bool, closed);
    QFETCH(QList<QUrl>, opened);
    WindowFixture f;
    showActive(f);
    RecordingOpener opener;
    bool stillOpen = false;
    QTimer::singleShot(0, f.window.get(), [&] {
        const ModalClosedAtEnd closer;
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<AboutWindow *>(QApplication::activeModalWidget()), patience);
        auto *about = qobject_cast<AboutWindow *>(QApplication::activeModalWidget());
        QTRY_VERIFY_WITH_TIMEOUT(about->isActiveWindow(), patience);
        for (const QString &key : keys.split(QLatin1Char(' ')))
            press(key);
        if (!closed)
            QTRY_COMPARE_WITH_TIMEOUT(opener.urls.size(), int(opened.size()), patience);
        QTest::qWait(200); // a key that wrongly closes the window has its time to do so
        stillOpen = about->isVisible();
    });
    f.action("Copyright")->trigger(); // the info window, modal until it is closed
    QCOMPARE(!stillOpen, closed);
    QCOMPARE(opener.urls, opened);
}

void TestRealKeys::resetQuestionByAccessKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("reset");
    QTest::addRow("Alt+Z Zurücksetzen") << "alt+z" << true;
    QTest::addRow("Alt+A Abbrechen") << "alt+a" << false;
}

void TestRealKeys::resetQuestionByAccessKeys()
{
    QFETCH(QString, keys);
    QFETCH(bool, reset);
    WindowFixture f;
    showActive(f);
    f.option("Option_Button(3)")->click();
    bool answered = false;
    QTimer::singleShot(0, f.window.get(), [&] {
        const ModalClosedAtEnd closer;
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()), patience);
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), patience);
        press(keys);
        QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), patience);
        answered = true;
    });
    f.action("Menü_Reset")->trigger();
    QVERIFY(answered);
    QCOMPARE(f.option("Option_Button(0)")->isChecked(), reset);
}

void TestRealKeys::tabStopsAtTheSelectedOption_data()
{
    QTest::addColumn<QString>("before"); // the control Tab leaves
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("tab");
    QTest::addRow("Option_Norm, fifth member") << "Option_InputBoxBedingung(5)"
                                               << "Option_Norm(4)" << 2;
    QTest::addRow("Option_Button, last member") << "qt_tabwidget_tabbar"
                                                << "Option_Button(5)" << 0;
    QTest::addRow("Option_Default, a middle member") << "Text_Vorgabe"
                                                     << "Option_Default(7)" << 1;
}

void TestRealKeys::tabStopsAtTheSelectedOption()
{
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(int, tab);
    WindowFixture f;
    f.checkBox("Check_IfThen")->click(); // the If tab's groups are usable
    f.option(selected)->click();
    f.tabs()->setCurrentIndex(tab);
    showActive(f);
    QWidget *start = f.find<QWidget>(before);
    start->setEnabled(true);
    start->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(start->hasFocus(), patience);
    press(QStringLiteral("Tab"));
    QWidget *target = f.option(selected);
    QTRY_VERIFY2_WITH_TIMEOUT(target->hasFocus(),
        qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()),
        patience);
}

void TestRealKeys::typingThatFillsThePromptSaysSo()
{
    WindowFixture f;
    showActive(f);
    auto *prompt = f.find<PromptEdit>(QStringLiteral("Text_MSGBOX"));
    prompt->setPlainText(QString(prompt->maxLength() - 1, QLatin1Char('a')));
    prompt->moveCursor(QTextCursor::End);
    prompt->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(prompt->hasFocus(), patience);
    press(QStringLiteral("b"));
    QTRY_COMPARE_WITH_TIMEOUT(prompt->promptLength(), prompt->maxLength(), patience);
    const QString full = QStringLiteral("Der Text fasst 1024 Zeichen: er ist voll.");
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), full, patience);
    QToolTip::hideText();
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::text().isEmpty(), patience);
    press(QStringLiteral("c")); // refused, and told again
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), full, patience);
    QCOMPARE(prompt->promptLength(), prompt->maxLength());
    QVERIFY(prompt->toPlainText().endsWith(QLatin1String("ab")));
}

int main(int argc, char *argv[])
{
    // The X server and the window manager come first: the application connects to them.
    const XSession session;
    if (!session.running()) {
        std::fprintf(stderr, "Xvfb did not start (tools/common.sh installs it)\n");
        return 1;
    }
    if (!session.managing()) {
        std::fprintf(stderr, "openbox did not come up (tools/common.sh installs it with x11-utils)\n");
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Without a session bus libdbus would fork the program to start one for the accessibility
    // bridge; an address where no bus listens fails at once.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/no-bus").constData(), 1);
    QApplication app(argc, argv);
    TestRealKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realkeys.moc"
