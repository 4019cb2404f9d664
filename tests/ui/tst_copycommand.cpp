// The copy command: clipboard, notes list with its time-stamped header, title history, notice.

#include "FakeWindow.h"
#include "RecordingDialogs.h"
#include "TempHome.h"
#include "form/TitleHistory.h"
#include "store/TitleSlots.h"
#include "ui/window/CopyCommand.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

const QDateTime christmasEve(QDate(2003, 12, 24), QTime(18, 5, 9));
const QString header = QStringLiteral("--- Erzeugt am 24.12.2003 18:05:09 ") + QString(64, QLatin1Char('-'));

} // namespace

class TestCopyCommand : public QObject {
    Q_OBJECT

private slots:
    void notesReceiveHeaderAndCode_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");

        const QString code = QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt\"");
        QTest::addRow("empty list") << QString() << code << header + QStringLiteral("\r\n") + code;
        QTest::addRow("list with text") << QStringLiteral(
            "alt") << code << QStringLiteral("alt\r\n\r\n") + header + QStringLiteral("\r\n") + code;
        QTest::addRow("list of blanks") << QStringLiteral(
            "   ") << code << QStringLiteral("   \r\n\r\n") + header + QStringLiteral("\r\n") + code;
        QTest::addRow("list ending in CR LF") << QStringLiteral(
            "alt\r\n") << code << QStringLiteral("alt\r\n\r\n\r\n") + header + QStringLiteral("\r\n") + code;
        QTest::addRow("empty code") << QString() << QString() << header + QStringLiteral("\r\n");
        const QString block
            = QStringLiteral("Dim X As VbMsgBoxResult \r\nX = MsgBox (\"a\", 4)\r\n    End if");
        QTest::addRow("code of several lines")
            << QString() << block << header + QStringLiteral("\r\n") + block;
    }

    void notesReceiveHeaderAndCode()
    {
        QFETCH(QString, notes);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(notes + notesEntry(notes, code, christmasEve, QLocale(QLocale::German, QLocale::Germany)),
            expected);
    }

    void headerFollowsTheLocale()
    {
        const QString notes = notesEntry(
            QString(), QString(), christmasEve, QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(notes.startsWith(QStringLiteral("--- Erzeugt am 12/24/2003 6:05:09")), qPrintable(notes));
        QVERIFY(notes.endsWith(QStringLiteral(" ") + QString(64, QLatin1Char('-')) + QStringLiteral("\r\n")));
    }

    void copyServesClipboardNotesHistoryAndNotice_data()
    {
        QTest::addColumn<int>("codeList");
        QTest::addColumn<bool>("noNotice");
        QTest::addRow("append, notice") << 1 << false;
        QTest::addRow("append, no notice") << 1 << true;
        QTest::addRow("no append, notice") << 0 << false;
    }

    void copyServesClipboardNotesHistoryAndNotice()
    {
        QFETCH(int, codeList);
        QFETCH(bool, noNotice);
        TempHome home;
        SettingsStore store;
        FakeWindow window(store);
        window.setCheck(CheckBox::Check_VBCodeListe, codeList);
        window.setMenuChecked(MenuItem::NoMsgbox_Zwischenablage, noNotice);
        window.setNotes(QStringLiteral("meine Notiz"));
        window.setText(TextField::Text_Titel, QStringLiteral("  Frage  "));
        RecordingDialogs dialogs;
        const QString code = QStringLiteral("If Msgbox(\"Weiter?\", vbYesNo, \"Frage\") = vbYes Then");

        runCopyCommand({store, window, dialogs, nullptr}, code, christmasEve,
            QLocale(QLocale::German, QLocale::Germany));

        QCOMPARE(QApplication::clipboard()->text(), code);
        const QString expectedNotes = codeList
            ? QStringLiteral("meine Notiz\r\n\r\n") + header + QStringLiteral("\r\n") + code
            : QStringLiteral("meine Notiz");
        QCOMPARE(window.notes(), expectedNotes);
        QCOMPARE(store.readValue(
                     SettingsStore::application(), SettingsStore::section(), TitleSlots::slotKey(20), {}),
            QStringLiteral("Frage"));
        QCOMPARE(window.titleList(), QStringList{QStringLiteral("Frage")});
        QCOMPARE(window.text(TextField::Text_Titel), QStringLiteral("  Frage  "));

        const std::vector<MsgBoxCall> shown = dialogs.msgBoxes();
        if (noNotice) {
            QVERIFY(shown.empty());
        } else {
            QCOMPARE(shown.size(), size_t(1));
            QCOMPARE(shown[0].prompt, QStringLiteral("Code wurde kopiert."));
            QCOMPARE(shown[0].style, 64);
            QCOMPARE(shown[0].title, QStringLiteral("Parlanto"));
        }
    }
};

QTEST_MAIN(TestCopyCommand)
#include "tst_copycommand.moc"
