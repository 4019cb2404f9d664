// The notes list in the window: "Liste löschen" and the entry a copy appends are edits of the list
// that Ctrl+Z takes back one at a time, and after a copy the list shows the entry just added.

#include "WindowFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>

class TestNotesList : public QObject {
    Q_OBJECT
private slots:
    void clearingCanBeUndone();
    void copiedEntryCanBeUndone();
    void copyShowsTheNewEntry_data();
    void copyShowsTheNewEntry();
};

namespace {

QPlainTextEdit *notesBox(const WindowFixture &f)
{
    return f.textBox(QStringLiteral("Liste_Lager"));
}

void showNotesTab(WindowFixture &f)
{
    f.tabs()->setCurrentIndex(4);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
}

void undo(QPlainTextEdit *box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

void copy(WindowFixture &f)
{
    f.checkBox(QStringLiteral("Check_VBCodeListe"))->setChecked(true);
    f.find<QPushButton>(QStringLiteral("cmd_Copy"))->click();
}

} // namespace

void TestNotesList::clearingCanBeUndone()
{
    WindowFixture f;
    showNotesTab(f);
    f.window->setNotes(QStringLiteral("eins\r\nzwei"));
    QTest::keyClicks(notesBox(f), QStringLiteral("x")); // typed before the clearing
    const QString typed = f.window->notes();
    f.find<QPushButton>(QStringLiteral("cmd_Löschen"))->click();
    QCOMPARE(f.window->notes(), QString());
    undo(notesBox(f));
    QCOMPARE(f.window->notes(), typed);
    undo(notesBox(f));
    QCOMPARE(f.window->notes(), QStringLiteral("eins\r\nzwei"));
}

void TestNotesList::copiedEntryCanBeUndone()
{
    WindowFixture f;
    showNotesTab(f);
    f.window->setNotes(QStringLiteral("alt"));
    QPlainTextEdit *box = notesBox(f);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" getippt"));
    copy(f);
    QVERIFY(f.window->notes().startsWith(QStringLiteral("alt getippt\r\n\r\n--- Erzeugt am ")));
    QVERIFY(f.window->notes().endsWith(f.window->codeText()));
    undo(box);
    QCOMPARE(f.window->notes(), QStringLiteral("alt getippt"));
    undo(box);
    QCOMPARE(f.window->notes(), QStringLiteral("alt"));
}

void TestNotesList::copyShowsTheNewEntry_data()
{
    QTest::addColumn<int>("lines"); // in the list before the copy
    QTest::addColumn<bool>("notesTabShown"); // else the copy comes from the MsgBox tab
    QTest::addRow("long list, notes tab") << 200 << true;
    QTest::addRow("long list, from the MsgBox tab") << 200 << false;
    QTest::addRow("empty list") << 0 << true;
}

void TestNotesList::copyShowsTheNewEntry()
{
    QFETCH(int, lines);
    QFETCH(bool, notesTabShown);
    WindowFixture f;
    QStringList list;
    for (int i = 1; i <= lines; ++i)
        list << QStringLiteral("Zeile %1").arg(i);
    f.window->setNotes(list.join(QStringLiteral("\r\n")));
    showNotesTab(f);
    if (!notesTabShown)
        f.tabs()->setCurrentIndex(0);
    copy(f);
    f.tabs()->setCurrentIndex(4);
    QApplication::processEvents();

    QPlainTextEdit *box = notesBox(f);
    const QTextBlock header = box->document()->findBlockByNumber(lines == 0 ? 0 : lines + 1);
    QVERIFY2(header.text().startsWith(QStringLiteral("--- Erzeugt am ")), qPrintable(header.text()));
    const QRect shown = box->viewport()->rect();
    QTextCursor atHeader(header);
    QVERIFY2(shown.contains(box->cursorRect(atHeader)),
        qPrintable(QStringLiteral("scrolled to %1").arg(box->verticalScrollBar()->value())));
    // The caret stands at the end of the entry, where the next note would be written.
    QCOMPARE(box->textCursor().position(), box->document()->characterCount() - 1);
}

QTEST_MAIN(TestNotesList)
#include "tst_noteslist.moc"
