#include "WindowFixture.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PromptEdit.h"
#include "ui/window/InputWarnings.h"

#include <QClipboard>
#include <QLabel>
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
    void oneLineBoxes_data();
    void oneLineBoxes();
    void oneLineLimit();
    void outsideCodePage_data();
    void outsideCodePage();
    void outsideCodePageNamed_data();
    void outsideCodePageNamed();
    void tooLongForTheEditor();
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

// The text box named box, as the widget that shows the warning and a setter of its text.
std::pair<QWidget *, std::function<void(const QString &)>> textBoxOf(WindowFixture &f, const QString &box)
{
    if (box == u"Text_MSGBOX") {
        QPlainTextEdit *prompt = f.textBox(box);
        return {prompt, [prompt](const QString &text) { prompt->setPlainText(text); }};
    }
    QLineEdit *line = box == u"Text_Titel" ? f.titleBox()->lineEdit() : f.lineEdit(box);
    return {line, [line](const QString &text) { line->setText(text); }};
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
    const auto [widget, setText] = textBoxOf(f, box);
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

// However a line break reaches a one-line box, the box holds one line and the code no line break
// inside a literal; a paste that was changed says so at the box.
void TestInputWarnings::oneLineBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key"); // its setting key
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QString>("way");
    const char *boxes[][2] = {{"Text_Titel", "Title"}, {"Text_Vorgabe", "Text_Vorgabe"},
        {"Text_Bedinung", "Text_Bedinung"}, {"txt_Helpfile", "txt_Helpfile"}, {"txt_Dim", "txt_Dim"}};
    const char *breaks[][2] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto &[box, key] : boxes) {
        for (const auto &[breakName, lineBreak] : breaks) {
            for (const char *way : {"setText", "paste", "stored"})
                QTest::addRow("%s, %s, %s", box, breakName, way) << box << key << lineBreak << way;
        }
    }
}

void TestInputWarnings::oneLineBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    QFETCH(QString, lineBreak);
    QFETCH(QString, way);
    const QString text = QStringLiteral("Zeile A") + lineBreak + QStringLiteral("Zeile B");
    WindowFixture f;
    if (way == u"stored") {
        f.window->close();
        f.window.reset();
        f.store.write(SettingKey::Option, QStringLiteral("True"));
        f.store.writeValue(SettingsStore::application(), SettingsStore::section(), key, text);
        f.window = std::make_unique<MainWindow>(std::make_unique<RecordingDialogs>());
    }
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.checkBox(QStringLiteral("Check_Help"))->click();
    f.lineEdit(QStringLiteral("txt_Context"))->setText(QStringLiteral("1"));
    QLineEdit *line = box == u"Text_Titel" ? f.titleBox()->lineEdit() : f.lineEdit(box);
    if (way == u"setText") {
        line->setText(text);
    } else if (way == u"paste") {
        line->clear();
        line->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
            QStringLiteral("Das Feld fasst eine Zeile: Zeilenumbrüche des Eingefügten wurden durch "
                           "Leerzeichen ersetzt."));
    }
    const QString expected
        = box == u"txt_Dim" ? QStringLiteral("ZeileAZeileB") : QStringLiteral("Zeile A Zeile B");
    QCOMPARE(line->text(), expected);
    for (const int tab : {0, 1}) {
        f.tabs()->setCurrentIndex(tab);
        for (const QString &codeLine : f.window->codeText().split(QStringLiteral("\r\n")))
            QVERIFY2(codeLine.count(u'"') % 2 == 0, qPrintable(f.window->codeText()));
    }
}

// A paste into a one-line box is cut to its limit and says so; typing stops at the limit.
void TestInputWarnings::oneLineLimit()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QLineEdit *title = f.titleBox()->lineEdit();
    title->setText(QString(250, u'a'));
    title->end(false);
    QGuiApplication::clipboard()->setText(QString(10, u'b'));
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(title->text(), QString(250, u'a') + QString(5, u'b'));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
        QStringLiteral("Das Feld fasst 255 Zeichen: 5 Zeichen des Eingefügten wurden weggelassen."));
    QTest::keyClicks(title, QStringLiteral("cc"));
    QCOMPARE(title->text().size(), 255);
    // Ctrl+Z takes the whole paste back.
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title->text(), QString(250, u'a'));
    // Text set past the key filter is held to the limit all the same.
    title->clear();
    title->setText(QString(250, u'a') + QStringLiteral("\r\n") + QString(10, u'b'));
    QCOMPARE(title->text(), QString(250, u'a') + QStringLiteral(" bbbb"));
}

void TestInputWarnings::outsideCodePage_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("told");
    QTest::newRow("prompt") << QStringLiteral("Text_MSGBOX") << true;
    QTest::newRow("title") << QStringLiteral("Text_Titel") << true;
    QTest::newRow("default text") << QStringLiteral("Text_Vorgabe") << true;
    QTest::newRow("help file, never shown in a box") << QStringLiteral("txt_Helpfile") << false;
}

// The boxes whose text VB's boxes show say which characters will show as "?", beside any warning.
void TestInputWarnings::outsideCodePage()
{
    QFETCH(QString, box);
    QFETCH(bool, told);
    WindowFixture f;
    const auto [widget, setText] = textBoxOf(f, box);
    const QString ownToolTip = widget->toolTip();
    const QString note
        = QStringLiteral("MsgBox und InputBox zeigen → als ? an: VBA gibt Texte über die ANSI-Codepage aus");

    setText(QStringLiteral("a → b → c ä €"));
    QCOMPARE(widget->toolTip(), told ? note : ownToolTip);
    QVERIFY(!warned(widget));
    setText(QStringLiteral("\"→"));
    QCOMPARE(widget->toolTip(), told ? loneQuoteWarning + u'\n' + note : loneQuoteWarning);
    QVERIFY(warned(widget));
    setText(QStringLiteral("ä €"));
    QCOMPARE(widget->toolTip(), ownToolTip);
    QVERIFY(!warned(widget));
}

void TestInputWarnings::outsideCodePageNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::addRow("none") << QStringLiteral("ä € „x“") << QString();
    QTest::addRow("each once, by its first place") << QStringLiteral("→a←→b←ж") << QStringLiteral("→ ← ж");
    QTest::addRow("a pair of units is one character") << grin + QStringLiteral("x") + grin << grin;
    QTest::addRow("a lone unit beside a pair") << grin.left(1) + grin << grin.left(1) + u' ' + grin;
}

// The note names each character that shows as "?" once, in the order the text has them.
void TestInputWarnings::outsideCodePageNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    const QString note = InputWarnings::codePageNote(text);
    if (named.isEmpty()) {
        QVERIFY(note.isEmpty());
        return;
    }
    QCOMPARE(note,
        QStringLiteral("MsgBox und InputBox zeigen %1 als ? an: VBA gibt Texte über die ANSI-Codepage aus")
            .arg(named));
}

// A form whose texts outside the code page make a line too long for the VB editor shows it in the
// code boxes, and the copy notice names it.
void TestInputWarnings::tooLongForTheEditor()
{
    WindowFixture f;
    f.window->show();
    const QString arrows = QStringLiteral("→");
    f.textBox(QStringLiteral("Text_MSGBOX"))->setPlainText(arrows.repeated(1024));
    f.titleBox()->lineEdit()->setText(arrows.repeated(255));
    f.checkBox(QStringLiteral("Check_Help"))->click();
    f.lineEdit(QStringLiteral("txt_Helpfile"))->setText(arrows.repeated(260));
    f.lineEdit(QStringLiteral("txt_Context"))->setText(QStringLiteral("1"));
    f.checkBox(QStringLiteral("Check_IfThen"))->click();
    f.option(QStringLiteral("Option_Norm(6)"))->click();
    f.lineEdit(QStringLiteral("Text_Bedinung"))->setText(arrows.repeated(255));
    f.window->SetzeMSGBOX(false);

    QPlainTextEdit *code = f.textBox(QStringLiteral("txt_Ergebnis(0)"));
    QVERIFY(warned(code));
    QVERIFY2(code->toolTip().contains(QStringLiteral("höchstens 1023 Zeichen je Zeile")),
        qPrintable(code->toolTip()));

    // The test names it beside what the code would have received.
    f.find<QPushButton>(QStringLiteral("cmd_Test"))->click();
    const QString returned = f.find<QLabel>(QStringLiteral("lbl_Rückgabe"))->text();
    QVERIFY2(returned.startsWith(QStringLiteral("Rückgabe: "))
            && returned.contains(QStringLiteral("Eine Zeile hat ")),
        qPrintable(returned));

    f.action(QStringLiteral("NoMsgbox_Zwischenablage"))->setChecked(true);
    f.find<QPushButton>(QStringLiteral("cmd_Copy"))->click();
    QCOMPARE(f.dialogs->msgBoxes().size(), size_t(2));
    const QString notice = f.dialogs->msgBoxes().at(1).prompt;
    QVERIFY2(notice.startsWith(QStringLiteral("Code wurde kopiert.\r\nEine Zeile hat ")), qPrintable(notice));

    // A shorter compared value fits again, and the warning goes.
    f.lineEdit(QStringLiteral("Text_Bedinung"))->setText(QStringLiteral("Ja"));
    f.window->SetzeMSGBOX(false);
    QVERIFY(!warned(code));
}

QTEST_MAIN(TestInputWarnings)
#include "tst_inputwarnings.moc"
