// The copy command: clipboard, notes list with its time-stamped header, title history, notice.

#include "FakeWindow.h"
#include "RecordingDialogs.h"
#include "TempHome.h"
#include "form/FormSteps.h"
#include "form/TitleHistory.h"
#include "gen/Generator.h"
#include "store/TitleSlots.h"
#include "ui/window/CopyCommand.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

// A fixed moment makes the expected header exact. In German form it reads "24.12.2003 18:05:09".
const QDateTime christmasEve(QDate(2003, 12, 24), QTime(18, 5, 9));
// The header line is the fixed words, the date and time in the locale's short form, a blank, and
// 64 dashes.
const QString header = QStringLiteral("--- Erzeugt am 24.12.2003 18:05:09 ") + QString(64, QLatin1Char('-'));

} // namespace

class TestCopyCommand : public QObject {
    Q_OBJECT

private slots:
    void notesReceiveHeaderAndCode_data()
    {
        // Each row gives the old notes list and the code, and expects the whole list after the
        // entry is added.
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");

        const QString code = QStringLiteral("MsgBox \"Hallo Welt\", vbOKOnly, \"Hallo Welt\"");
        // With an empty list the entry is only the header, CR LF and the code, with no blank line
        // before it.
        QTest::addRow("empty list") << QString() << code << header + QStringLiteral("\r\n") + code;
        // With text in the list, one CR LF ends that text and a second one leaves a blank line
        // before the header. The blank-only row shows that three blanks count as text too.
        QTest::addRow("list with text") << QStringLiteral(
            "alt") << code << QStringLiteral("alt\r\n\r\n") + header + QStringLiteral("\r\n") + code;
        QTest::addRow("list of blanks") << QStringLiteral(
            "   ") << code << QStringLiteral("   \r\n\r\n") + header + QStringLiteral("\r\n") + code;
        // A trailing CR LF is not merged with the added ones, so three CR LF pairs follow "alt".
        QTest::addRow("list ending in CR LF") << QStringLiteral(
            "alt\r\n") << code << QStringLiteral("alt\r\n\r\n\r\n") + header + QStringLiteral("\r\n") + code;
        // Empty code still gets the header and its CR LF.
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
        // notesEntry returns only what is appended. Adding it to the old notes gives the list that
        // the window would show.
        QCOMPARE(notes + notesEntry(notes, code, christmasEve, QLocale(QLocale::German, QLocale::Germany)),
            expected);
    }

    // The words "Erzeugt am" stay German while the date and time follow the given locale. With US
    // English this gives 12/24/2003 6:05:09. Whatever the locale puts after the time is not
    // checked, only the start and the dashed end.
    void headerFollowsTheLocale()
    {
        const QString notes = notesEntry(
            QString(), QString(), christmasEve, QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(notes.startsWith(QStringLiteral("--- Erzeugt am 12/24/2003 6:05:09")), qPrintable(notes));
        QVERIFY(notes.endsWith(QStringLiteral(" ") + QString(64, QLatin1Char('-')) + QStringLiteral("\r\n")));
    }

    void copyServesClipboardNotesHistoryAndNotice_data()
    {
        // codeList is the value set on Check_VBCodeListe; noNotice is the check state of the menu
        // item that turns off the copy notice.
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
        // Each run builds its own TempHome, a SettingsStore and a FakeWindow over that store, so
        // the stored title and the notes come from this run alone.
        TempHome home;
        SettingsStore store;
        FakeWindow window(store);
        window.setCheck(CheckBox::Check_VBCodeListe, codeList);
        window.setMenuChecked(MenuItem::NoMsgbox_Zwischenablage, noNotice);
        window.setNotes(QStringLiteral("meine Notiz"));
        // The blanks around the title show what is trimmed where: the store and the title list get
        // "Frage", while the title box keeps its text as typed.
        window.setText(TextField::Text_Titel, QStringLiteral("  Frage  "));
        RecordingDialogs dialogs;
        const QString code = QStringLiteral("If Msgbox(\"Weiter?\", vbYesNo, \"Frage\") = vbYes Then");

        runCopyCommand({store, window, dialogs, nullptr}, code, christmasEve,
            QLocale(QLocale::German, QLocale::Germany));

        // The clipboard gets the code exactly as passed in, whichever row runs.
        QCOMPARE(QApplication::clipboard()->text(), code);
        // The notes only receive the header and the code when Check_VBCodeListe is 1. With 0 they
        // keep their old text.
        const QString expectedNotes = codeList
            ? QStringLiteral("meine Notiz\r\n\r\n") + header + QStringLiteral("\r\n") + code
            : QStringLiteral("meine Notiz");
        QCOMPARE(window.notes(), expectedNotes);
        // The trimmed title is read back from the store under the key that TitleSlots gives for
        // slot 20.
        QCOMPARE(store.readValue(
                     SettingsStore::application(), SettingsStore::section(), TitleSlots::slotKey(20), {}),
            QStringLiteral("Frage"));
        QCOMPARE(window.titleList(), QStringList{QStringLiteral("Frage")});
        QCOMPARE(window.text(TextField::Text_Titel), QStringLiteral("  Frage  "));

        const std::vector<MsgBoxCall> shown = dialogs.msgBoxes();
        // With the notice turned off no message box appears. Otherwise exactly one appears, with
        // style 64 and the title "Parlanto".
        if (noNotice) {
            QVERIFY(shown.empty());
        } else {
            QCOMPARE(shown.size(), size_t(1));
            QCOMPARE(shown[0].prompt, QStringLiteral("Code wurde kopiert."));
            QCOMPARE(shown[0].style, 64);
            QCOMPARE(shown[0].title, QStringLiteral("Parlanto"));
        }
    }

    // A fault the form knows of is named after "Code wurde kopiert.", also when no notice is wanted;
    // a text or name the code does not use is no fault of the code.
    void copyNamesFaults_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("completeForm");
        QTest::addColumn<bool>("noNotice");
        // An empty fault means the notice must be the plain one.
        QTest::addColumn<QString>("fault"); // empty: none

        const QString loneQuote = QStringLiteral(
            "Die Überschrift enthält ein einzelnes Anführungszeichen; der VB-Editor nimmt die Zeile so "
            "nicht an (verdoppeln: \"\").");
        const QString keyword = QStringLiteral("Kein gültiger Variablenname: Dim ist ein Schlüsselwort.");
        // Each case runs twice, with and without the notice, and the row name ends in "Meldung" or
        // "keine Meldung".
        for (const bool noNotice : {false, true}) {
            const char *notice = noNotice ? "keine Meldung" : "Meldung";
            QTest::addRow("lone quote in the title, %s", notice)
                << "Text_Titel"
                << "Sag \"Ja\"" << false << noNotice << loneQuote;
            QTest::addRow("lone quote in the prompt, %s", notice)
                << "Text_MSGBOX"
                << "\"" << false << noNotice
                << QStringLiteral("Der Text enthält ein einzelnes Anführungszeichen; der VB-Editor nimmt die "
                                  "Zeile so nicht an (verdoppeln: \"\").");
            // The keyword is named as a fault only when the complete form is on, because only then
            // does the code use txt_Dim. The row that follows uses the same name with the form off
            // and expects no fault.
            QTest::addRow("keyword as the name of the complete form, %s", notice)
                << "txt_Dim"
                << "Dim" << true << noNotice << keyword;
            QTest::addRow("keyword as a name the code does not use, %s", notice)
                << "txt_Dim"
                << "Dim" << false << noNotice << QString();
            // With the complete form on, a lone quote in Text_Bedinung is not a fault, because the
            // generated code does not take that value in.
            QTest::addRow("lone quote in a compared value the complete form leaves out, %s", notice)
                << "Text_Bedinung"
                << "\"" << true << noNotice << QString();
        }
    }

    void copyNamesFaults()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, completeForm);
        QFETCH(bool, noNotice);
        QFETCH(QString, fault);
        TempHome home;
        SettingsStore store;
        FakeWindow window(store);
        // Tab 0 is selected, and Check_IfThen and Check_Komplett both follow completeForm.
        // Option_Norm is set to member 6 in every row.
        window.selectTab(0);
        window.setMenuChecked(MenuItem::NoMsgbox_Zwischenablage, noNotice);
        window.setCheck(CheckBox::Check_IfThen, completeForm ? 1 : 0);
        window.setCheck(CheckBox::Check_Komplett, completeForm ? 1 : 0);
        window.selectOption(OptionGroup::Option_Norm, 6);
        // The row names its field by text, and this table turns the name into the TextField to
        // fill. Only the matching entry is set.
        const std::pair<const char *, TextField> fields[]
            = {{"Text_Titel", TextField::Text_Titel}, {"Text_MSGBOX", TextField::Text_MSGBOX},
                {"txt_Dim", TextField::txt_Dim}, {"Text_Bedinung", TextField::Text_Bedinung}};
        for (const auto &[name, textField] : fields) {
            if (field == QLatin1String(name))
                window.setText(textField, text);
        }
        RecordingDialogs dialogs;
        // The code is generated from a snapshot of the filled form, so the copy command sees the
        // same form that produced the code.
        const QString code = *generateCode(FormSteps::snapshot(window)).code;

        runCopyCommand({store, window, dialogs, nullptr}, code, christmasEve,
            QLocale(QLocale::German, QLocale::Germany));

        QCOMPARE(QApplication::clipboard()->text(), code);
        const std::vector<MsgBoxCall> shown = dialogs.msgBoxes();
        // Only the case of no fault with the notice off shows no box. A fault is named even when
        // the notice is turned off.
        if (fault.isEmpty() && noNotice) {
            QVERIFY(shown.empty());
            return;
        }
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].prompt,
            fault.isEmpty() ? QStringLiteral("Code wurde kopiert.")
                            : QStringLiteral("Code wurde kopiert.\r\n") + fault);
        // The plain notice has style 64. A notice that names a fault has style 48 and carries the
        // fault after a CR LF.
        QCOMPARE(shown[0].style, fault.isEmpty() ? 64 : 48);
    }
};

QTEST_MAIN(TestCopyCommand)
#include "tst_copycommand.moc"
