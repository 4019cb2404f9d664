/*
 * Drives the message box through the real dialog factory, showing it modally once per test row,
 * and checks what it shows and what it returns. This covers button sets and captions, results of
 * clicks, Enter, Escape and access keys, help, icons, mirroring, text alignment, title, line
 * breaks, size on screen, the split into text area and button strip, and the font. Each test
 * builds a MsgBoxCall with callWithStyle, adding flag values to the style number. It then hands
 * runMessageBox a lambda that inspects the open box, records what it finds in the test's own
 * variables and closes the box, most often with clickFirst. Most comparisons run after the box has
 * returned. Helpers sort buttons by their place on screen and strip access-key marks, so captions
 * compare as a reader sees them.
 */
#include "ModalAnswer.h"
#include "RecordingOpener.h"
#include "gen/VbConstants.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/dialogs/VbMessageBox.h"
#include "ui/window/WindowLook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

using namespace Vb;

namespace {

using Answer = std::function<void(VbMessageBox *)>;

// Shows the message box of call modally through the real dialogs and lets answer look at it and
// close it. A box that answer leaves open is closed with -1 as soon as answer returns, so a fault
// fails the test instead of hanging it.
int runMessageBox(const MsgBoxCall &call, const Answer &answer)
{
    // The value that msgBox returns becomes the test's answer, so it can be compared with vbOK,
    // vbCancel and the other result constants.
    return answerModal(answer, [&call] { return makeVbDialogs()->msgBox(nullptr, call); });
}

// Every case shares the title "Titel" and, unless one is given, the prompt "Weiter?". The style
// adds flags on top of the button set, as the data rows name them; for example 3 + 256 is
// YesNoCancel with the second button as the default.
MsgBoxCall callWithStyle(qint32 style, const QString &prompt = QStringLiteral("Weiter?"))
{
    MsgBoxCall call;
    call.prompt = prompt;
    call.style = style;
    call.title = QStringLiteral("Titel");
    return call;
}

// The buttons from left to right as they stand on the screen.
QList<QPushButton *> buttonsOnScreen(VbMessageBox *box)
{
    // findChildren lists buttons in child order, which can differ from where they stand. Sorting
    // by x in box coordinates gives the order a reader sees, and that order flips in a mirrored
    // box.
    QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    std::sort(buttons.begin(), buttons.end(), [box](QPushButton *a, QPushButton *b) {
        return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    return buttons;
}

// A button's caption as it reads, without the mark of its access key.
QString shownCaption(const QPushButton *button)
{
    // text() is copied first because remove changes the string it is called on; "&Ja" reads "Ja".
    return QString(button->text()).remove(QLatin1Char('&'));
}

QStringList captionsOf(const QList<QPushButton *> &buttons)
{
    QStringList captions;
    for (const QPushButton *button : buttons)
        captions << shownCaption(button);
    return captions;
}

QWidget *focusOf(VbMessageBox *box)
{
    // Key clicks go to the focused widget, so they reach the box the way typed keys would. When
    // nothing holds focus, the box itself gets them.
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : box;
}

void clickFirst(VbMessageBox *box)
{
    // Every button set here has at least one button. Clicking the first entry of buttons() ends
    // the box with whatever result that button stands for.
    box->buttons().constFirst()->click();
}

// The leftmost and rightmost dark pixel of the top half of a widget's picture: where its first
// line of text stands.
std::pair<int, int> inkOfFirstLine(QWidget *widget)
{
    // Dark means a grey value below 128 of 255. Only the upper half is searched, which for a
    // two-line label holds the first line.
    const QImage image = widget->grab().toImage();
    // These start values are beaten by any dark pixel. If nothing is dark, first stays at the
    // width and last at -1, so first > last marks an empty picture.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height() / 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

// Each _data slot fills a table; QtTest runs the slot of the same name once per row, and that slot
// reads the columns with QFETCH.
class TestVbMessageBox : public QObject {
    Q_OBJECT

private slots:
    void buttonSets_data();
    void buttonSets();
    void clickResults_data();
    void clickResults();
    void defaultButton_data();
    void defaultButton();
    void escapeAndCloseBox_data();
    void escapeAndCloseBox();
    void accessKeys_data();
    void accessKeys();
    void help_data();
    void help();
    void icon_data();
    void icon();
    void rightToLeftMirrorsTheBox_data();
    void rightToLeftMirrorsTheBox();
    void textAlignment_data();
    void textAlignment();
    void title_data();
    void title();
    void promptLines_data();
    void promptLines();
    void longPromptFitsTheScreen_data();
    void longPromptFitsTheScreen();
    void textAreaAndButtonStrip_data();
    void textAreaAndButtonStrip();
    void systemFont();
};

// Style values 0 to 5 pick the button set, and 16384 adds Hilfe at the end. The access-key string
// has one letter per button in screen order; "JN-" means J for Ja, N for Nein and none for
// Abbrechen.
void TestVbMessageBox::buttonSets_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("accessKeys"); // the underlined letter of each button; "-": none

    QTest::addRow("vbOKOnly") << 0 << QStringList{"OK"} << "-";
    QTest::addRow("vbOKCancel") << 1 << QStringList{"OK", "Abbrechen"} << "--";
    QTest::addRow("vbAbortRetryIgnore")
        << 2 << QStringList{"Abbrechen", "Wiederholen", "Ignorieren"} << "AWI";
    QTest::addRow("vbYesNoCancel") << 3 << QStringList{"Ja", "Nein", "Abbrechen"} << "JN-";
    QTest::addRow("vbYesNo") << 4 << QStringList{"Ja", "Nein"} << "JN";
    QTest::addRow("vbRetryCancel") << 5 << QStringList{"Wiederholen", "Abbrechen"} << "W-";
    QTest::addRow("vbOKOnly + help") << 16384 << QStringList{"OK", "Hilfe"} << "--";
    QTest::addRow("vbYesNoCancel + help")
        << 3 + 16384 << QStringList{"Ja", "Nein", "Abbrechen", "Hilfe"} << "JN--";
    // 7 is outside the sets 0 to 5 and must fall back to the single OK button.
    QTest::addRow("set 7 is no set: OK alone") << 7 << QStringList{"OK"} << "-";
}

void TestVbMessageBox::buttonSets()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(QString, accessKeys);

    QStringList shown;
    QString underlined;
    QStringList clipped;
    QStringList plainLooking;
    QSet<int> widths;
    runMessageBox(callWithStyle(style), [&](VbMessageBox *box) {
        for (QPushButton *button : buttonsOnScreen(box)) {
            const QString caption = shownCaption(button);
            shown << caption;
            // The letter after '&' is the access key, so "&Ja" gives 'J'. A button with no mark
            // adds '-', which keeps one character per button.
            const int mark = int(button->text().indexOf(QLatin1Char('&')));
            underlined += mark >= 0 ? button->text().at(mark + 1) : QLatin1Char('-');
            widths << button->width();
            // A button counts as clipped when it is laid out narrower than its size hint, or when
            // its caption alone takes its full width, leaving no room for margins.
            if (button->width() < button->sizeHint().width()
                || button->fontMetrics().horizontalAdvance(caption) >= button->width())
                clipped << caption;
            // The access key's letter is drawn underlined.
            if (mark >= 0) {
                // The button is grabbed with and without its mark. Identical pictures mean the
                // mark draws no underline.
                const QString text = button->text();
                const QImage withMark = button->grab().toImage();
                button->setText(caption);
                if (button->grab().toImage() == withMark)
                    plainLooking << caption;
                // The original text is put back so the click that ends the box sees the button
                // unchanged.
                button->setText(text);
            }
        }
        clickFirst(box);
    });
    QCOMPARE(shown, captions);
    QCOMPARE(underlined, accessKeys);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
    QVERIFY2(plainLooking.isEmpty(), qPrintable(plainLooking.join(", ")));
    QCOMPARE(widths.size(), 1); // all buttons of a box are equally wide
}

void TestVbMessageBox::clickResults_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("result");

    QTest::addRow("OKOnly/OK") << 0 << "OK" << int(vbOK);
    QTest::addRow("OKCancel/OK") << 1 << "OK" << int(vbOK);
    QTest::addRow("OKCancel/Abbrechen") << 1 << "Abbrechen" << int(vbCancel);
    QTest::addRow("AbortRetryIgnore/Abbrechen") << 2 << "Abbrechen" << int(vbAbort);
    QTest::addRow("AbortRetryIgnore/Wiederholen") << 2 << "Wiederholen" << int(vbRetry);
    QTest::addRow("AbortRetryIgnore/Ignorieren") << 2 << "Ignorieren" << int(vbIgnore);
    QTest::addRow("YesNoCancel/Ja") << 3 << "Ja" << int(vbYes);
    QTest::addRow("YesNoCancel/Nein") << 3 << "Nein" << int(vbNo);
    QTest::addRow("YesNoCancel/Abbrechen") << 3 << "Abbrechen" << int(vbCancel);
    QTest::addRow("YesNo/Ja") << 4 << "Ja" << int(vbYes);
    QTest::addRow("YesNo/Nein") << 4 << "Nein" << int(vbNo);
    QTest::addRow("RetryCancel/Wiederholen") << 5 << "Wiederholen" << int(vbRetry);
    QTest::addRow("RetryCancel/Abbrechen") << 5 << "Abbrechen" << int(vbCancel);
}

void TestVbMessageBox::clickResults()
{
    QFETCH(int, style);
    QFETCH(QString, caption);
    QFETCH(int, result);

    // 16384 adds Hilfe to every set, so the lookup must find the right button among more. Each
    // caption stands once in a set, so exactly one button is clicked.
    const int answered = runMessageBox(callWithStyle(style | 16384), [&](VbMessageBox *box) {
        for (QPushButton *button : box->buttons()) {
            if (shownCaption(button) == caption)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QCOMPARE(answered, result);
}

// 256, 512 and 768 make the second, third or fourth button the default. 3 + 768 + 16384 is
// YesNoCancel plus Hilfe, whose fourth button is Hilfe, so Enter asks for help and the box stays
// open. A default past the last button, as in 4 + 512, falls back to the first.
void TestVbMessageBox::defaultButton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("enterResult"); // 0: Enter asks for help and the box stays open

    QTest::addRow("YesNoCancel default 1") << 3 << "Ja" << int(vbYes);
    QTest::addRow("YesNoCancel default 2") << 3 + 256 << "Nein" << int(vbNo);
    QTest::addRow("YesNoCancel default 3") << 3 + 512 << "Abbrechen" << int(vbCancel);
    QTest::addRow("AbortRetryIgnore default 3") << 2 + 512 << "Ignorieren" << int(vbIgnore);
    QTest::addRow("YesNoCancel + help default 4 is Hilfe") << 3 + 768 + 16384 << "Hilfe" << 0;
    QTest::addRow("OKCancel + help default 3 is Hilfe") << 1 + 512 + 16384 << "Hilfe" << 0;
    QTest::addRow("OKOnly + help default 2 is Hilfe") << 256 + 16384 << "Hilfe" << 0;
    QTest::addRow("YesNo default 3 names no button") << 4 + 512 << "Ja" << int(vbYes);
    QTest::addRow("YesNoCancel default 4 without help") << 3 + 768 << "Ja" << int(vbYes);
}

void TestVbMessageBox::defaultButton()
{
    QFETCH(int, style);
    QFETCH(QString, caption);
    QFETCH(int, enterResult);

    QStringList defaults;
    QString focused;
    bool openAfterEnter = false;
    const int answered = runMessageBox(callWithStyle(style), [&](VbMessageBox *box) {
        for (QPushButton *button : box->buttons()) {
            // All default buttons are collected, so a second default fails the comparison with the
            // single expected caption.
            if (button->isDefault())
                defaults << shownCaption(button);
        }
        // The default button must also hold keyboard focus when the box opens.
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()))
            focused = shownCaption(button);
        QTest::keyClick(focusOf(box), Qt::Key_Return);
        // A box that is still visible means Enter did not end it; it is closed by hand so
        // runMessageBox can return.
        openAfterEnter = box->isVisible();
        if (openAfterEnter)
            clickFirst(box);
    });
    QCOMPARE(defaults, QStringList{caption});
    QCOMPARE(focused, caption);
    QCOMPARE(openAfterEnter, enterResult == 0);
    if (enterResult != 0)
        QCOMPARE(answered, enterResult);
}

// Sets where Abbrechen means Cancel give Cancel on Escape, the OK-only sets give OK, and
// AbortRetryIgnore and YesNo ignore Escape.
void TestVbMessageBox::escapeAndCloseBox_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("escapeResult"); // 0: Escape and the close box do nothing

    QTest::addRow("OKOnly gives OK") << 0 << int(vbOK);
    QTest::addRow("OKCancel gives Cancel") << 1 << int(vbCancel);
    QTest::addRow("AbortRetryIgnore stays open") << 2 << 0;
    QTest::addRow("YesNoCancel gives Cancel") << 3 << int(vbCancel);
    QTest::addRow("YesNo stays open") << 4 << 0;
    QTest::addRow("RetryCancel gives Cancel") << 5 << int(vbCancel);
    QTest::addRow("OKOnly + help gives OK") << 16384 << int(vbOK);
}

void TestVbMessageBox::escapeAndCloseBox()
{
    QFETCH(int, style);
    QFETCH(int, escapeResult);

    // Each row runs twice, once with Escape and once with close(), so both ways of dismissing the
    // box are held to the same result.
    for (const bool byCloseBox : {false, true}) {
        bool hasCloseButton = false;
        bool openAfterwards = false;
        const int answered = runMessageBox(callWithStyle(style), [&](VbMessageBox *box) {
            // The title bar's close button must exist exactly when closing the box gives a result.
            // A box that refuses to close must not offer that button.
            hasCloseButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            if (byCloseBox)
                box->close();
            else
                QTest::keyClick(focusOf(box), Qt::Key_Escape);
            openAfterwards = box->isVisible();
            if (openAfterwards)
                clickFirst(box);
        });
        QCOMPARE(hasCloseButton, escapeResult != 0);
        QCOMPARE(openAfterwards, escapeResult == 0);
        if (escapeResult != 0)
            QCOMPARE(answered, escapeResult);
    }
}

// A plain letter and Alt plus the letter both press a button. In AbortRetryIgnore, A presses
// Abbrechen and returns vbAbort, which matches "AWI" in buttonSets.
void TestVbMessageBox::accessKeys_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<int>("result");

    QTest::addRow("YesNo: N") << 4 << QKeyCombination(Qt::Key_N) << int(vbNo);
    QTest::addRow("YesNoCancel: Alt+J") << 3 << QKeyCombination(Qt::AltModifier, Qt::Key_J) << int(vbYes);
    QTest::addRow("AbortRetryIgnore: W") << 2 << QKeyCombination(Qt::Key_W) << int(vbRetry);
    QTest::addRow("AbortRetryIgnore: A is Abort") << 2 << QKeyCombination(Qt::Key_A) << int(vbAbort);
}

void TestVbMessageBox::accessKeys()
{
    QFETCH(int, style);
    QFETCH(QKeyCombination, keys);
    QFETCH(int, result);

    const int answered = runMessageBox(callWithStyle(style),
        [&](VbMessageBox *box) { QTest::keyClick(focusOf(box), keys.key(), keys.keyboardModifiers()); });
    QCOMPARE(answered, result);
}

// fileThere says whether the test creates an empty file at the path; desktopOpens is what the
// recording opener reports when asked to open it. %1 in a message is later replaced by the file's
// full native path.
void TestVbMessageBox::help_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("helpFile"); // empty: none passed
    QTest::addColumn<bool>("byF1");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("message"); // what the box about a failure says; empty: no box

    QTest::addRow("Hilfe with a file") << 16384 << "hilfe/parlanto.chm" << false << true << true << "";
    QTest::addRow("F1 with a file") << 16384 << "hilfe/parlanto.chm" << true << true << true << "";
    QTest::addRow("F1 with a file, no Hilfe button")
        << 1 << "hilfe/parlanto.chm" << true << true << true << "";
    // Without a help file, help opens nothing and shows no failure box.
    QTest::addRow("Hilfe without a file") << 16384 << QString() << false << false << true << "";
    QTest::addRow("F1 without a file") << 16384 << QString() << true << false << true << "";
    QTest::addRow("file missing") << 16384 << "hilfe/parlanto.chm" << false << false << true
                                  << "Die Hilfedatei wurde nicht gefunden:\n%1";
    QTest::addRow("file missing, F1")
        << 1 << "fehlt.hlp" << true << false << true << "Die Hilfedatei wurde nicht gefunden:\n%1";
    QTest::addRow("desktop cannot open it") << 16384 << "hilfe/parlanto.chm" << false << true << false
                                            << "Die Hilfedatei konnte nicht geöffnet werden:\n%1";
}

// A relative help file is looked up in the working directory, here a folder of the test's own.
void TestVbMessageBox::help()
{
    QFETCH(int, style);
    QFETCH(QString, helpFile);
    QFETCH(bool, byF1);
    QFETCH(bool, fileThere);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, message);

    // Each run gets its own empty folder as the working directory. The scope guard puts back the
    // old directory even when a QVERIFY returns early.
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
    // With an empty helpFile this yields the folder itself. Those rows have fileThere false, so
    // the path is neither created nor expected among the opened URLs.
    const QString fullPath = QDir(folder.path()).absoluteFilePath(helpFile);
    if (fileThere) {
        // mkpath creates the subfolder of the relative path. The file is created empty and closed
        // when file leaves its scope.
        QVERIFY(QDir(folder.path()).mkpath(QFileInfo(fullPath).path()));
        QFile file(fullPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    MsgBoxCall call = callWithStyle(style);
    if (!helpFile.isEmpty()) {
        call.helpFile = helpFile;
        call.helpContext = 12.0;
    }
    // The opener collects the URLs the box asks to open in opener.urls, and desktopOpens decides
    // whether that opening succeeds.
    const RecordingOpener opener(desktopOpens);
    bool openAfterHelp = false;
    QString shownMessage;
    const int answered = runMessageBox(call, [&](VbMessageBox *box) {
        const auto askForHelp = [&] {
            if (byF1) {
                QTest::keyClick(focusOf(box), Qt::Key_F1);
            } else {
                QPushButton *help = box->findChild<QPushButton *>(QStringLiteral("Hilfe"));
                // A failing QVERIFY here returns only from askForHelp. The failure is recorded and
                // the outer lambda still closes the box.
                QVERIFY(help);
                QTest::mouseClick(help, Qt::LeftButton);
            }
        };
        if (message.isEmpty()) {
            askForHelp();
        } else {
            // The failure message is a second modal dialog that opens while askForHelp runs. So
            // askForHelp itself goes through answerModal, whose first lambda reads the QMessageBox
            // text and accepts it.
            answerModal<QMessageBox>(
                [&](QMessageBox *failure) {
                    shownMessage = failure->text();
                    failure->accept();
                },
                [&] {
                    askForHelp();
                    // The 0 only gives the call a value to return; it is not used.
                    return 0;
                });
        }
        // Asking for help must leave the box open in every row, whether or not it fails.
        openAfterHelp = box->isVisible();
        clickFirst(box);
    });
    QVERIFY(openAfterHelp);
    QCOMPARE(answered, vbOK);
    const QList<QUrl> expected{QUrl::fromLocalFile(fullPath)};
    // A URL is requested only when a file was named and exists. A refusal by the desktop still
    // counts as one request.
    QCOMPARE(opener.urls, fileThere && !helpFile.isEmpty() ? expected : QList<QUrl>());
    QCOMPARE(shownMessage, message.isEmpty() ? QString() : message.arg(QDir::toNativeSeparators(fullPath)));
}

// 16, 32, 48 and 64 choose the four icons. 80 matches none of them, and then no icon label may
// exist at all.
void TestVbMessageBox::icon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pixmap"); // -1: no icon

    QTest::addRow("none") << 0 << -1;
    QTest::addRow("vbCritical") << 16 << int(QStyle::SP_MessageBoxCritical);
    QTest::addRow("vbQuestion") << 32 << int(QStyle::SP_MessageBoxQuestion);
    QTest::addRow("vbExclamation") << 48 << int(QStyle::SP_MessageBoxWarning);
    QTest::addRow("vbInformation") << 64 << int(QStyle::SP_MessageBoxInformation);
    QTest::addRow("80 is no icon") << 80 << -1;
}

void TestVbMessageBox::icon()
{
    QFETCH(int, style);
    QFETCH(int, pixmap);

    QImage shown;
    QImage expected;
    bool hasIcon = false;
    // style + 4 shows each icon over the YesNo set, for example 16 + 4 = 20.
    runMessageBox(callWithStyle(style + 4), [&](VbMessageBox *box) {
        const QLabel *icon = box->findChild<QLabel *>(QStringLiteral("icon"));
        hasIcon = icon != nullptr;
        if (icon && pixmap >= 0) {
            shown = icon->pixmap().toImage();
            // The expected picture comes from the same style at its message-box icon size and the
            // box's pixel ratio, so the comparison is pixel for pixel.
            const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            expected = box->style()
                           ->standardIcon(QStyle::StandardPixmap(pixmap), nullptr, box)
                           .pixmap(QSize(size, size), box->devicePixelRatio())
                           .toImage();
        }
        clickFirst(box);
    });
    QCOMPARE(hasIcon, pixmap >= 0);
    if (pixmap >= 0) {
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, expected);
    }
}

void TestVbMessageBox::rightToLeftMirrorsTheBox_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("mirrored");

    QTest::addRow("left to right") << 3 + 16 << false;
    // 1048576 is vbMsgBoxRtlReading. The 16 adds the critical icon so its side of the prompt can
    // be checked.
    QTest::addRow("vbMsgBoxRtlReading") << 3 + 16 + 1048576 << true;
}

void TestVbMessageBox::rightToLeftMirrorsTheBox()
{
    QFETCH(int, style);
    QFETCH(bool, mirrored);

    Qt::LayoutDirection direction = Qt::LeftToRight;
    QStringList captions;
    bool iconRightOfPrompt = false;
    runMessageBox(callWithStyle(style), [&](VbMessageBox *box) {
        direction = box->layoutDirection();
        captions = captionsOf(buttonsOnScreen(box));
        const QWidget *icon = box->findChild<QLabel *>(QStringLiteral("icon"));
        const QWidget *prompt = box->findChild<QLabel *>(QStringLiteral("prompt"));
        // Positions are in box coordinates; in a mirrored box the icon must stand to the right of
        // the prompt.
        iconRightOfPrompt = icon->mapTo(box, QPoint()).x() > prompt->mapTo(box, QPoint()).x();
        clickFirst(box);
    });
    QCOMPARE(direction, mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    QStringList order{"Ja", "Nein", "Abbrechen"};
    if (mirrored)
        std::reverse(order.begin(), order.end());
    QCOMPARE(captions, order);
    QCOMPARE(iconRightOfPrompt, mirrored);
}

void TestVbMessageBox::textAlignment_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("shortLineAtRight");

    QTest::addRow("default: left") << 0 << false;
    QTest::addRow("vbMsgBoxRight: right") << 524288 << true;
    QTest::addRow("vbMsgBoxRtlReading: right") << 1048576 << true;
    // Right alignment in a mirrored box is mirrored too, as every other part of it.
    QTest::addRow("both: left") << 524288 + 1048576 << false;
}

void TestVbMessageBox::textAlignment()
{
    QFETCH(int, style);
    QFETCH(bool, shortLineAtRight);

    // The label is as wide as the long second line, so where the short first line's ink falls
    // shows the alignment.
    const QString prompt = QStringLiteral("Kurz\r\nEine deutlich längere zweite Zeile mit vielen Wörtern");
    std::pair<int, int> ink;
    int width = 0;
    runMessageBox(callWithStyle(style, prompt), [&](VbMessageBox *box) {
        QLabel *label = box->findChild<QLabel *>(QStringLiteral("prompt"));
        width = label->width();
        ink = inkOfFirstLine(label);
        clickFirst(box);
    });
    QVERIFY2(ink.second > ink.first, "the first line is drawn");
    // Right alignment means the short line starts past the middle and ends within 10 pixels of the
    // right edge. Left alignment means it starts within 10 pixels of the left and ends before the
    // middle.
    if (shortLineAtRight)
        QVERIFY2(ink.first > width / 2 && ink.second > width - 10, qPrintable(QString::number(ink.first)));
    else
        QVERIFY2(ink.first < 10 && ink.second < width / 2, qPrintable(QString::number(ink.second)));
}

void TestVbMessageBox::title_data()
{
    QTest::addColumn<QString>("title");

    QTest::addRow("empty") << QString();
    QTest::addRow("error box") << QStringLiteral("Error ID:13");
    QTest::addRow("blanks and umlauts kept") << QStringLiteral("  Prüfung  ");
    QTest::addRow("longer than the prompt")
        << QStringLiteral("Ein ziemlich langer Titel für ein kurzes Meldungsfeld");
}

void TestVbMessageBox::title()
{
    QFETCH(QString, title);

    MsgBoxCall call = callWithStyle(0);
    call.title = title;
    QString widgetTitle;
    QString windowTitle;
    int boxWidth = 0;
    int titleWidth = 0;
    runMessageBox(call, [&](VbMessageBox *box) {
        widgetTitle = box->windowTitle();
        // The title on the platform window is read separately, because it can differ from the
        // widget's windowTitle().
        windowTitle = box->windowHandle()->title();
        boxWidth = box->width();
        QFont bold = box->font();
        bold.setBold(true);
        // The title's width in the box's font made bold stands in for the title bar's font.
        titleWidth = QFontMetrics(bold).horizontalAdvance(title);
        clickFirst(box);
    });
    QCOMPARE(widgetTitle, title);
    // What the title bar gets: never the application's name in place of an empty title.
    if (title.isEmpty())
        QVERIFY2(windowTitle.trimmed().isEmpty(), qPrintable(windowTitle));
    else
        QCOMPARE(windowTitle, title);
    // The box is wide enough for its title in a bold title-bar font, with room for the window's
    // buttons beside it.
    QVERIFY2(
        boxWidth >= titleWidth + 100, qPrintable(QStringLiteral("%1 < %2").arg(boxWidth).arg(titleWidth)));
}

// CR LF, a lone CR and a lone LF each become one break. LF followed by CR counts as two, since
// that order is not a CR LF pair. Markup and doubled quotes pass through as written.
void TestVbMessageBox::promptLines_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shown");

    QTest::addRow("CR LF") << "Zeile 1\r\nZeile 2"
                           << "Zeile 1\nZeile 2";
    QTest::addRow("lone CR") << "Ein Fehler ist aufgetreten.\rTypen unverträglich"
                             << "Ein Fehler ist aufgetreten.\nTypen unverträglich";
    QTest::addRow("lone LF") << "a\nb"
                             << "a\nb";
    QTest::addRow("empty line between") << "Hilfedatei:\r\rContext :"
                                        << "Hilfedatei:\n\nContext :";
    QTest::addRow("LF CR is two breaks") << "a\n\rb"
                                         << "a\n\nb";
    QTest::addRow("rich text literally") << "<b>fett</b> &amp; <i>x</i>"
                                         << "<b>fett</b> &amp; <i>x</i>";
    QTest::addRow("doubled quotes stay") << "Sag \"\"Hallo\"\""
                                         << "Sag \"\"Hallo\"\"";
}

void TestVbMessageBox::promptLines()
{
    QFETCH(QString, prompt);
    QFETCH(QString, shown);

    QString text;
    Qt::TextFormat format = Qt::AutoText;
    runMessageBox(callWithStyle(0, prompt), [&](VbMessageBox *box) {
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("prompt"));
        text = label->text();
        format = label->textFormat();
        clickFirst(box);
    });
    QCOMPARE(text, shown);
    // Plain text keeps the label from reading "<b>" and "&amp;" as markup.
    QCOMPARE(format, Qt::PlainText);
}

// 200 words must wrap; 1000 x's with no blank must still fit the width; 300 lines are taller than
// a screen and must scroll.
void TestVbMessageBox::longPromptFitsTheScreen_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("scrolls");

    QTest::addRow("many words") << QStringLiteral("Wort ").repeated(200).trimmed() << false;
    QTest::addRow("one long word") << QString(1000, QLatin1Char('x')) << false;
    QTest::addRow("many lines") << QStringLiteral("Zeile\r\n").repeated(300) + QStringLiteral("Ende") << true;
}

void TestVbMessageBox::longPromptFitsTheScreen()
{
    QFETCH(QString, prompt);
    QFETCH(bool, scrolls);

    QSize boxSize;
    QSize screenSize;
    QStringList tooWide;
    QString shown;
    bool scrollable = false;
    // 16 + 1 is the critical icon over OK and Abbrechen.
    runMessageBox(callWithStyle(16 + 1, prompt), [&](VbMessageBox *box) {
        boxSize = box->frameGeometry().size();
        screenSize = box->screen()->availableGeometry().size();
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("prompt"));
        shown = label->text();
        for (const QString &line : shown.split(QLatin1Char('\n'))) {
            // A line is too wide when its advance exceeds the label. With 1000 x's this passes
            // only if the shown text carries breaks inside the word.
            if (label->fontMetrics().horizontalAdvance(line) > label->width())
                tooWide << line;
        }
        // With no scroll area, scrollable stays false. With one, a maximum above 0 means the text
        // is taller than the view.
        if (const auto *scroller = box->findChild<QScrollArea *>())
            scrollable = scroller->verticalScrollBar()->maximum() > 0;
        clickFirst(box);
    });
    // The whole frame, title bar included, may take at most two thirds of the usable screen width,
    // e.g. 1280 of 1920, and no more than its height.
    QVERIFY2(boxSize.width() <= screenSize.width() * 2 / 3, qPrintable(QString::number(boxSize.width())));
    QVERIFY2(boxSize.height() <= screenSize.height(), qPrintable(QString::number(boxSize.height())));
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.value(0)));
    // Nothing of the text is lost: only line breaks stand where blanks stood.
    QString expected = prompt;
    // Stripping CR, LF and blanks on both sides lets breaks replace blanks or stand inside the
    // word. Any lost or changed letter still fails the comparison.
    expected.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    QCOMPARE(shown.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')), expected);
    QCOMPARE(scrollable, scrolls);
}

// Rows mix button-set, icon, default, help and mirroring flags over a short prompt and a
// multi-line one.
void TestVbMessageBox::textAreaAndButtonStrip_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("prompt");

    const QString lines = QStringLiteral(
        "Die Datei wurde geändert.\r\nSollen die Änderungen an der Datei gespeichert werden, bevor sie "
        "geschlossen wird?\r\n\r\nEnde");
    QTest::addRow("short text") << 0 << QStringLiteral("Hallo Welt");
    QTest::addRow("several lines, question") << 3 + 32 + 256 << lines;
    QTest::addRow("with the help button") << 1 + 64 + 16384 << lines;
    QTest::addRow("right-to-left") << 3 + 16 + 1048576 << lines;
    QTest::addRow("right-to-left, short, help") << 16384 + 48 + 1048576 << QStringLiteral("Hallo Welt");
}

// As Windows 10 and 11 draw the box: icon and text on a white area across the top, below it a
// strip of the window's grey across the bottom with the buttons at its end (its left end when the
// box reads from the right); the text is shown whole.
void TestVbMessageBox::textAreaAndButtonStrip()
{
    QFETCH(int, style);
    QFETCH(QString, prompt);

    QStringList problems;
    runMessageBox(callWithStyle(style, prompt), [&](VbMessageBox *box) {
        const QWidget *area = box->findChild<QWidget *>(QStringLiteral("textArea"));
        const QWidget *strip = box->findChild<QWidget *>(QStringLiteral("buttonStrip"));
        QLabel *label = box->findChild<QLabel *>(QStringLiteral("prompt"));
        QVERIFY(area && strip && label);
        // In box coordinates the area must start at 0,0 and span the full width. The strip must
        // begin on the next row and fill the rest of the box.
        const QRect areaRect(area->mapTo(box, QPoint()), area->size());
        const QRect stripRect(strip->mapTo(box, QPoint()), strip->size());
        if (areaRect != QRect(0, 0, box->width(), areaRect.height()))
            problems << QStringLiteral("the text area does not span the top");
        if (stripRect != QRect(0, areaRect.bottom() + 1, box->width(), box->height() - areaRect.height()))
            problems << QStringLiteral("the strip does not span the rest below the text area");
        for (const QWidget *part :
            {box->findChild<QWidget *>(QStringLiteral("icon")), static_cast<QWidget *>(label)}) {
            // An icon that is not there comes back null and is skipped, as with style 0.
            if (part && !areaRect.contains(QRect(part->mapTo(box, QPoint()), part->size())))
                problems << part->objectName() + QStringLiteral(" is not on the text area");
        }

        // White above, the window's grey below, in the picture as drawn.
        const QImage image = box->grab().toImage();
        // grab() gives an image in device pixels; scaling widget positions by the ratio reads the
        // intended pixel on high-density screens.
        const qreal ratio = image.devicePixelRatio();
        const auto colourAt = [&](QPoint at) { return image.pixelColor((QPointF(at) * ratio).toPoint()); };
        // Sampling two pixels inside the corner stays clear of any edge line.
        if (colourAt(areaRect.topLeft() + QPoint(2, 2)) != QColor(Qt::white))
            problems << QStringLiteral("the text area is not white");
        // A window colour of pure white also fails, since the two parts could then not be told
        // apart.
        if (colourAt(stripRect.bottomLeft() + QPoint(2, -2)) != box->palette().color(QPalette::Window)
            || box->palette().color(QPalette::Window) == QColor(Qt::white))
            problems << QStringLiteral("the strip is not the window's grey");

        // The buttons in a row on the strip, flush with its end and no nearer to its start.
        const QList<QPushButton *> buttons = buttonsOnScreen(box);
        // -1 means no button has been seen yet; every later button must share the first one's top.
        int top = -1;
        for (const QPushButton *button : buttons) {
            const QRect rect(button->mapTo(box, QPoint()), button->size());
            if (!stripRect.contains(rect))
                problems << shownCaption(button) + QStringLiteral(" is not on the strip");
            if (top >= 0 && rect.top() != top)
                problems << shownCaption(button) + QStringLiteral(" is out of the row");
            top = rect.top();
        }
        // These are the gaps from the box's sides to the outer edges of the leftmost and rightmost
        // buttons.
        const int leftGap = buttons.constFirst()->mapTo(box, QPoint()).x();
        const int rightGap
            = box->width() - buttons.constLast()->mapTo(box, QPoint(buttons.constLast()->width(), 0)).x();
        const bool mirrored = style & 1048576;
        // In a mirrored box the buttons' end is the left side.
        const int endGap = mirrored ? leftGap : rightGap;
        const int startGap = mirrored ? rightGap : leftGap;
        // The end gap may be at most the space between the first button's bottom and the strip's
        // bottom, and no larger than the start gap. Buttons 10 px above the strip's bottom may
        // stand at most 10 px from its end.
        if (endGap > stripRect.bottom()
                    - buttons.constFirst()->mapTo(box, QPoint(0, buttons.constFirst()->height())).y() + 1
            || endGap > startGap)
            problems << QStringLiteral("the buttons are not at the strip's end: %1 px before them, %2 after")
                            .arg(startGap)
                            .arg(endGap);

        // The whole text, every line within the label.
        if (label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height())
            problems << QStringLiteral("the text is clipped");
        for (const QString &line : label->text().split(QLatin1Char('\n'))) {
            // contentsRect leaves out the label's margins, so each line must fit the space where
            // text is drawn.
            if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                problems << QStringLiteral("too wide: ") + line;
        }
        clickFirst(box);
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The box shows the system's font, as Windows shows its message boxes, not the Arial that the
// application sets for every widget of its own window.
void TestVbMessageBox::systemFont()
{
    // The application font becomes the window font for this test. The guard restores it even when
    // a check returns early.
    const QFont before = QApplication::font();
    QApplication::setFont(WindowLook::windowFont());
    const auto back = qScopeGuard([&before] { QApplication::setFont(before); });
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // If the two fonts were equal, the test could not tell which one the box uses, so it stops
    // here.
    QVERIFY2(QApplication::font() != system, "the window's font and the system's are the same here");

    QList<QFont> fonts;
    // 3 + 32 is YesNoCancel with the question icon: the prompt plus three buttons give the four
    // fonts counted below.
    runMessageBox(callWithStyle(3 + 32), [&](VbMessageBox *box) {
        fonts << box->findChild<QLabel *>(QStringLiteral("prompt"))->font();
        for (const QPushButton *button : box->buttons())
            fonts << button->font();
        clickFirst(box);
    });
    QCOMPARE(fonts.size(), 4);
    for (const QFont &font : std::as_const(fonts)) {
        // Only family and point size must match; weight and other attributes are left free.
        QCOMPARE(font.family(), system.family());
        QCOMPARE(font.pointSizeF(), system.pointSizeF());
    }
}

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test.
QTEST_MAIN(TestVbMessageBox)
#include "tst_vbmessagebox.moc"
