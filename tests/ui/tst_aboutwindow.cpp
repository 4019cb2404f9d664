/*
 * Drives the info window and its helpers through Qt Test. It checks the version text the window
 * shows, how the window opens modally over a parent and closes, whether its labels fit, and how
 * its link labels and the maker pages hand addresses to an opener under a wait pointer. It also
 * checks the box shown when the desktop refuses an address, and the help-argument note and how it
 * wraps. Each modal dialog is answered from inside the call that opens it through answerModal.
 * Each test reads from a RecordingOpener the addresses the code asked to open, and one built with
 * false makes that opening fail.
 */
#include "ModalAnswer.h"
#include "RecordingOpener.h"
#include "ui/about/AboutWindow.h"
#include "ui/about/InfoActions.h"
#include "ui/dialogs/VbMessageBox.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/UrlOpener.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// What one opening of the info window looked like, recorded from inside the modal answer while the
// dialog is still up, so the checks can run after both openings are over.
struct Observed {
    QString objectName;
    QString version;
    QRect geometry;
    Qt::WindowFlags flags;
    bool closed = false; // by the key or the button it was answered with
};

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void versionText_data();
    void versionText();
    void openingTwiceShowsTheSameVersion();
    void labelsFitTheirPlaces();
    void linkLabelsOpenTheirAddresses_data();
    void linkLabelsOpenTheirAddresses();
    void linkLabelTurnsRedUnderTheMouse();
    void makerPages_data();
    void makerPages();
    void pointerReturnsWhenTheDesktopFails();
    void linkThatCannotBeOpenedIsNamed();
    void helpArgumentNote();
    void helpArgumentNoteWrapsAtAReadableWidth();
};

// Each expected string starts with a space and puts a literal 0 before the minor and before the
// revision, whatever their width, while the major is printed as it is: minor 12 becomes 012 and
// revision 2345 becomes 02345.
void TestAboutWindow::versionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("expected");
    QTest::addRow("3.2.0 this release") << 3 << 2 << 0 << " Version 3.02.00";
    QTest::addRow("all zero") << 0 << 0 << 0 << " Version 0.00.00";
    QTest::addRow("two-digit minor keeps its 0") << 1 << 12 << 7 << " Version 1.012.07";
    QTest::addRow("large numbers, no padding") << 10 << 100 << 2345 << " Version 10.0100.02345";
}

void TestAboutWindow::versionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, expected);
    QCOMPARE(::versionText(major, minor, revision), expected);
}

// The parent is shown at a fixed geometry so the centring check below has a known frame to compare
// the dialog with.
void TestAboutWindow::openingTwiceShowsTheSameVersion()
{
    QWidget window;
    window.setGeometry(200, 150, 498, 508);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<Observed> seen;
    for (int opening = 0; opening < 2; ++opening) {
        // Records the name, version text, geometry and flags before closing, then stores whether
        // the close worked in the entry just appended, so each Observed describes one opening.
        const auto look = [&seen](QDialog *modal) {
            Observed observed;
            observed.objectName = modal->objectName();
            // The strip is read through its text property, so any widget type with that property
            // works; if no child has this name, version stays empty and the compare below fails.
            if (auto *strip = modal->findChild<QWidget *>(QStringLiteral("roLabel")))
                observed.version = strip->property("text").toString();
            observed.geometry = modal->geometry();
            observed.flags = modal->windowFlags();
            seen.append(observed);
            // Closed once by Escape, once by "Okay".
            if (seen.size() == 1)
                QTest::keyClick(modal, Qt::Key_Escape);
            else if (auto *okay = modal->findChild<QPushButton *>(QStringLiteral("cmdOK")))
                QTest::mouseClick(okay, Qt::LeftButton);
            seen.last().closed = !modal->isVisible();
        };
        answerModal<QDialog>(look, [&window] { showAboutWindow(&window); });
    }

    QCOMPARE(seen.size(), 2);
    const QString expected
        = ::versionText(PARLANTO_VERSION_MAJOR, PARLANTO_VERSION_MINOR, PARLANTO_VERSION_PATCH);
    for (const Observed &observed : seen) {
        QCOMPARE(observed.objectName, QStringLiteral("frmAbout"));
        QCOMPARE(observed.version, expected);
        // Both openings must have the fixed size of 238 by 143 pixels, not only the first.
        QCOMPARE(observed.geometry.size(), QSize(238, 143));
        QVERIFY(observed.flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(observed.closed);
        // The centres are compared by Manhattan length so that rounding of a pixel on each axis
        // passes: an offset of (1, 1) gives 2 and is accepted, while (2, 1) gives 3 and fails.
        const QPoint offset = observed.geometry.center() - window.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, "the info window stands centred on the window that opens it");
    }
    // Unloaded by "Okay": nothing of it stays behind.
    QVERIFY(window.findChildren<QDialog *>().isEmpty());
    // After both openings no modal widget may still be active in the application.
    QVERIFY(!QApplication::activeModalWidget());
}

// Every label must lie inside the window, and a label that shows text rather than a pixmap must
// have room in its contents rect for its text's full width and one line's height.
void TestAboutWindow::labelsFitTheirPlaces()
{
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QList<QLabel *> labels = about.findChildren<QLabel *>();
    // At least seven labels are expected, so a layout that lost labels fails here instead of
    // passing over them.
    QVERIFY(labels.size() >= 7);
    for (const QLabel *label : labels) {
        const QByteArray name = label->objectName().toUtf8();
        QVERIFY2(about.rect().contains(label->geometry()), name);
        if (label->pixmap().isNull()) {
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(), name);
            QVERIFY2(label->fontMetrics().height() <= label->contentsRect().height(), name);
        }
    }
    // Both captions must end more than one pixel left of the link label roLabel1_1, so a caption
    // never touches or overlaps the link.
    for (const char *caption : {"Label1_1", "Label1_3"}) {
        const auto *label = about.findChild<QLabel *>(QLatin1String(caption));
        const auto *link = about.findChild<QLabel *>(QStringLiteral("roLabel1_1"));
        QVERIFY(label && link);
        QVERIFY2(label->geometry().right() < link->x() - 1, caption);
    }
    const auto *okay = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(okay);
    // The button needs its text's width plus 8 pixels of margin.
    QVERIFY(okay->fontMetrics().horizontalAdvance(okay->text()) + 8 <= okay->width());
}

void TestAboutWindow::linkLabelsOpenTheirAddresses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("target");
    QTest::addRow("web address") << "roLabel1_1" << QUrl(QStringLiteral("https://www.vaskel.de/"));
    QTest::addRow("e-mail address") << "roLabel1_2" << QUrl(QStringLiteral("mailto:info@vaskel.de"));
}

// Checks the address, the underline and the pointing-hand cursor, then that a full click asks for
// exactly that address once.
void TestAboutWindow::linkLabelsOpenTheirAddresses()
{
    QFETCH(QString, name);
    QFETCH(QUrl, target);
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *link = about.findChild<LinkLabel *>(name);
    QVERIFY(link);
    QCOMPARE(link->url(), target);
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    RecordingOpener opener;
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opener.urls, QList<QUrl>{target});

    // Pressed on the label but released elsewhere: no click.
    QTest::mousePress(link, Qt::LeftButton);
    // The release at (-5, -5) lies outside the label, so the press does not count as a click and
    // the opener still holds one address.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(opener.urls.size(), 1);
}

void TestAboutWindow::linkLabelTurnsRedUnderTheMouse()
{
    // A grey host palette gives the label a normal colour that is not pure red, so entering and
    // leaving show a real change of colour.
    QWidget host;
    host.setPalette(QPalette(QColor(200, 200, 200)));
    LinkLabel link(&host);
    const QColor normal = link.palette().color(QPalette::WindowText);
    QVERIFY(normal != QColor(255, 0, 0));

    const QPointF inside(2, 2);
    // A synthetic enter event at (2, 2) inside the label stands for the mouse arriving, and no
    // real pointer movement is needed.
    QEnterEvent enter(inside, inside, link.mapToGlobal(inside));
    QApplication::sendEvent(&link, &enter);
    QCOMPARE(link.palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    QCOMPARE(link.palette().color(QPalette::WindowText), normal);
}

// Indexes 0 and 1 each open one page; -1 and 2 lie outside that range and must open nothing.
void TestAboutWindow::makerPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addRow("0 zur Webseite") << 0 << QList<QUrl>{QUrl(QStringLiteral("https://www.vaskel.de/"))};
    QTest::addRow("1 zum Programm") << 1
                                    << QList<QUrl>{QUrl(QStringLiteral("https://www.vaskel.de/parlanto/"))};
    QTest::addRow("no item -1") << -1 << QList<QUrl>{};
    QTest::addRow("no item 2") << 2 << QList<QUrl>{};
}

// Every opening seen by the opener must have happened under the wait cursor, and no override
// cursor may remain afterwards; for the out-of-range rows the shape loop has nothing to check.
void TestAboutWindow::makerPages()
{
    QFETCH(int, index);
    QFETCH(QList<QUrl>, opened);
    RecordingOpener opener;
    QWidget parent;
    openMakerPage(&parent, index);
    QCOMPARE(opener.urls, opened);
    for (Qt::CursorShape shape : opener.shapes)
        QCOMPARE(shape, Qt::WaitCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestAboutWindow::pointerReturnsWhenTheDesktopFails()
{
    // The desktop cannot open the page: a box names the address, selectable for copying, while the
    // pointer is back to normal.
    RecordingOpener refusing(false);
    QWidget parent;
    QString text;
    bool selectable = false;
    bool pointerBack = false;
    answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            text = box->text();
            // The flag is tested with a bitwise and, so other interaction flags may be set as
            // well.
            selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
            // This is read while the box is open, so the pointer must be back before the box
            // appears, not only after it closes.
            pointerBack = !QGuiApplication::overrideCursor();
            box->accept();
        },
        [&parent] { openMakerPage(&parent, 0); });
    QCOMPARE(refusing.urls.size(), 1);
    QCOMPARE(text, QStringLiteral("Die Adresse konnte nicht geöffnet werden:\nhttps://www.vaskel.de/"));
    QVERIFY(selectable);
    QVERIFY(pointerBack);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Clicking the mail link with a refusing opener must ask for that one address and bring up a box
// whose text ends with the address's display form.
void TestAboutWindow::linkThatCannotBeOpenedIsNamed()
{
    RecordingOpener refusing(false);
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *mail = about.findChild<LinkLabel *>(QStringLiteral("roLabel1_2"));
    QVERIFY(mail);
    QString text;
    answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            text = box->text();
            box->accept();
        },
        [mail] { QTest::mouseClick(mail, Qt::LeftButton); });
    QCOMPARE(refusing.urls, QList<QUrl>{mail->url()});
    QVERIFY2(text.endsWith(mail->url().toDisplayString()), qPrintable(text));
}

// The note keeps its line breaks as carriage returns only, has style 0 and the program's title,
// and carries neither a help file nor a help context.
void TestAboutWindow::helpArgumentNote()
{
    const MsgBoxCall note = ::helpArgumentNote();
    QCOMPARE(note.prompt,
        QStringLiteral(
            "Hilfedatei:\rEin Zeichenfolgenausdruck, der die Hilfedatei mit der kontextbezogenen "
            "Hilfe für das Dialogfeld angibt. Wenn Sie Hilfedatei angeben, müssen Sie auch Context "
            "angeben.\r\rContext :\rOptional. Ein numerischer Ausdruck mit der "
            "Hilfekontextkennung, die der Autor der Hilfe für das entsprechende Hilfethema gegeben "
            "hat. Wenn Sie context angeben, müssen Sie auch helpfile angeben."));
    QVERIFY(!note.prompt.contains(QLatin1Char('\n')));
    // Five pieces after splitting on carriage returns: heading, text, an empty piece for the blank
    // line, second heading and second text.
    QCOMPARE(note.prompt.split(QLatin1Char('\r')).size(), 5);
    QCOMPARE(note.style, 0);
    QCOMPARE(note.title, QStringLiteral("Parlanto"));
    QVERIFY(!note.helpFile);
    QVERIFY(!note.helpContext);
}

// Shown in a VbMessageBox, the prompt label must be between 301 and 400 pixels wide.
void TestAboutWindow::helpArgumentNoteWrapsAtAReadableWidth()
{
    VbMessageBox box(::helpArgumentNote());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto *prompt = box.findChild<QLabel *>(QStringLiteral("prompt"));
    QVERIFY(prompt);
    // About 400 pixels, not one line per paragraph: each paragraph of the note takes several lines.
    QVERIFY2(prompt->width() <= 400 && prompt->width() > 300, qPrintable(QString::number(prompt->width())));
    // The note itself contains no newline, so every newline counted here was added by the box;
    // eight or more means the long paragraphs wrap over several lines.
    QVERIFY(prompt->text().count(QLatin1Char('\n')) >= 8);
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
