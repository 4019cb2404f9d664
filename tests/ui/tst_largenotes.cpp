// Large notes files through the real list box: a file up to the largest size read stays editable,
// one byte more makes the list read-only, and edits around the places where the box cuts a long
// line come back byte for byte as the user made them, the rest of the file untouched.

#include "TestFiles.h"
#include "WindowFixture.h"
#include "store/NotesFile.h"
#include "ui/widgets/NotesEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

namespace {

void remember()
{
    SettingsStore store;
    QVERIFY(store.writeBool(SettingKey::Option, true));
}

std::unique_ptr<MainWindow> openWindow()
{
    auto window = std::make_unique<MainWindow>(std::make_unique<RecordingDialogs>());
    window->show();
    return window;
}

NotesEdit *notesBox(MainWindow &window)
{
    return window.findChild<NotesEdit *>(QStringLiteral("Liste_Lager"));
}

// The notes tab in front and the list in focus, as the user types into it.
NotesEdit *showNotes(MainWindow &window)
{
    window.findChild<QTabWidget *>(QStringLiteral("SSTab"))->setCurrentIndex(4);
    NotesEdit *box = notesBox(window);
    box->setFocus();
    return box;
}

QByteArray linesOf(qint64 size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int number = 0; bytes.size() < size; ++number)
        bytes += "MsgBox \"Zeile " + QByteArray::number(number) + "\", vbYesNo ' " + QByteArray(50, 'x')
            + "\r\n";
    bytes.truncate(size);
    return bytes.replace(size - 8, 8, "yyyyyyyy"); // a last line of some length
}

QByteArray oneLine(qint64 size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int number = 0; bytes.size() < size; ++number)
        bytes += QByteArray::number(number) + ' ';
    bytes.truncate(size);
    return bytes;
}

// The position in the box of a character of a block.
int positionOf(NotesEdit *box, int block, int offset)
{
    return box->document()->findBlockByNumber(block).position() + offset;
}

void placeCursor(NotesEdit *box, int position)
{
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(position);
    box->setTextCursor(cursor);
}

// The bytes of the file (whose line breaks are CR LF) that the part of the text already in the box
// stands for: the breaks between lines count two bytes, the cuts of a long line none.
qsizetype bytesInBox(NotesEdit *box)
{
    qsizetype bytes = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block.previous().isValid() && !block.blockFormat().boolProperty(QTextFormat::UserProperty))
            bytes += 2;
        bytes += block.length() - 1 + block.text().count(QChar::LineSeparator);
    }
    return bytes;
}

enum class Use {
    Close,
    TypedOnFirstScreen,
    TypedAtEndOfPart,
    TypedAfterCtrlEnd,
    PastedAtEndOfPart,
    Copied,
    Cleared,
    ClearedTakenBack
};

} // namespace

Q_DECLARE_METATYPE(Use)

class TestLargeNotes : public QObject {
    Q_OBJECT
private slots:
    void largeFileStaysEditable_data();
    void largeFileStaysEditable();
    void editAtCutsRoundTrips_data();
    void editAtCutsRoundTrips();
    void copyAcrossCutGivesOneLine();
    void appendAfterLongLineStartsNewLine();
    void useWhileFillingSeesWholeText_data();
    void useWhileFillingSeesWholeText();
    void fillLeavesNoUndoStep();
    void scrollToEndWhileFillingShowsEnd();
};

void TestLargeNotes::largeFileStaysEditable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readOnly");
    const qint64 mebibyte = 1024 * 1024;
    QTest::addRow("4 MiB in lines") << linesOf(4 * mebibyte) << false;
    QTest::addRow("4 MiB in one line") << oneLine(4 * mebibyte) << false;
    // Control characters that are no line break, among them in the box's search for breaks.
    QTest::addRow("4 MiB in one line with tabs") << oneLine(4 * mebibyte).replace('7', '\t') << false;
    QTest::addRow("largest size in lines") << linesOf(NotesFile::sizeLimit) << false;
    QTest::addRow("one byte more") << linesOf(NotesFile::sizeLimit + 1) << true;
}

void TestLargeNotes::largeFileStaysEditable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readOnly);
    TempHome home;
    remember();
    writeFile(home.notesFile(), bytes);
    if (readOnly)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("größer als 16 MiB")));
    std::unique_ptr<MainWindow> window = openWindow();
    NotesEdit *box = showNotes(*window);
    QCOMPARE(box->isReadOnly(), readOnly);
    if (readOnly) {
        window->close();
        QCOMPARE(fileBytes(home.notesFile()), bytes);
        return;
    }
    QCOMPARE(window->notes(), QString::fromLatin1(bytes));
    // The scroll bar knows every line before they are laid out.
    const int lines = int(bytes.count('\n')) + 1;
    QVERIFY2(box->verticalScrollBar()->maximum() > lines - 50,
        qPrintable(QStringLiteral("%1 lines, scroll bar to %2")
                       .arg(lines)
                       .arg(box->verticalScrollBar()->maximum())));

    // An edit at the end that keeps the size.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("Z"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("Y"));
    window->close();
    QCOMPARE(fileBytes(home.notesFile()), bytes.chopped(4) + "Z\r\nY");
}

// A line of 3000 characters lies in three blocks of the box: 0 to 1023, 1024 to 2047, the rest.
void TestLargeNotes::editAtCutsRoundTrips_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("changed"); // where in the long line the file changes
    QTest::addColumn<int>("removed");
    QTest::addColumn<QByteArray>("inserted");
    using Keys = QList<int>;
    QTest::addRow("typed in a piece") << 1 << 10 << Keys{Qt::Key_Z} << 1034 << 0 << QByteArray("z");
    QTest::addRow("typed at a cut") << 1 << 0 << Keys{Qt::Key_Z} << 1024 << 0 << QByteArray("z");
    QTest::addRow("Backspace after a cut") << 1 << 0 << Keys{Qt::Key_Backspace} << 1023 << 1 << QByteArray();
    QTest::addRow("Delete before a cut") << 0 << 1024 << Keys{Qt::Key_Delete} << 1024 << 1 << QByteArray();
    QTest::addRow("Backspace over a cut")
        << 1 << 1 << Keys{Qt::Key_Backspace, Qt::Key_Backspace} << 1023 << 2 << QByteArray();
    QTest::addRow("Enter at a cut") << 1 << 0 << Keys{Qt::Key_Return} << 1024 << 0 << QByteArray("\r\n");
    QTest::addRow("Enter in a piece")
        << 1 << 10 << Keys{Qt::Key_Return, Qt::Key_Z} << 1034 << 0 << QByteArray("\r\nz");
    QTest::addRow("Enter taken back")
        << 1 << 10 << Keys{Qt::Key_Return, Qt::Key_Undo} << 0 << 0 << QByteArray();
    QTest::addRow("Enter in the last piece, then Backspace")
        << 2 << 5 << Keys{Qt::Key_Return, Qt::Key_Backspace} << 0 << 0 << QByteArray();
}

void TestLargeNotes::editAtCutsRoundTrips()
{
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(QList<int>, keys);
    QFETCH(int, changed);
    QFETCH(int, removed);
    QFETCH(QByteArray, inserted);
    TempHome home;
    remember();
    const QByteArray line = oneLine(3000);
    const QByteArray before = "erste Zeile\r\n";
    // The long line ends in CR LF, which a line added or changed gets as well.
    const QByteArray after = "\r\nLF allein\nCR allein\rletzte Zeile";
    writeFile(home.notesFile(), before + line + after);
    std::unique_ptr<MainWindow> window = openWindow();
    NotesEdit *box = showNotes(*window);
    QCOMPARE(box->document()->findBlockByNumber(2).text(), QString::fromLatin1(line.mid(1024, 1024)));

    placeCursor(box, positionOf(box, block + 1, offset));
    for (const int key : keys) {
        if (key == Qt::Key_Undo)
            QTest::keySequence(box, QKeySequence::Undo);
        else
            QTest::keyClick(box, Qt::Key(key));
    }
    window->close();
    // Lines the edit did not touch keep their own line ends.
    QCOMPARE(
        fileBytes(home.notesFile()), before + QByteArray(line).replace(changed, removed, inserted) + after);
}

void TestLargeNotes::copyAcrossCutGivesOneLine()
{
    TempHome home;
    remember();
    const QByteArray line = oneLine(3000);
    writeFile(home.notesFile(), line + "\r\nzweite Zeile");
    std::unique_ptr<MainWindow> window = openWindow();
    NotesEdit *box = showNotes(*window);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(positionOf(box, 0, 1000));
    cursor.setPosition(positionOf(box, 2, 100), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(line.mid(1000, 1148)));
    // Across a real line end the copy keeps it.
    cursor.setPosition(positionOf(box, 2, 950));
    cursor.setPosition(positionOf(box, 3, 6), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QTest::keySequence(box, QKeySequence::Cut);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(line.mid(2998) + "\nzweite"));
    placeCursor(box, 0);
    QTest::keySequence(box, QKeySequence::Paste);
    window->close();
    QCOMPARE(fileBytes(home.notesFile()), line.mid(2998) + "\r\nzweite" + line.left(2998) + " Zeile");
}

void TestLargeNotes::appendAfterLongLineStartsNewLine()
{
    TempHome home;
    remember();
    const QByteArray line = oneLine(3000);
    writeFile(home.notesFile(), line);
    std::unique_ptr<MainWindow> window = openWindow();
    window->appendNotes(QStringLiteral("\r\nMsgBox \"neu\"\r\n"));
    showNotes(*window);
    window->close();
    QCOMPARE(fileBytes(home.notesFile()), line + "\r\nMsgBox \"neu\"\r\n");
}

// The first screens of a large file go into the box when it is first shown, the rest in slices
// from the event loop. Whatever reads or changes the list before the last slice works on the whole
// text, and a caret the user placed stays where it was.
void TestLargeNotes::useWhileFillingSeesWholeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Use>("use");
    const qint64 size = 2 * 1024 * 1024;
    const struct {
        const char *name;
        QByteArray bytes;
    } shapes[] = {{"lines", linesOf(size)}, {"one line", oneLine(size)},
        {"a long line, then lines", oneLine(300 * 1024) + "\r\n" + linesOf(size)}};
    const struct {
        const char *name;
        Use use;
    } uses[] = {{"closed", Use::Close}, {"typed on the first screen", Use::TypedOnFirstScreen},
        {"typed at the end of the part in the box", Use::TypedAtEndOfPart},
        {"typed after Ctrl+End", Use::TypedAfterCtrlEnd},
        {"pasted at the end of the part", Use::PastedAtEndOfPart}, {"copied into the list", Use::Copied},
        {"cleared", Use::Cleared}, {"cleared and taken back", Use::ClearedTakenBack}};
    for (const auto &shape : shapes) {
        for (const auto &use : uses)
            QTest::addRow("%s, %s", shape.name, use.name) << shape.bytes << use.use;
    }
}

void TestLargeNotes::useWhileFillingSeesWholeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Use, use);
    TempHome home;
    remember();
    writeFile(home.notesFile(), bytes);
    std::unique_ptr<MainWindow> window = openWindow();
    NotesEdit *box = showNotes(*window);
    QVERIFY(!box->isFilled());
    // The scroll bar knows every line while the text still goes in.
    const int lines = int(bytes.count('\n')) + 1 + (bytes.contains('\n') ? 0 : int(bytes.size() / 1024));
    QVERIFY2(box->verticalScrollBar()->maximum() > lines - 50,
        qPrintable(QStringLiteral("%1 lines, scroll bar to %2")
                       .arg(lines)
                       .arg(box->verticalScrollBar()->maximum())));

    QByteArray expected = bytes;
    switch (use) {
    case Use::Close:
        break;
    case Use::TypedOnFirstScreen:
        placeCursor(box, 5);
        QTest::keyClicks(box, QStringLiteral("Z"));
        expected.insert(5, 'Z');
        break;
    case Use::TypedAtEndOfPart:
    case Use::PastedAtEndOfPart: {
        const int end = box->document()->characterCount() - 1;
        const qsizetype at = bytesInBox(box);
        placeCursor(box, end);
        // A slice put in meanwhile leaves the caret where the user placed it.
        QCoreApplication::processEvents();
        QVERIFY(!box->isFilled());
        QCOMPARE(box->textCursor().position(), end);
        if (use == Use::TypedAtEndOfPart) {
            QTest::keyClicks(box, QStringLiteral("Z"));
        } else {
            QApplication::clipboard()->setText(QStringLiteral("Z"));
            QTest::keySequence(box, QKeySequence::Paste);
        }
        expected.insert(at, 'Z');
        break;
    }
    case Use::TypedAfterCtrlEnd:
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("Z"));
        expected += 'Z';
        break;
    case Use::Copied:
        window->findChild<QCheckBox *>(QStringLiteral("Check_VBCodeListe"))->setChecked(true);
        window->findChild<QPushButton *>(QStringLiteral("cmd_Copy"))->click();
        expected += "\r\n\r\n";
        break;
    case Use::Cleared:
    case Use::ClearedTakenBack:
        window->findChild<QPushButton *>(QStringLiteral("cmd_Löschen"))->click();
        QCOMPARE(box->document()->characterCount(), 1);
        if (use == Use::Cleared) {
            expected.clear();
        } else {
            QTest::keySequence(box, QKeySequence::Undo);
        }
        break;
    }
    window->close();
    const QByteArray saved = fileBytes(home.notesFile());
    if (use == Use::Copied) {
        QVERIFY(saved.startsWith(expected + "--- Erzeugt am "));
        QVERIFY(saved.endsWith(window->codeText().toLatin1()));
    } else {
        QCOMPARE(saved.size(), expected.size());
        QVERIFY(saved == expected);
    }
}

void TestLargeNotes::fillLeavesNoUndoStep()
{
    TempHome home;
    remember();
    const QByteArray bytes = oneLine(2 * 1024 * 1024);
    writeFile(home.notesFile(), bytes);
    std::unique_ptr<MainWindow> window = openWindow();
    NotesEdit *box = showNotes(*window);
    QTRY_VERIFY(box->isFilled());
    QVERIFY(!box->document()->isUndoAvailable());
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(box->notes(), QString::fromLatin1(bytes));
    // The text is whole and every cut where it belongs: an edit at the end round-trips.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("Z"));
    window->close();
    QVERIFY(fileBytes(home.notesFile()) == bytes + 'Z');
}

// The scroll bar covers the whole text from the start; moved to its end before the text is all in
// the box, it shows the end of the text, not the end of the part in the box.
void TestLargeNotes::scrollToEndWhileFillingShowsEnd()
{
    TempHome home;
    remember();
    const QByteArray bytes = linesOf(2 * 1024 * 1024);
    writeFile(home.notesFile(), bytes);
    std::unique_ptr<MainWindow> window = openWindow();
    NotesEdit *box = showNotes(*window);
    QVERIFY(!box->isFilled());
    box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QCoreApplication::processEvents();
    const QTextBlock top = box->cursorForPosition(QPoint(0, 0)).block();
    QVERIFY2(top.text().endsWith(QLatin1String("yyyyyyyy"))
            || top.blockNumber() > box->document()->blockCount() - 20,
        qPrintable(QStringLiteral("block %1 of %2 on top")
                       .arg(top.blockNumber())
                       .arg(box->document()->blockCount())));
}

QTEST_MAIN(TestLargeNotes)
#include "tst_largenotes.moc"
