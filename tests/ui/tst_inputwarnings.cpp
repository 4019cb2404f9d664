#include "WindowFixture.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PromptEdit.h"

#include <QMimeData>
#include <QToolTip>
#include <functional>

// The warnings at the boxes: a result variable that is no VB name and a quote that is not doubled
// colour the box's text and say why in its tool tip, while the code is still written from what
// was typed; a paste cut to the prompt's limit is told at the prompt box.
class TestInputWarnings : public QObject {
    Q_OBJECT
private slots:
    void invalidName();
    void loneQuote_data();
    void loneQuote();
    void pasteCut_data();
    void pasteCut();
};

namespace {

bool warned(const QWidget *box)
{
    return box->palette().color(QPalette::Text) == Palette::warningRed();
}

const QString loneQuoteWarning = QStringLiteral("Einzelne Anführungszeichen verdoppeln: \"\"");

// A drop of the text onto the box, the way a paste reaches it.
void drop(QPlainTextEdit *box, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QWidget *target = box->viewport();
    const QPoint at = box->cursorRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

} // namespace

void TestInputWarnings::invalidName()
{
    WindowFixture f;
    f.window->show();
    f.tabs()->setCurrentIndex(0);
    f.checkBox(QStringLiteral("Check_IfThen"))->click();
    f.checkBox(QStringLiteral("Check_Komplett"))->click();
    QLineEdit *name = f.lineEdit(QStringLiteral("txt_Dim"));
    const QString ownToolTip = name->toolTip();
    const QColor ownColour = name->palette().color(QPalette::Text);
    QVERIFY(!warned(name));

    name->setText(QStringLiteral("Dim"));
    QVERIFY(warned(name));
    QCOMPARE(name->toolTip(), QStringLiteral("Kein gültiger Variablenname: Dim ist ein Schlüsselwort"));
    f.window->SetzeMSGBOX(false);
    QVERIFY2(f.result(0).startsWith(QStringLiteral("Dim Dim As VbMsgBoxResult")), qPrintable(f.result(0)));

    QTest::keyClicks(name, QStringLiteral("ension"));
    QCOMPARE(name->text(), QStringLiteral("Dimension"));
    QCOMPARE(name->palette().color(QPalette::Text), ownColour);
    QCOMPARE(name->toolTip(), ownToolTip);
}

void TestInputWarnings::loneQuote_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("prompt") << QStringLiteral("Text_MSGBOX");
    QTest::newRow("title") << QStringLiteral("Text_Titel");
    QTest::newRow("default text") << QStringLiteral("Text_Vorgabe");
    QTest::newRow("compared value") << QStringLiteral("Text_Bedinung");
    QTest::newRow("help file") << QStringLiteral("txt_Helpfile");
}

void TestInputWarnings::loneQuote()
{
    QFETCH(QString, box);
    WindowFixture f;
    f.window->show();
    QWidget *widget = nullptr;
    std::function<void(const QString &)> setText;
    if (box == u"Text_MSGBOX") {
        QPlainTextEdit *prompt = f.textBox(box);
        widget = prompt;
        setText = [prompt](const QString &text) { prompt->setPlainText(text); };
    } else {
        QLineEdit *line = box == u"Text_Titel" ? f.titleBox()->lineEdit() : f.lineEdit(box);
        widget = line;
        setText = [line](const QString &text) { line->setText(text); };
    }
    const QString ownToolTip = widget->toolTip();

    setText(QStringLiteral("Sag \"Ja\""));
    QVERIFY(warned(widget));
    QCOMPARE(widget->toolTip(), loneQuoteWarning);

    setText(QStringLiteral("Sag \"\"Ja\"\""));
    QVERIFY(!warned(widget));
    QCOMPARE(widget->toolTip(), ownToolTip);
}

void TestInputWarnings::pasteCut_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("dropped");
    QTest::newRow("letters into the empty box") << QString() << QString(1500, u'a') << 1024 << 476;
    QTest::newRow("line breaks count two")
        << QString() << QStringLiteral("ab\r\n").repeated(300) << 1024 << 176;
    QTest::newRow("onto text already there") << QString(1000, u'x') << QString(30, u'a') << 24 << 6;
}

void TestInputWarnings::pasteCut()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(int, kept);
    QFETCH(int, dropped);
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *prompt = qobject_cast<PromptEdit *>(f.textBox(QStringLiteral("Text_MSGBOX")));
    QVERIFY(prompt);
    prompt->setPlainText(before);
    prompt->moveCursor(QTextCursor::End);

    drop(prompt, pasted);
    QCOMPARE(prompt->promptLength(), before.size() + kept);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
        QStringLiteral("Der Text fasst 1024 Zeichen: %1 Zeichen des Eingefügten wurden weggelassen.")
            .arg(dropped));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    // A paste that fits is no news.
    prompt->clear();
    drop(prompt, QStringLiteral("kurz"));
    QCOMPARE(prompt->toPlainText(), QStringLiteral("kurz"));
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestInputWarnings)
#include "tst_inputwarnings.moc"
