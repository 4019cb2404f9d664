// On Windows, Test shows Windows' own message box, as VBA's MsgBox does. The test finds the box as
// any other program would, through the Windows API (its class "#32770" and its title), reads its
// text, its buttons, its default button and its icon from the box's controls, and answers it by a
// button's ID, from a thread of its own while the box's modal loop runs on the test's main thread.
// Under Wine the box needs an X server: tests/support/onxserver.sh runs the test on one, with Qt's
// Windows platform, so that the box has the real main window as its owner.

#include "RecordingOpener.h"
#include "TempHome.h"
#include "gen/VbConstants.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/window/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <qt_windows.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a box of Windows shows, read from its controls.
struct ShownBox {
    bool found = false;
    QString text;
    std::vector<int> buttons; // the buttons' IDs from left to right (IDOK 1 … IDNO 7, IDHELP 9)
    int defaultButton = 0;
    bool icon = false;
    HWND owner = nullptr;
};

QString textOf(HWND window)
{
    std::wstring text(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return QString::fromStdWString(text);
}

QString classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, int(std::size(name)));
    return QString::fromWCharArray(name);
}

// The visible box of that title, waiting up to ten seconds for it, or until stop is set.
HWND waitForBox(const QString &title, const std::atomic<bool> *stop = nullptr)
{
    const std::wstring name = title.toStdWString();
    for (int i = 0; i < 1000 && !(stop && *stop); ++i) {
        HWND box = FindWindowW(L"#32770", name.c_str());
        if (box && IsWindowVisible(box))
            return box;
        Sleep(10);
    }
    return nullptr;
}

ShownBox read(HWND box)
{
    ShownBox shown;
    shown.found = true;
    shown.owner = GetWindow(box, GW_OWNER);
    std::vector<std::pair<LONG, int>> buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (classOf(child).compare(QLatin1String("Button"), Qt::CaseInsensitive) == 0) {
            RECT place{};
            GetWindowRect(child, &place);
            buttons.emplace_back(place.left, GetDlgCtrlID(child));
            if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                shown.defaultButton = GetDlgCtrlID(child);
        } else if (classOf(child).compare(QLatin1String("Static"), Qt::CaseInsensitive) == 0) {
            if ((style & SS_TYPEMASK) == SS_ICON)
                shown.icon = shown.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
            else if (!textOf(child).isEmpty())
                shown.text = textOf(child);
        }
    }
    std::sort(buttons.begin(), buttons.end());
    for (const auto &button : buttons)
        shown.buttons.push_back(button.second);
    return shown;
}

// Presses a button of the box as a click does: the box gets the button's WM_COMMAND.
void press(HWND box, int button)
{
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(GetDlgItem(box, button)));
}

// Runs show() on this thread while a thread of its own waits for the box of that title, reads it,
// lets during() do what it likes with it and then presses the button answer. Should the system's
// box not come, any dialog of Qt's that came instead is closed after a while, so that the test
// fails instead of hanging.
template <typename Show>
ShownBox answerBox(const QString &title, int answer, Show show, const std::function<void(HWND)> &during = {})
{
    ShownBox shown;
    std::thread answering([&] {
        if (HWND box = waitForBox(title)) {
            shown = read(box);
            if (during)
                during(box);
            press(box, answer);
        }
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(-1);
    });
    giveUp.start(15000);
    show();
    answering.join();
    return shown;
}

MsgBoxCall callWith(qint32 style, const QString &title)
{
    MsgBoxCall call;
    call.prompt = QStringLiteral("Weiter?\r\nZweite Zeile");
    call.style = style;
    call.title = title;
    return call;
}

} // namespace

class TestNativeMessageBox : public QObject {
    Q_OBJECT
private slots:
    void showsTheStyle_data();
    void showsTheStyle();
    void testButtonShowsTheSystemBox();
    void helpOpensTheHelpFile_data();
    void helpOpensTheHelpFile();
};

void TestNativeMessageBox::showsTheStyle_data()
{
    using namespace Vb;
    QTest::addColumn<qint32>("style");
    QTest::addColumn<std::vector<int>>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("answer");

    QTest::addRow("OK alone, no icon") << 0 << std::vector<int>{IDOK} << IDOK << false << IDOK;
    QTest::addRow("Yes/No/Cancel, question, second default")
        << (buttonSets[3].value + icons[1].value + defaultButtons[0].value)
        << std::vector<int>{IDYES, IDNO, IDCANCEL} << IDNO << true << IDNO;
    QTest::addRow("Abort/Retry/Ignore, critical, third default")
        << (buttonSets[2].value + vbCritical + defaultButtons[1].value)
        << std::vector<int>{IDABORT, IDRETRY, IDIGNORE} << IDIGNORE << true << IDIGNORE;
    QTest::addRow("Retry/Cancel, information, Help third and default")
        << (buttonSets[5].value + vbInformation + helpButton.value + defaultButtons[1].value)
        << std::vector<int>{IDRETRY, IDCANCEL, IDHELP} << IDHELP << true << IDCANCEL;
    QTest::addRow("Abort/Retry/Ignore, Help fourth and default")
        << (buttonSets[2].value + helpButton.value + defaultButtons[2].value)
        << std::vector<int>{IDABORT, IDRETRY, IDIGNORE, IDHELP} << IDHELP << false << IDABORT;
    QTest::addRow("Yes/No, exclamation")
        << (buttonSets[4].value + vbExclamation) << std::vector<int>{IDYES, IDNO} << IDYES << true << IDYES;
    // Wine shows neither flag; the row holds that they reach Windows without harm.
    QTest::addRow("OK/Cancel, right-aligned, right to left")
        << (buttonSets[1].value + rightAligned.value + rightToLeftReading.value)
        << std::vector<int>{IDOK, IDCANCEL} << IDOK << false << IDCANCEL;
}

void TestNativeMessageBox::showsTheStyle()
{
    QFETCH(qint32, style);
    QFETCH(std::vector<int>, buttons);
    QFETCH(int, defaultButton);
    QFETCH(bool, icon);
    QFETCH(int, answer);
    const QString title = QStringLiteral("Stil %1").arg(style);
    const MsgBoxCall call = callWith(style, title);
    int result = 0;
    const ShownBox shown = answerBox(title, answer, [&] { result = makeVbDialogs()->msgBox(nullptr, call); });

    QVERIFY2(shown.found, "no box of Windows with that title");
    QCOMPARE(shown.text, call.prompt);
    QCOMPARE(shown.buttons, buttons);
    QCOMPARE(shown.defaultButton, defaultButton);
    QCOMPARE(shown.icon, icon);
    // Windows' IDs are VB's results.
    QCOMPARE(result, answer);
}

// Test of a Yes/No/Cancel question with the question icon and the second default button: the box
// belongs to the window, shows the texts as VBA passes them (a character outside Windows-1252 as
// "?"), and "Nein" gives "Rückgabe: vbNo (7)".
void TestNativeMessageBox::testButtonShowsTheSystemBox()
{
    TempHome home;
    MainWindow window(makeVbDialogs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto find = [&window](const char *name) {
        auto *control = window.findChild<QWidget *>(QString::fromUtf8(name));
        if (!control)
            qFatal("the window has no control %s", name);
        return control;
    };
    qobject_cast<QAbstractButton *>(find("Option_Button(3)"))->click();
    qobject_cast<QAbstractButton *>(find("Option_Symbol(32)"))->click();
    qobject_cast<QAbstractButton *>(find("Option_Standartfläche(256)"))->click();
    qobject_cast<QComboBox *>(find("Text_Titel"))->lineEdit()->setText(QStringLiteral("Frage"));
    qobject_cast<QPlainTextEdit *>(find("Text_MSGBOX"))->setPlainText(QStringLiteral("Weiter → Ende?"));
    QVERIFY2(window.codeText().contains(QStringLiteral("vbYesNoCancel + vbQuestion + vbDefaultButton2")),
        qPrintable(window.codeText()));

    const ShownBox shown = answerBox(
        QStringLiteral("Frage"), IDNO, [&] { qobject_cast<QAbstractButton *>(find("cmd_Test"))->click(); });

    QVERIFY2(shown.found, "Test showed no box of Windows");
    QCOMPARE(shown.owner, reinterpret_cast<HWND>(window.winId()));
    QCOMPARE(shown.text, QStringLiteral("Weiter ? Ende?"));
    QCOMPARE(shown.buttons, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
    QCOMPARE(shown.defaultButton, IDNO);
    QVERIFY(shown.icon);
    QCOMPARE(qobject_cast<QLabel *>(find("lbl_Rückgabe"))->text(), QStringLiteral("Rückgabe: vbNo (7)"));
}

// The Help button's WM_HELP (F1 sends the same; Wine's Help button sends nothing) opens the help
// file as Parlanto's own box does and leaves the box open; a help file that is not there is
// reported in a box of its own in front of it, naming the path.
void TestNativeMessageBox::helpOpensTheHelpFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addRow("help file there") << true;
    QTest::addRow("help file missing") << false;
}

void TestNativeMessageBox::helpOpensTheHelpFile()
{
    QFETCH(bool, present);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hilfe.chm"));
    if (present) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    RecordingOpener opener;
    MsgBoxCall call = callWith(Vb::helpButton.value, QStringLiteral("Mit Hilfe"));
    call.helpFile = path;
    call.helpContext = 42;

    ShownBox failure;
    DWORD context = 0;
    bool stillOpen = false;
    const auto askForHelp = [&](HWND box) {
        context = DWORD(GetWindowContextHelpId(box));
        // Sent from here, the box runs the help on its own thread and answers when the help is done;
        // a failure box, modal there, is answered meanwhile from a thread of its own.
        std::atomic<bool> helpDone = false;
        std::thread answeringFailure([&] {
            if (HWND note = waitForBox(QStringLiteral("Parlanto"), &helpDone)) {
                failure = read(note);
                press(note, IDOK);
            }
        });
        HELPINFO help{sizeof help, HELPINFO_WINDOW, 0, box, 0, {0, 0}};
        SendMessageW(box, WM_HELP, 0, LPARAM(&help));
        helpDone = true;
        answeringFailure.join();
        stillOpen = IsWindowVisible(box);
    };
    int result = 0;
    const ShownBox shown = answerBox(
        call.title, IDOK, [&] { result = makeVbDialogs()->msgBox(nullptr, call); }, askForHelp);

    QVERIFY(shown.found);
    QCOMPARE(context, DWORD(42));
    QVERIFY2(stillOpen, "the help closed the box");
    QCOMPARE(result, IDOK);
    if (present) {
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(!failure.found);
    } else {
        QVERIFY(opener.urls.isEmpty());
        QVERIFY2(failure.found, "no box said that the help file is missing");
        QCOMPARE(failure.text,
            QStringLiteral("Die Hilfedatei wurde nicht gefunden:\n%1").arg(QDir::toNativeSeparators(path)));
        QVERIFY(failure.icon);
    }
}

QTEST_MAIN(TestNativeMessageBox)
#include "tst_nativemessagebox.moc"
