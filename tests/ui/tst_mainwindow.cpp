// The main window as a whole: its controls and captions, its frame, the state of a first start,
// and what a run of SetzeMSGBOX shows and writes.

#include "ControlState.h"
#include "ModalAnswer.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// Each slot builds its own WindowFixture, or in the last slot a TempHome and a MainWindow, so no
// state passes from one test to the next; tab indices 0 to 4 follow the order checked in
// windowFrame.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void controlNames_data();
    void controlNames();
    void captions_data();
    void captions();
    void windowFrame();
    void growsWithTheWindow();
    void firstStart();
    void msgBoxTest();
    void inputBoxTest();
    void testOnTabWithoutCode_data();
    void testOnTabWithoutCode();
    void errorBoxWhenTheTestCannotRun();
    void codeTextHasCrLfBreaks();
    void tabsWithoutCodeLeaveTheResults();
    void closingRunsShutDownOnce();
    void rememberedRestartKeepsEveryField();
    void realDialogsShowTheTest();
};

// Rows are named after the object names, which keep their umlauts, so each row's failure report
// shows which control went missing.
void TestMainWindow::controlNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const std::pair<const char *, const char *> controls[] = {
        {"Option_MsgBox(0)", "QRadioButton"},
        {"Option_MsgBox(1)", "QRadioButton"},
        {"Option_Button(5)", "QRadioButton"},
        {"Option_Symbol(16)", "QRadioButton"},
        {"Option_Symbol(64)", "QRadioButton"},
        {"Option_Standartfläche(0)", "QRadioButton"},
        {"Option_Standartfläche(768)", "QRadioButton"},
        {"Option_Default(10)", "QRadioButton"},
        {"Option_InputBoxBedingung(5)", "QRadioButton"},
        {"Option_Norm(6)", "QRadioButton"},
        {"Option_Norm(7)", "QRadioButton"},
        {"PictureLogo(0)", "QLabel"},
        {"PictureLogo(48)", "QLabel"},
        {"txt_Ergebnis(0)", "QPlainTextEdit"},
        {"txt_Ergebnis(1)", "QPlainTextEdit"},
        {"Frame(0)", "QGroupBox"},
        {"Frame(1)", "QGroupBox"},
        {"Frame4(0)", "QGroupBox"},
        {"Frame4(1)", "QGroupBox"},
        {"Frame1", "QGroupBox"},
        {"Label3(1)", "QLabel"},
        {"Label8(1)", "QLabel"},
        {"LabelHilfe(0)", "QLabel"},
        {"Label(0)", "QLabel"},
        {"Picture_SymbolSOLL", "QLabel"},
        {"Text_Titel", "QComboBox"},
        {"Combo_Enter", "QComboBox"},
        {"Text_MSGBOX", "QPlainTextEdit"},
        {"SSTab", "QTabWidget"},
        {"cmd_Löschen", "QPushButton"},
        {"cmd_HelpFile", "QPushButton"},
        {"Logo", "QLabel"},
        {"Menü", "QMenu"},
        {"MenüMSGBOX", "QMenu"},
        {"Internet", "QMenu"},
        {"Menü_Setup", "QAction"},
        {"Menü_Reset", "QAction"},
        {"NoMsgbox_Zwischenablage", "QAction"},
        {"strich", "QAction"},
        {"Copyright", "QAction"},
        {"MsgBox_Codelaenge(0)", "QAction"},
        {"MsgBox_Codelaenge(1)", "QAction"},
        {"InternetTo(0)", "QAction"},
        {"InternetTo(1)", "QAction"},
    };
    // Names go through fromUtf8 because several carry "ä" or "ü"; class names are plain ASCII, so
    // Latin-1 is enough for them.
    for (const auto &[name, className] : controls)
        QTest::addRow("%s", name) << QString::fromUtf8(name) << QString::fromLatin1(className);
}

// Passes only when exactly one object in the whole tree carries the name, and it is or inherits
// the given class; the failure message reports the class actually found.
void TestMainWindow::controlNames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    WindowFixture f;
    // findChildren searches recursively, so menus and actions count too, and a name used twice
    // anywhere fails the size check.
    const QList<QObject *> found = f.window->findChildren<QObject *>(name);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first()->inherits(className.toLatin1()), found.first()->metaObject()->className());
}

namespace {

// Returns the visible text of a button, label, group box, action or menu; any other type yields a
// placeholder that never matches an expected caption, so such a row fails with readable output.
QString captionOf(const QObject *object)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(object))
        return frame->title();
    if (const auto *action = qobject_cast<const QAction *>(object))
        return action->text();
    if (const auto *menu = qobject_cast<const QMenu *>(object))
        return menu->title();
    return QStringLiteral("<no caption>");
}

} // namespace

// Expected texts are kept letter for letter, double spaces included ("hoch,  die", "gleich
// (>=)"); cmd_Ende is expected to have no caption at all.
void TestMainWindow::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const std::pair<const char *, const char *> captions[] = {
        {"Label1", "Text (max 1024 Zeichen) Info: \"\" = Ausgabe von Anführungszeichen"},
        {"Label3(1)", "Zeilenumbruch ersetzen"},
        {"Check_Title", "keine Überschrift"},
        {"Option_Button(2)", "Abbrechen / Wiederholen / Ignorieren"},
        {"Frame3", "Standardschaltfläche (aktivierte Schaltfläche)"},
        {"Option_Default(10)", "Monat (kurz)"},
        {"Label8(1)",
            "Gehen Sie mit den Werten nicht zu hoch,  die InputBox könnte sich außerhalb des "
            "Bildschirms befinden! (567 Twips pro logischem Zentimeter, 1440 Twips pro logischem Zoll)"},
        {"Check_IfThen", "in If.... Then verwenden"},
        {"Label4(1)", "as VbMsgBoxResult bzw. String"},
        {"Check_Komplett",
            "kompl. Auswertung des Ergebnisses für MsgBox (wenn aktiv, sind alle unten stehenden "
            "Einstellungen unwirksam)"},
        {"Frame(1)", "Ergebnis - Vergleich (für MsgBox und InputBox)"},
        {"Option_InputBoxBedingung(4)", "größer oder gleich  (>=)"},
        {"Option_Norm(6)", "Ergebnis = Benutzerdefinierte Vorgabe"},
        {"Option_Norm(7)", "Ergebnis = OK"},
        {"Frame5", "If ..... = Ergebnis Then"},
        {"Label6", "Wechseln Sie zu \"MsgBox\" oder \"InputBox\" um die Einstellungen zu übernehmen"},
        {"Label(0)",
            "Das Einfügen des Codes, erfolgt mit dem speichern in die Zwischenablage. Die Liste können "
            "Sie auch als Notizzettel verwenden oder zwischen den Code einfach einen Kommentar schreiben."},
        {"Check_Memory", "Speichern und beim nächsten Start anzeigen"},
        {"cmd_Test", "&Test"},
        {"cmd_Copy", "in die &Zwischenablage kopieren"},
        {"cmd_Ende", ""},
        {"cmd_Löschen", "Liste löschen"},
        {"Menü", "Extras"},
        {"MenüMSGBOX", "Code"},
        {"NoMsgbox_Zwischenablage", "keine Meldung bei Zwischenablage"},
        {"Menü_Reset", "Rücksetzen"},
        {"MsgBox_Codelaenge(1)", "Code als Zahlencode"},
        {"InternetTo(1)", "zum Programm"},
    };
    for (const auto &[name, caption] : captions)
        QTest::addRow("%s", name) << QString::fromUtf8(name) << QString::fromUtf8(caption);
}

void TestMainWindow::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    WindowFixture f;
    const QObject *control = f.window->findChild<QObject *>(name);
    // findChild returns null when no object has the name, and the comparison below would then
    // dereference it, so this check must come first.
    QVERIFY(control);
    // The texts stay as they are; access keys only add their marks.
    QCOMPARE(captionOf(control).remove(QLatin1Char('&')), QString(caption).remove(QLatin1Char('&')));
}

// The window is shown and exposed first, because its size, its centring and its screen are only
// settled once a platform window exists.
void TestMainWindow::windowFrame()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Parlanto"));
    // The base size where the screen has room for it; the window may be maximised and resized.
    QCOMPARE(f.window->centralWidget()->size(), QSize(498, 508));
    // Any maximum height above 1000 lets the window grow past its base height of 508.
    QVERIFY(f.window->maximumSize().height() > 1000);
    // The frame offers close and maximise but no minimise button.
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);

    // Later tests rely on this order: 0 and 1 produce code, while 2, 3 and 4 do not.
    const QStringList tabs{"MsgBox", "InputBox", "If... Then", "Definition", "meine Codes"};
    QCOMPARE(f.tabs()->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(f.tabs()->tabText(i), tabs.at(i));

    const QRect screen = f.window->screen()->availableGeometry();
    // The window's centre may be one pixel off the screen's centre, which allows for rounding when
    // a width is halved.
    QVERIFY(qAbs(f.window->geometry().center().x() - screen.center().x()) <= 1);
    // The reference text is there once its tab is shown.
    f.tabs()->setCurrentIndex(int(tabs.indexOf(QStringLiteral("Definition"))));
    // The text is filled in without marking the document as modified.
    QVERIFY(f.textBox("Text1")->toPlainText().startsWith(QStringLiteral("MsgBox-Funktion")));
    QVERIFY(!f.textBox("Text1")->document()->isModified());
}

// Records the geometry of the growing widgets and of cmd_Ende at base size, grows the window,
// checks the new geometry, then shrinks it back and expects exact equality.
void TestMainWindow::growsWithTheWindow()
{
    // Given 300 more pixels each way, the code boxes, the notes list and the reference text take
    // them; the bottom row stays at the bottom with the close button at the right end; back at the
    // base size everything stands where it stood.
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QStringList growing{"txt_Ergebnis(0)", "txt_Ergebnis(1)", "Liste_Lager", "Text1"};
    QHash<QString, QRect> base;
    for (const QString &name : growing)
        base[name] = f.find<QWidget>(name)->geometry();
    const QRect ende = f.find<QWidget>("cmd_Ende")->geometry();
    const QSize baseSize = f.window->size();

    f.window->resize(baseSize + QSize(300, 300));
    // The whole window grows by 300 each way, and so does the central widget, from 498 x 508 to
    // 798 x 808. QTRY_COMPARE polls because the layout is applied through queued events after the
    // resize.
    QTRY_COMPARE(f.window->centralWidget()->size(), QSize(798, 808));
    for (const QString &name : growing) {
        const QRect now = f.find<QWidget>(name)->geometry();
        QVERIFY2(now.height() == base[name].height() + 300 && now.width() == base[name].width() + 300,
            qPrintable(name));
    }
    const auto *endButton = f.find<QWidget>("cmd_Ende");
    const QPoint corner
        = endButton->mapTo(f.window->centralWidget(), QPoint(endButton->width(), endButton->height()));
    // cmd_Ende's base geometry is taken as lying in a 34-pixel row at the bottom of the central
    // widget; right() and bottom() are inclusive, hence the +1. For example, with ende.bottom() ==
    // 29 the gap below is 34 - 30 = 4, so the expected corner y is 508 - 4 + 300 = 804.
    QCOMPARE(corner, QPoint(ende.right() + 1 + 300, 508 - (34 - ende.bottom() - 1) + 300));

    f.window->resize(baseSize);
    QTRY_COMPARE(f.window->centralWidget()->size(), QSize(498, 508));
    for (const QString &name : growing)
        QCOMPARE(f.find<QWidget>(name)->geometry(), base[name]);
}

void TestMainWindow::firstStart()
{
    WindowFixture f;
    const QString code = QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt\"");
    // On a first start both result boxes show the same default MsgBox line.
    QCOMPARE(f.result(0), code);
    QCOMPARE(f.result(1), code);
    QCOMPARE(f.tabs()->currentIndex(), 0);
    QVERIFY(f.action("MsgBox_Codelaenge(0)")->isChecked());
    QVERIFY(!f.action("MsgBox_Codelaenge(1)")->isChecked());
    QVERIFY(f.option("Option_MsgBox(0)")->isChecked());
    QVERIFY(f.option("Option_Button(0)")->isChecked());
    QVERIFY(f.option("Option_Symbol(0)")->isChecked());
    QVERIFY(f.option("Option_Standartfläche(0)")->isChecked());
    QVERIFY(f.option("Option_Norm(3)")->isChecked());
    QVERIFY(f.option("Option_Default(2)")->isChecked());
    QVERIFY(f.checkBox("Check_Memory")->isChecked());
    QVERIFY(f.checkBox("Check_VBCodeListe")->isChecked());
    // Position 0 of the Enter choice matches the combo box text "mit vbCr".
    QCOMPARE(f.window->enterPosition(), 0);
    QCOMPARE(f.find<QComboBox>("Combo_Enter")->currentText(), QStringLiteral("mit vbCr"));
    QCOMPARE(f.titleBox()->currentText(), QStringLiteral("Hallo Welt"));
    QVERIFY(!f.lineEdit("Text_Bedinung")->isEnabled());
    QVERIFY(!f.lineEdit("txt_Dim")->isEnabled());
    QVERIFY(f.lineEdit("txt_Helpfile")->isHidden());
    // Building the window shows no dialog at all.
    QVERIFY(f.dialogs->calls.empty());
    QVERIFY(!f.find<QLabel>("Picture_SymbolSOLL")->pixmap().isNull());
}

void TestMainWindow::msgBoxTest()
{
    WindowFixture f;
    f.window->setText(TextField::Text_Titel, QStringLiteral("Frage"));
    // The prompt keeps its CR LF break; the call recorded below shows it passed through unchanged.
    f.window->setText(TextField::Text_MSGBOX, QStringLiteral("Zeile 1\r\nZeile 2"));
    f.option("Option_Button(4)")->click();
    f.option("Option_Symbol(32)")->click();
    // The code is read before the test button is pressed, so it can be compared with what was
    // shown and with what was written afterwards.
    const QString before = f.result(0);

    f.find<QPushButton>("cmd_Test")->click();

    QCOMPARE(f.dialogs->calls.size(), size_t(1));
    const MsgBoxCall call = f.dialogs->msgBoxes().at(0);
    QCOMPARE(call.prompt, QStringLiteral("Zeile 1\r\nZeile 2"));
    QCOMPARE(call.title, QStringLiteral("Frage"));
    // 36 is the sum of the numbers in the two chosen option names, 4 from Option_Button(4) and 32
    // from Option_Symbol(32).
    QCOMPARE(call.style, 36);
    QVERIFY(!call.helpFile);
    // The code is written when the dialog has been closed, and the dialog did not change it.
    QCOMPARE(f.dialogs->resultsWhenShown.at(0), before);
    QCOMPARE(f.window->codeText(), before);
}

void TestMainWindow::inputBoxTest()
{
    WindowFixture f;
    // Tab 1 is InputBox, so the test button produces an InputBox call.
    f.tabs()->setCurrentIndex(1);
    f.window->setText(TextField::Text_Vorgabe, QStringLiteral("42"));
    QTest::keyClicks(f.lineEdit("txt_XPos"), QStringLiteral("1500"));
    f.find<QPushButton>("cmd_Test")->click();

    QCOMPARE(f.dialogs->calls.size(), size_t(1));
    const InputBoxCall call = f.dialogs->inputBoxes().at(0);
    QCOMPARE(call.prompt, QStringLiteral("Hallo Welt"));
    QCOMPARE(call.title, QStringLiteral("Hallo Welt"));
    QCOMPARE(call.defaultText, QStringLiteral("42"));
    // Only the x position was typed, so y stays empty rather than becoming 0.
    QCOMPARE(call.xTwips, std::optional<qint32>(1500));
    QVERIFY(!call.yTwips);
    QVERIFY(f.result(0).startsWith(QStringLiteral("InputBox ")));
    QCOMPARE(f.result(1), f.result(0));
}

void TestMainWindow::testOnTabWithoutCode_data()
{
    QTest::addColumn<int>("tab");
    QTest::addRow("If... Then") << 2;
    QTest::addRow("Definition") << 3;
    QTest::addRow("meine Codes") << 4;
}

void TestMainWindow::testOnTabWithoutCode()
{
    QFETCH(int, tab);
    WindowFixture f;
    f.tabs()->setCurrentIndex(tab);
    // markResults and resultsRewritten together show that pressing the test button on these tabs
    // writes no new code, only the hint box with style 0.
    f.markResults();
    f.find<QPushButton>("cmd_Test")->click();
    QCOMPARE(f.dialogs->calls.size(), size_t(1));
    const MsgBoxCall call = f.dialogs->msgBoxes().at(0);
    QCOMPARE(call.prompt, QStringLiteral("Gehen Sie zuerst in den Bereich MsgBox oder InputBox."));
    QCOMPARE(call.style, 0);
    QVERIFY(!f.resultsRewritten());
}

void TestMainWindow::errorBoxWhenTheTestCannotRun()
{
    WindowFixture f;
    // txt_Helpfile is hidden on a first start; Check_Help is clicked before anything is typed into
    // it.
    f.checkBox("Check_Help")->click();
    QTest::keyClicks(f.lineEdit("txt_Helpfile"), QStringLiteral("a.hlp"));
    // 99999999999 is larger than a qint32 can hold, which the test's numbers rely on to stop the
    // dialog from running.
    QTest::keyClicks(f.lineEdit("txt_Context"), QStringLiteral("99999999999"));
    f.markResults();

    f.find<QPushButton>("cmd_Test")->click();

    // No test dialog: the only box is the error report, shown after the code was written.
    QCOMPARE(f.dialogs->calls.size(), size_t(1));
    const MsgBoxCall error = f.dialogs->msgBoxes().at(0);
    QCOMPARE(error.title, QStringLiteral("Error ID:6"));
    // 16 is the number in Option_Symbol(16); the error box uses it instead of the style the
    // settings would give.
    QCOMPARE(error.style, 16);
    QVERIFY(error.prompt.startsWith(QStringLiteral("Ein Fehler ist aufgetreten.\r")));
    // The written code keeps the context number exactly as it was typed, even though the dialog
    // could not take it.
    const QString code = QStringLiteral(
        "MsgBox \"Hallo Welt\", vbOKOnly + vbMsgBoxHelpButton, \"Hallo Welt\", \"a.hlp\", 99999999999");
    QCOMPARE(f.dialogs->resultsWhenShown.at(0), code);
    QCOMPARE(f.result(1), code);
}

void TestMainWindow::codeTextHasCrLfBreaks()
{
    WindowFixture f;
    f.checkBox("Check_IfThen")->click();
    f.checkBox("Check_Komplett")->click();
    f.option("Option_Button(4)")->click(); // regenerates with the evaluation block

    const QString code = f.window->codeText();
    // The If block and the full evaluation give several lines, so at least three CR LF breaks are
    // expected.
    QVERIFY2(code.count(QStringLiteral("\r\n")) >= 3, qPrintable(code));
    // Every line feed in the code text is part of a CR LF pair, never bare.
    QCOMPARE(code.count(QLatin1Char('\n')), code.count(QStringLiteral("\r\n")));
    // The result box shows bare line feeds, while codeText carries CR LF.
    QVERIFY(!f.result(0).contains(QLatin1Char('\r')));
    QCOMPARE(f.result(1), f.result(0));
}

void TestMainWindow::tabsWithoutCodeLeaveTheResults()
{
    WindowFixture f;
    const QString msgBoxCode = f.result(0);
    // Switching to tabs 2, 3 and 4 leaves the MsgBox code on show untouched.
    for (int tab : {2, 3, 4}) {
        f.tabs()->setCurrentIndex(tab);
        QCOMPARE(f.result(0), msgBoxCode);
    }
    // Inputs on the tab "If... Then" show when the tab MsgBox is chosen again.
    f.tabs()->setCurrentIndex(2);
    f.checkBox("Check_IfThen")->click();
    f.option("Option_Norm(0)")->click();
    // Settings made on tab 2 do not rewrite the results while that tab is shown; they appear once
    // tab 0 is chosen again.
    QCOMPARE(f.result(0), msgBoxCode);
    f.tabs()->setCurrentIndex(0);
    QVERIFY2(f.result(0).startsWith(QStringLiteral("If Msgbox(")), qPrintable(f.result(0)));
    QVERIFY(f.result(0).endsWith(QStringLiteral("vbYes Then")));

    // An emptied name becomes "X" with the next run, also on a tab without code.
    f.tabs()->setCurrentIndex(3);
    // The name is emptied on tab 3, a tab without code, and regenerate is called directly because
    // no tab switch triggers it.
    f.window->setText(TextField::txt_Dim, QString());
    f.window->regenerate();
    QCOMPARE(f.lineEdit("txt_Dim")->text(), QStringLiteral("X"));
}

void TestMainWindow::closingRunsShutDownOnce()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Not remembered: shut-down wipes the section, so a key written after the first close would
    // be gone if shut-down ran again.
    f.find<QPushButton>("cmd_Ende")->click();
    // cmd_Ende hides the window, which is the first close.
    QVERIFY(!f.window->isVisible());
    // The write must succeed, or the check after the second close would prove nothing.
    QVERIFY(f.store.write(SettingKey::Button, QStringLiteral("4")));
    f.window->close();
    // The key is still there, so the second close did not run shut-down again.
    QCOMPARE(f.store.read(SettingKey::Button), QStringLiteral("4"));
}

void TestMainWindow::rememberedRestartKeepsEveryField()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Snapshot of every field on a first start, compared entry by entry below; controlState must
    // list the fields in the same order each time.
    const QStringList firstStart = controlState(*f.window);
    // Keys for ASCII, an input method for the rest, as a German keyboard layout would have it.
    const auto typeInto = [](QWidget *box, const QString &text) {
        box->setFocus();
        for (const QChar c : text) {
            // Characters below 0x80 are typed as key clicks; everything else is committed through
            // an input method event, as keys cannot produce it.
            if (c.unicode() < 0x80) {
                QTest::keyClicks(box, QString(c));
            } else {
                QInputMethodEvent composed;
                composed.setCommitString(QString(c));
                QApplication::sendEvent(box, &composed);
            }
        }
    };

    // Every field away from its first-start value, by clicks and keystrokes, with the settings
    // remembered. Check_Memory stays set, so that the notes are kept too.
    f.action("Menü_Setup")->trigger();
    f.action("NoMsgbox_Zwischenablage")->trigger();
    f.option("Option_MsgBox(1)")->click();
    f.titleBox()->lineEdit()->selectAll();
    // The typed values mix spaces at both ends, quotes, commas, semicolons, "=", "#", backslashes,
    // non-ASCII letters and text starting with "@Variant(", and all of them must come back
    // unchanged after the restart.
    typeInto(f.titleBox(), QStringLiteral("  Frage, \"dringend\"  "));
    f.checkBox("Check_Title")->click();
    QPlainTextEdit *prompt = f.textBox("Text_MSGBOX");
    prompt->selectAll();
    typeInto(prompt, QStringLiteral(" Zeile 1 "));
    QTest::keyClick(prompt, Qt::Key_Return);
    QTest::keyClick(prompt, Qt::Key_Return);
    typeInto(prompt, QStringLiteral("Zeile; 3 = ü # "));
    f.find<QComboBox>("Combo_Enter")->setCurrentIndex(2);
    f.option("Option_Button(3)")->click();
    f.option("Option_Symbol(64)")->click();
    f.option("Option_Standartfläche(768)")->click();
    f.checkBox("Check_vbMsgBoxRight")->click();
    f.checkBox("Check_RightToLeft")->click();
    f.checkBox("Check_Help")->click();
    typeInto(f.lineEdit("txt_Helpfile"), QStringLiteral("C:\\Hilfe\\a b.chm"));
    typeInto(f.lineEdit("txt_Context"), QStringLiteral("-7"));
    f.tabs()->setCurrentIndex(1);
    typeInto(f.lineEdit("Text_Vorgabe"), QStringLiteral("@Variant(x)"));
    f.option("Option_Default(9)")->click();
    typeInto(f.lineEdit("txt_XPos"), QStringLiteral("1440"));
    // A lone "-" is left in the y position.
    typeInto(f.lineEdit("txt_YPos"), QStringLiteral("-"));
    f.checkBox("Check_InputVariable")->click();
    f.tabs()->setCurrentIndex(2);
    f.checkBox("Check_IfThen")->click();
    f.option("Option_InputBoxBedingung(5)")->click();
    f.option("Option_Norm(6)")->click();
    typeInto(f.lineEdit("Text_Bedinung"), QStringLiteral("Ja"));
    f.checkBox("Check_Komplett")->click();
    f.checkBox("Check_SelectCase")->click();
    f.lineEdit("txt_Dim")->selectAll();
    typeInto(f.lineEdit("txt_Dim"), QStringLiteral("Wahl X"));
    f.tabs()->setCurrentIndex(4);
    f.checkBox("Check_VBCodeListe")->click();
    typeInto(f.textBox("Liste_Lager"), QStringLiteral("Notiz"));
    QTest::keyClick(f.textBox("Liste_Lager"), Qt::Key_Return);
    typeInto(f.textBox("Liste_Lager"), QStringLiteral("Ärger ✓"));
    f.tabs()->setCurrentIndex(0);

    const QStringList before = controlState(*f.window);
    // Every field must differ from its first-start value, except Check_Memory, which stays set.
    for (int i = 0; i < before.size(); ++i) {
        if (!before.at(i).startsWith(QLatin1String("Check_Memory=")))
            QVERIFY2(before.at(i) != firstStart.at(i), qPrintable(before.at(i)));
    }
    const QString notes = f.window->notes();
    const QString code = f.window->codeText();
    // Lines typed with Return come back joined by CR LF.
    QCOMPARE(notes, QStringLiteral("Notiz\r\nÄrger ✓"));

    // The window is rebuilt from the remembered settings; every field, the notes and the code must
    // match what was there before.
    f.restart();
    QCOMPARE(controlState(*f.window), before);
    QCOMPARE(f.window->notes(), notes);
    QCOMPARE(f.window->codeText(), code);
}

// Uses real dialogs rather than the fixture's recorder, in a temporary home, to check that the
// test button opens a modal dialog.
void TestMainWindow::realDialogsShowTheTest()
{
    TempHome home;
    MainWindow window(makeVbDialogs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString shownTitle;
    bool shown = false;
    // Records that a dialog appeared and its title, then closes it so that the click below can
    // return.
    const auto answer = [&](QDialog *dialog) {
        shown = true;
        shownTitle = dialog->windowTitle();
        dialog->close();
    };
    answerModal<QDialog>(
        answer, [&window] { window.findChild<QPushButton *>(QStringLiteral("cmd_Test"))->click(); });
    QVERIFY2(shown, "the test button showed no dialog");
    // The dialog's title is the first-start title "Hallo Welt".
    QCOMPARE(shownTitle, QStringLiteral("Hallo Welt"));
    // After the dialog is closed, the code is still the first-start MsgBox line.
    QCOMPARE(window.codeText(), QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt\""));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
