// A code box that takes a new text by replacing only what changed ends up exactly as if the whole
// text had been set: the same characters, also where the change begins or ends inside a
// character of two UTF-16 units, the caret at the start and the first line and column in view.

#include "ui/widgets/ChangedText.h"
#include "ui/widgets/TextBoxBreaks.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

// A Qt Test class: every private slot runs as its own test. A slot with a _data partner runs once
// for each row that the partner adds, and it reads the row's columns with QFETCH.
class TestChangedText : public QObject {
    Q_OBJECT
private slots:
    void endsAsTheNewText_data();
    void endsAsTheNewText();
    void looksAsAfterSettingIt_data();
    void looksAsAfterSettingIt();
    void sameTextKeepsTheSelection();
};

// Each row pairs a starting text with a new text. The rows cover an empty start or end, one
// character typed or taken back, whole lines added, removed or joined, and changes that touch a
// character made of two UTF-16 units.
void TestChangedText::endsAsTheNewText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
    const QString beam = QString::fromUtf8("\xF0\x9F\x98\x81"); // U+1F601, same first unit
    const QString cat = QString::fromUtf8("\xF0\x9F\x90\x80"); // U+1F400, another first unit
    QTest::addRow("from empty") << QString() << QStringLiteral("MsgBox \"a\"");
    QTest::addRow("to empty") << QStringLiteral("MsgBox \"a\"") << QString();
    QTest::addRow("one character typed")
        << QStringLiteral("MsgBox \"ab\"") << QStringLiteral("MsgBox \"abc\"");
    QTest::addRow("one character taken back")
        << QStringLiteral("MsgBox \"abc\"") << QStringLiteral("MsgBox \"ab\"");
    // Here the common start and the common end of the two texts each cover all four letters of the
    // old text, so they overlap. The changed span must be found without counting a letter twice.
    QTest::addRow("doubled letters") << QStringLiteral("aaaa") << QStringLiteral("aaaaa");
    QTest::addRow("a line added") << QStringLiteral("Dim x\nx = 1\nEnd")
                                  << QStringLiteral("Dim x\nx = 1\nx = 2\nEnd");
    QTest::addRow("a line removed") << QStringLiteral("a\nb\nc") << QStringLiteral("a\nc");
    QTest::addRow("lines joined") << QStringLiteral("a _\nb") << QStringLiteral("a b");
    // In these two rows the pair differs either in its second unit only or already in its first.
    // The replaced span then begins or ends between the two units of one character, and the box
    // must still end with exactly the new units.
    QTest::addRow("second unit differs") << "x" + grin + "y"
                                         << "x" + beam + "y";
    QTest::addRow("first unit differs") << "x" + grin + "y"
                                        << "x" + cat + "y";
    // A pair inserted between two pairs, and a pair removed from between two, where the
    // neighbouring units look alike on both sides of the change.
    QTest::addRow("pair after pair") << grin + grin << grin + beam + grin;
    QTest::addRow("pair removed between pairs") << grin + beam + grin << grin + grin;
}

void TestChangedText::endsAsTheNewText()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QPlainTextEdit box;
    // The box is read-only, which is the state in which ChangedText::show has to work here.
    box.setReadOnly(true);
    box.setPlainText(before);
    ChangedText::show(&box, after);
    // TextBoxBreaks::shownText reads the box's text back, so the comparison is against what the
    // box holds after the change.
    QCOMPARE(TextBoxBreaks::shownText(&box), after);
    // A text with n line feeds must give n + 1 blocks. For example, "a\nc" gives 2, and the empty
    // text still gives 1.
    QCOMPARE(box.document()->blockCount(), int(after.count(QLatin1Char('\n'))) + 1);
    // Replacing the changed part must leave no undo step, so the user cannot take the box back to
    // the old text.
    QVERIFY(!box.document()->isUndoAvailable());
}

void TestChangedText::looksAsAfterSettingIt_data()
{
    QTest::addColumn<bool>("caretAtEnd");
    QTest::addRow("caret at the end, a line selected") << true;
    QTest::addRow("caret at the start, scrolled by the bars") << false;
}

void TestChangedText::looksAsAfterSettingIt()
{
    QFETCH(bool, caretAtEnd);
    QString longCode;
    // Sixty lines, each twenty repeats of "Zeile N ", are far wider and taller than the 200 by 100
    // box. Both scroll bars therefore get a range to move in.
    for (int i = 0; i < 60; ++i)
        longCode += QStringLiteral("Zeile %1 ").arg(i).repeated(20) + QLatin1Char('\n');
    QPlainTextEdit box;
    box.setReadOnly(true);
    // Without NoWrap the long lines would wrap and the horizontal bar would have nothing to
    // scroll.
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.resize(200, 100);
    box.show();
    // The scroll ranges are only set once the box is laid out on screen, so the test waits for the
    // window before it fills and scrolls it.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setPlainText(longCode);
    if (caretAtEnd) {
        box.moveCursor(QTextCursor::End);
        box.moveCursor(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
    }
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->maximum());
    // If either bar had stayed at 0, the resets checked after the change would prove nothing.
    QVERIFY(box.verticalScrollBar()->value() > 0);
    QVERIFY(box.horizontalScrollBar()->value() > 0);

    // Only the last line changes, from "Zeile 59" to "Zeile 99", far from the start. Even so, the
    // caret, the selection and both bars must end as setPlainText would leave them.
    ChangedText::show(
        &box, QString(longCode).replace(QStringLiteral("Zeile 59"), QStringLiteral("Zeile 99")));
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.textCursor().hasSelection());
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    QCOMPARE(box.horizontalScrollBar()->value(), 0);
}

void TestChangedText::sameTextKeepsTheSelection()
{
    QPlainTextEdit box;
    box.setReadOnly(true);
    box.setPlainText(QStringLiteral("MsgBox \"a\"\nEnd"));
    box.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    ChangedText::show(&box, QStringLiteral("MsgBox \"a\"\nEnd"));
    // The text is the same, so nothing is replaced and the selection over the whole text stays: 10
    // characters, the line break counted as one, and 3 more, 14 in all.
    QCOMPARE(box.textCursor().selectedText().size(), 14);
}

QTEST_MAIN(TestChangedText)
#include "tst_changedtext.moc"
