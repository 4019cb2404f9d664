#include "store/NoteLines.h"

#include <QTest>

// The file's own line breaks through an edit: "shown" is the stored text as the list box hands it
// back (every break CR LF), "current" the list after the edit.
class TestNoteLines : public QObject {
    Q_OBJECT
private slots:
    void merge_data();
    void merge();
};

void TestNoteLines::merge_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("merged");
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
    QTest::addRow("emptied line between a CR and an LF") << "a\rb\nc"
                                                         << "a\r\n\r\nc"
                                                         << "a\r\r\nc";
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
    for (const QChar c : {QChar(u'\u2028'), QChar(u'\u2029')})
        shown.replace(c, QLatin1Char('\n'));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    shown.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QCOMPARE(NoteLines::merge(stored, shown, current), merged);
}

QTEST_GUILESS_MAIN(TestNoteLines)
#include "tst_notelines.moc"
