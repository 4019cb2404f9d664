/*
 * Tests NoteLines::merge, which carries the stored text's own line breaks (LF, lone CR, U+2028)
 * over to an edited list whose breaks are all CR LF. It also tests NoteLines::mergeWithOutside, a
 * three-way merge of our edit and another program's edit of the same base text. Unchanged lines
 * keep their original break, new lines get CR LF, and removed lines take their break along. merge
 * also needs the shown text, which the merge slot derives from the stored text the way the list
 * box would hand it back.
 */
#include "store/NoteLines.h"

#include <QTest>

// The file's own line breaks through an edit: "shown" is the stored text as the list box hands it
// back (every break CR LF), "current" the list after the edit.
class TestNoteLines : public QObject {
    Q_OBJECT
private slots:
    void merge_data();
    void merge();
    void mergeWithOutside_data();
    void mergeWithOutside();
};

void TestNoteLines::merge_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("merged");
    // Lines ending in LF, CR and U+2028 come back byte for byte, even though current has CR LF
    // after each of them.
    QTest::addRow("nothing changed") << "a\nb\rc\u2028d"
                                     << "a\r\nb\r\nc\r\nd"
                                     << "a\nb\rc\u2028d";
    QTest::addRow("middle line changed keeps its break") << "a\nb\nc\n"
                                                         << "a\r\nB\r\nc\r\n"
                                                         << "a\nB\nc\n";
    QTest::addRow("line inserted gets CR LF") << "a\nc"
                                              << "a\r\nb\r\nc"
                                              << "a\nb\r\nc";
    QTest::addRow("line removed takes its break along") << "a\nb\rc"
                                                        << "a\r\nc"
                                                        << "a\nc";
    QTest::addRow("last break removed") << "a\nb\n"
                                        << "a\r\nb"
                                        << "a\nb";
    QTest::addRow("appended after a last line without break") << "a\nb"
                                                              << "a\r\nb\r\nneu"
                                                              << "a\nb\r\nneu";
    QTest::addRow("everything replaced") << "a\nb"
                                         << "x\r\ny\r\nz"
                                         << "x\ny\r\nz";
    QTest::addRow("emptied") << "a\nb\n"
                             << ""
                             << "";
    // Here the emptied line ends in CR LF rather than in b's LF, so the result holds a CR directly
    // followed by CR LF.
    QTest::addRow("emptied line between a CR and an LF") << "a\rb\nc"
                                                         << "a\r\n\r\nc"
                                                         << "a\r\r\nc";
    // With identical lines the merge must match them in order: the two leading x keep LF, the
    // inserted line gets CR LF and the last x keeps its LF.
    QTest::addRow("repeated lines") << "x\nx\nx\n"
                                    << "x\r\nx\r\nneu\r\nx\r\n"
                                    << "x\nx\nneu\r\nx\n";
}

void TestNoteLines::merge()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QString, merged);
    QString shown = stored;
    // Builds shown as the list box would. U+2028 and U+2029 first become LF, then CR LF and lone
    // CR become LF, and only then every LF becomes CR LF.
    for (const QChar c : {QChar(u'\u2028'), QChar(u'\u2029')})
        shown.replace(c, QLatin1Char('\n'));
    // CR LF must turn into one LF before lone CRs are replaced, or it would count as two breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    shown.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QCOMPARE(NoteLines::merge(stored, shown, current), merged);
}

void TestNoteLines::mergeWithOutside_data()
{
    // The text both started from, ours, another program's, and the merge.
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("merged");
    // Lines appended on both sides come theirs first, then ours; their LF after c stays, and b
    // keeps having no break.
    QTest::addRow("both append") << "a\r\n"
                                 << "a\r\nb"
                                 << "a\r\nc\n"
                                 << "a\r\nc\nb";
    QTest::addRow("our blank last line") << "a\r\n"
                                         << "a\r\n\r\n"
                                         << "a\r\nc\r\n"
                                         << "a\r\nc\r\n\r\n";
    QTest::addRow("their blank last line") << "a\r\n"
                                           << "a\r\nb\r\n"
                                           << "a\r\n\r\n"
                                           << "a\r\n\r\nb\r\n";
    // Our added empty line comes after their x, which keeps its lone CR, and the empty line ends
    // in CR LF rather than in the LF it had in ours.
    QTest::addRow("our empty line after their lone CR") << "a\n"
                                                        << "a\n\n"
                                                        << "a\nx\r"
                                                        << "a\nx\r\r\n";
    QTest::addRow("our blank lines between theirs") << "a\r\nb\r\n"
                                                    << "a\r\n\r\nb\r\n"
                                                    << "a\r\nb\r\nc\r\n"
                                                    << "a\r\n\r\nb\r\nc\r\n";
    // Our change to a is kept together with their deletion of b.
    QTest::addRow("their deleted line stays deleted") << "a\r\nb\r\nc\r\n"
                                                      << "A\r\nb\r\nc\r\n"
                                                      << "a\r\nc\r\n"
                                                      << "A\r\nc\r\n";
    QTest::addRow("their deleted blank line stays deleted") << "a\r\n\r\nc\r\n"
                                                            << "a\r\n\r\nc\r\nd\r\n"
                                                            << "a\r\nc\r\n"
                                                            << "a\r\nc\r\nd\r\n";
    QTest::addRow("their deleted blank last line stays deleted") << "a\r\n\r\n"
                                                                 << "a\r\n\r\nb\r\n"
                                                                 << "a\r\n"
                                                                 << "a\r\nb\r\n";
    QTest::addRow("their deleted last line without break") << "a\r\nb"
                                                           << "a\r\nb\r\nc"
                                                           << "a\r\n"
                                                           << "a\r\nc";
    // The other way round: a line we deleted is not restored from theirs, while their appended d
    // is taken.
    QTest::addRow("our deleted line stays deleted") << "a\r\nb\r\nc\r\n"
                                                    << "a\r\nc\r\n"
                                                    << "a\r\nb\r\nc\r\nd\r\n"
                                                    << "a\r\nc\r\nd\r\n";
}

void TestNoteLines::mergeWithOutside()
{
    QFETCH(QString, base);
    QFETCH(QString, ours);
    QFETCH(QString, theirs);
    QFETCH(QString, merged);
    QCOMPARE(NoteLines::mergeWithOutside(base, ours, theirs), merged);
}

QTEST_GUILESS_MAIN(TestNoteLines)
#include "tst_notelines.moc"
