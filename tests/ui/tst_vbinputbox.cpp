/*
 * Tests the input box through the real dialogs. runInputBox shows the box modally and hands it to
 * an answer callback that inspects and closes it. The box's result comes back as an optional
 * string, empty when cancelled. Data rows cover how the prompt, title and default are shown, how
 * each way of closing maps to a result, and where the box stands on the offscreen screen.
 * VbInputBox::placement is tested directly, so twips-to-pixel conversion can be checked with
 * chosen screens, dpi and frames and no window.
 */
#include "ModalAnswer.h"
#include "ui/dialogs/VbDialogs.h"
#include "ui/dialogs/VbInputBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

using Answer = std::function<void(VbInputBox *)>;

// Shows the input box of call modally through the real dialogs and lets answer look at it and
// close it. A box that answer leaves open is cancelled as soon as answer returns, so a fault fails
// the test instead of hanging it.
std::optional<QString> runInputBox(const InputBoxCall &call, const Answer &answer)
{
    // The dialogs are made inside the lambda, so each run builds them afresh, and the box gets no
    // parent widget.
    return answerModal(answer, [&call] { return makeVbDialogs()->inputBox(nullptr, call); });
}

// The default text here is what answers() expects back when OK is clicked unchanged. xTwips and
// yTwips keep whatever InputBoxCall defaults them to.
InputBoxCall basicCall()
{
    InputBoxCall call;
    call.prompt = QStringLiteral("Wie heißen Sie?");
    call.title = QStringLiteral("Anmeldung");
    call.defaultText = QStringLiteral("Max Mustermann");
    return call;
}

// Looks the button up by object name, which these tests expect to equal the caption. Returns null
// if no child has that name.
QPushButton *button(VbInputBox *box, const QString &caption)
{
    return box->findChild<QPushButton *>(caption);
}

// Falls back to the box itself when no widget has focus, so a key click always has a receiver.
QWidget *focusOf(VbInputBox *box)
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : box;
}

} // namespace

class TestVbInputBox : public QObject {
    Q_OBJECT

private slots:
    void showsPromptTitleAndDefault_data();
    void showsPromptTitleAndDefault();
    void answers_data();
    void answers();
    void position_data();
    void position();
    void placementConvertsTwipsWithTheScreensDpi_data();
    void placementConvertsTwipsWithTheScreensDpi();
};

// Each row pairs the prompt as passed with the prompt as the label must show it. CR LF and a lone
// CR both become LF, and markup stays literal because the label is required to be plain text.
void TestVbInputBox::showsPromptTitleAndDefault_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shownPrompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("defaultText");

    QTest::addRow("one line") << "Wie heißen Sie?"
                              << "Wie heißen Sie?"
                              << "Anmeldung"
                              << "Max Mustermann";
    QTest::addRow("CR LF and lone CR") << "Zeile 1\r\nZeile 2\rZeile 3"
                                       << "Zeile 1\nZeile 2\nZeile 3"
                                       << "Eingabe"
                                       << "17.03.2024";
    QTest::addRow("rich text literally, empty title and default")
        << "<b>Name</b> & <br>Vorname"
        << "<b>Name</b> & <br>Vorname" << QString() << QString();
}

void TestVbInputBox::showsPromptTitleAndDefault()
{
    QFETCH(QString, prompt);
    QFETCH(QString, shownPrompt);
    QFETCH(QString, title);
    QFETCH(QString, defaultText);

    InputBoxCall call;
    call.prompt = prompt;
    call.title = title;
    call.defaultText = defaultText;

    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString widgetTitle;
    QString windowTitle;
    QString value;
    QString selected;
    bool valueHasFocus = false;
    bool okIsDefault = false;
    bool buttonsRightOfPrompt = false;
    bool valueBelowPrompt = false;
    // Everything is copied into locals before OK is clicked, since the box is no longer reachable
    // once runInputBox returns. The comparisons run afterwards, outside the modal loop.
    runInputBox(call, [&](VbInputBox *box) {
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("prompt"));
        const QLineEdit *edit = box->findChild<QLineEdit *>(QStringLiteral("value"));
        QPushButton *ok = button(box, QStringLiteral("OK"));
        const QPushButton *cancel = button(box, QStringLiteral("Abbrechen"));
        text = label->text();
        format = label->textFormat();
        widgetTitle = box->windowTitle();
        windowTitle = box->windowHandle()->title();
        value = edit->text();
        selected = edit->selectedText();
        valueHasFocus = QApplication::focusWidget() == edit;
        okIsDefault = ok->isDefault() && !cancel->isDefault();
        // The layout rules are checked in box coordinates. OK must start at or right of the
        // prompt's right edge, Abbrechen must sit below OK, and the value field must sit below
        // both the prompt and Abbrechen.
        const QRect promptArea(label->mapTo(box, QPoint()), label->size());
        buttonsRightOfPrompt = ok->mapTo(box, QPoint()).x() >= promptArea.right()
            && cancel->mapTo(box, QPoint()).y() > ok->mapTo(box, QPoint()).y();
        valueBelowPrompt = edit->mapTo(box, QPoint()).y() > promptArea.bottom()
            && edit->mapTo(box, QPoint()).y() > cancel->mapTo(box, QPoint()).y();
        ok->click();
    });
    QCOMPARE(text, shownPrompt);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(widgetTitle, title);
    // An empty title shows as an empty title bar, not as the application's name.
    QCOMPARE(windowTitle.trimmed(), title);
    QCOMPARE(value, defaultText);
    // The whole default is selected, so typed text replaces it; the row "type, Enter" therefore
    // expects "Erika", not the default with "Erika" appended.
    QCOMPARE(selected, defaultText);
    QVERIFY(valueHasFocus);
    QVERIFY(okIsDefault);
    QVERIFY(buttonsRightOfPrompt);
    QVERIFY(valueBelowPrompt);
}

// answers() reads action by its parts. A leading "type" or "clear" acts on the field first. A
// trailing "Enter" or "Escape" sends that key, and "close" closes the box. Anything else clicks
// the button named by the last word.
void TestVbInputBox::answers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("result");

    QTest::addRow("OK keeps the default") << "click OK" << false << "Max Mustermann";
    QTest::addRow("typing replaces the selected default") << "type, Enter" << false << "Erika";
    QTest::addRow("OK with the text cleared") << "clear, click OK" << false << "";
    QTest::addRow("Abbrechen") << "click Abbrechen" << true << "";
    QTest::addRow("Escape after typing") << "type, Escape" << true << "";
    QTest::addRow("close box") << "close" << true << "";
}

void TestVbInputBox::answers()
{
    QFETCH(QString, action);
    QFETCH(bool, cancelled);
    QFETCH(QString, result);

    const std::optional<QString> answer = runInputBox(basicCall(), [&](VbInputBox *box) {
        QLineEdit *edit = box->findChild<QLineEdit *>(QStringLiteral("value"));
        if (action.startsWith(QLatin1String("type")))
            QTest::keyClicks(edit, QStringLiteral("Erika"));
        if (action.startsWith(QLatin1String("clear")))
            edit->clear();
        if (action.endsWith(QLatin1String("Enter")))
            QTest::keyClick(focusOf(box), Qt::Key_Return);
        else if (action.endsWith(QLatin1String("Escape")))
            QTest::keyClick(focusOf(box), Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            box->close();
        else
            QTest::mouseClick(button(box, action.section(QLatin1Char(' '), -1)), Qt::LeftButton);
    });
    // A cancel gives no value at all. OK with a cleared field gives a present but empty string, so
    // the two stay distinguishable.
    QCOMPARE(answer.has_value(), !cancelled);
    if (!cancelled)
        QCOMPARE(*answer, result);
}

void TestVbInputBox::position_data()
{
    QTest::addColumn<std::optional<qint32>>("xTwips");
    QTest::addColumn<std::optional<qint32>>("yTwips");

    // 1440 twips make one inch, so 1440 and 720 are one inch and half an inch from the screen's
    // edges.
    QTest::addRow("x and y") << std::optional<qint32>(1440) << std::optional<qint32>(720);
    QTest::addRow("x only") << std::optional<qint32>(2880) << std::optional<qint32>();
    QTest::addRow("y only") << std::optional<qint32>() << std::optional<qint32>(300);
    QTest::addRow("neither") << std::optional<qint32>() << std::optional<qint32>();
    QTest::addRow("0, 0 is the corner") << std::optional<qint32>(0) << std::optional<qint32>(0);
}

// Where the box stands on the offscreen screen, computed from that screen's geometry and logical
// dots per inch: x and y twips from its edges, else centred, a third down.
void TestVbInputBox::position()
{
    QFETCH(std::optional<qint32>, xTwips);
    QFETCH(std::optional<qint32>, yTwips);

    InputBoxCall call = basicCall();
    call.xTwips = xTwips;
    call.yTwips = yTwips;
    QRect shown;
    runInputBox(call, [&](VbInputBox *box) {
        shown = box->frameGeometry();
        box->reject();
    });
    // Expected place: twips times logical dpi over 1440, from the screen's own edges. For example,
    // 1440 twips at 96 dpi gives 96 pixels. Without x the frame is centred; without y it stands a
    // third of the spare height down, both by integer division.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const int x = xTwips ? area.left() + qRound(*xTwips * screen->logicalDotsPerInchX() / 1440)
                         : area.left() + (area.width() - shown.width()) / 2;
    const int y = yTwips ? area.top() + qRound(*yTwips * screen->logicalDotsPerInchY() / 1440)
                         : area.top() + (area.height() - shown.height()) / 3;
    QCOMPARE(shown.topLeft(), QPoint(x, y));
}

void TestVbInputBox::placementConvertsTwipsWithTheScreensDpi_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<qreal>("dpiX");
    QTest::addColumn<qreal>("dpiY");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<std::optional<qint32>>("xTwips");
    QTest::addColumn<std::optional<qint32>>("yTwips");
    QTest::addColumn<QPoint>("topLeft"); // of the frame

    // Every row places a box of 400 x 150 pixels, most without a frame.
    const QRect fullHd(0, 0, 1920, 1080);
    const QMargins none;
    const QMargins titleBar(1, 20, 1, 1); // a window manager's frame: 402 x 171 in all
    // 1500 × 96 / 1440 = 100 and 3000 × 96 / 1440 = 200.
    QTest::addRow("96 dpi: 15 twips a pixel") << fullHd << 96.0 << 96.0 << none << std::optional<qint32>(1500)
                                              << std::optional<qint32>(3000) << QPoint(100, 200);
    QTest::addRow("120 dpi: 12 twips a pixel")
        << fullHd << 120.0 << 120.0 << none << std::optional<qint32>(1200) << std::optional<qint32>(2400)
        << QPoint(100, 200);
    // x uses 1000 × 144 / 1440 = 100, y uses 1000 × 72 / 1440 = 50, so swapping the dpi values
    // would fail this row.
    QTest::addRow("x and y use their own dpi")
        << fullHd << 144.0 << 72.0 << none << std::optional<qint32>(1000) << std::optional<qint32>(1000)
        << QPoint(100, 50);
    // 22 × 96 / 1440 ≈ 1.47 and 8 × 96 / 1440 ≈ 0.53 both round to 1, so truncation would give 1
    // and 0 instead.
    QTest::addRow("rounded to the nearest pixel")
        << fullHd << 96.0 << 96.0 << none << std::optional<qint32>(22) << std::optional<qint32>(8)
        << QPoint(1, 1);
    // 1500 twips is 100 pixels, added to the screen's left edge of 1920 and top of 0.
    QTest::addRow("second screen: from its own edges")
        << QRect(1920, 0, 1280, 1024) << 96.0 << 96.0 << none << std::optional<qint32>(1500)
        << std::optional<qint32>(1500) << QPoint(2020, 100);
    // (1920 − 400) / 2 = 760.
    QTest::addRow("no x: centred") << fullHd << 96.0 << 96.0 << none << std::optional<qint32>()
                                   << std::optional<qint32>(0) << QPoint(760, 0);
    // (1080 − 150) / 3 = 310.
    QTest::addRow("no y: a third down") << fullHd << 96.0 << 96.0 << none << std::optional<qint32>(0)
                                        << std::optional<qint32>() << QPoint(0, 310);
    // 40000 twips would be about 2667 pixels, so the box is held at 1920 − 400 = 1520 and 1080 −
    // 150 = 930.
    QTest::addRow("past the right and bottom edges: kept on the screen")
        << fullHd << 96.0 << 96.0 << none << std::optional<qint32>(40000) << std::optional<qint32>(40000)
        << QPoint(1520, 930);
    // The frame, not the client area, goes to the position: 1000 twips ≈ 66.7 rounds to 67, and
    // 2000 twips ≈ 133.3 rounds to 133.
    QTest::addRow("frame: its corner at the position, title bar included")
        << fullHd << 96.0 << 96.0 << titleBar << std::optional<qint32>(1000) << std::optional<qint32>(2000)
        << QPoint(67, 133);
    // Computed on the 402 × 171 frame: (1920 − 402) / 2 = 759 and (1080 − 171) / 3 = 303.
    QTest::addRow("frame: centred and a third down as a whole")
        << fullHd << 96.0 << 96.0 << titleBar << std::optional<qint32>() << std::optional<qint32>()
        << QPoint(759, 303);
    // Held by the whole frame: 1920 − 402 = 1518 and 1080 − 171 = 909.
    QTest::addRow("frame: kept on the screen as a whole")
        << fullHd << 96.0 << 96.0 << titleBar << std::optional<qint32>(40000) << std::optional<qint32>(40000)
        << QPoint(1518, 909);
    // A 402 × 171 frame cannot fit 390 × 160, so both coordinates are clamped to the screen's top
    // left rather than going negative.
    QTest::addRow("frame larger than the screen: its top left corner stays in reach")
        << QRect(0, 0, 390, 160) << 96.0 << 96.0 << titleBar << std::optional<qint32>(3000)
        << std::optional<qint32>(3000) << QPoint(0, 0);
}

void TestVbInputBox::placementConvertsTwipsWithTheScreensDpi()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, dpiX);
    QFETCH(qreal, dpiY);
    QFETCH(QMargins, frame);
    QFETCH(std::optional<qint32>, xTwips);
    QFETCH(std::optional<qint32>, yTwips);
    QFETCH(QPoint, topLeft);

    // The result is the frame's top-left corner for a 400 × 150 client area. The call needs no
    // instance and no shown window, so any screen geometry and dpi can be tried.
    QCOMPARE(VbInputBox::placement(screen, dpiX, dpiY, QSize(400, 150), frame, xTwips, yTwips), topLeft);
}

QTEST_MAIN(TestVbInputBox)
#include "tst_vbinputbox.moc"
