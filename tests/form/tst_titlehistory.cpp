/*
 * Checks the remembered title list. Slots are the settings keys Top1 to Top20. The window's list
 * is filled from the non-empty slots in TitleHistory::listedBefore order. addTitle trims outer
 * blanks, skips duplicates and puts a new title into slot 20, moving each older entry to the next
 * lower slot. The helpers build slot lists where index n-1 is slot n, write only non-empty slots,
 * and read all twenty with a marker for absent keys. Inode numbers tell whether the settings file
 * was rewritten at all.
 */
#include "FakeWindow.h"
#include "TempHome.h"
#include "form/TitleHistory.h"
#include "store/TitleSlots.h"

#include <QSettings>
#include <QTest>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QStringList noSlots()
{
    return QStringList(20, QString());
}

QStringList fullSlots()
{
    QStringList slotTexts;
    // Slot n holds T and n in two digits, T01 through T20.
    for (int n = 1; n <= 20; ++n)
        slotTexts << QStringLiteral("T%1").arg(n, 2, 10, QLatin1Char('0'));
    return slotTexts;
}

QStringList withSlot(QStringList slotTexts, int n, const QString &title)
{
    slotTexts[n - 1] = title;
    return slotTexts;
}

// Empty entries are not written at all, so their keys stay absent rather than stored empty.
void storeSlots(SettingsStore &store, const QStringList &slotTexts)
{
    for (int n = 1; n <= 20; ++n) {
        if (!slotTexts.at(n - 1).isEmpty())
            store.writeValue(SettingsStore::application(), SettingsStore::section(), TitleSlots::slotKey(n),
                slotTexts.at(n - 1));
    }
}

QStringList readSlots(const SettingsStore &store)
{
    QStringList slotTexts;
    // Absent keys read as <missing>, which tells them apart from a slot stored with an empty
    // value.
    for (int n = 1; n <= 20; ++n)
        slotTexts << store.readValue(SettingsStore::application(), SettingsStore::section(),
            TitleSlots::slotKey(n), QStringLiteral("<missing>"));
    return slotTexts;
}

QStringList sortedTitles(const QStringList &slotTexts)
{
    QStringList titles;
    for (const QString &title : slotTexts) {
        // Empty slots and absent keys are both left out; what remains is ordered as the window
        // lists titles.
        if (!title.isEmpty() && title != u"<missing>")
            titles << title;
    }
    std::sort(titles.begin(), titles.end(), TitleHistory::listedBefore);
    return titles;
}

// The settings file is replaced as a whole on every write, so an unchanged inode means that
// nothing was written.
quint64 fileIdentity(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info { };
    // A failed stat gives 0, as does every call on other systems, so the unchanged-file check then
    // compares 0 with 0 and passes.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
#else
    Q_UNUSED(path);
    return 0;
#endif
}

} // namespace

class TestTitleHistory : public QObject {
    Q_OBJECT
private slots:
    void slotKeys();
    void fillsListFromNonEmptySlots();
    void addTitle_data();
    void addTitle();
};

void TestTitleHistory::slotKeys()
{
    QCOMPARE(TitleSlots::slotKey(1), QStringLiteral("Top1"));
    QCOMPARE(TitleSlots::slotKey(9), QStringLiteral("Top9"));
    QCOMPARE(TitleSlots::slotKey(20), QStringLiteral("Top20"));
}

void TestTitleHistory::fillsListFromNonEmptySlots()
{
    TempHome home;
    SettingsStore store;
    storeSlots(store,
        withSlot(withSlot(withSlot(noSlots(), 3, QStringLiteral("Zeta")), 7, QStringLiteral("alpha")), 20,
            QStringLiteral("Beta")));
    // Slot 4 is stored with an empty value, unlike the absent slots, and still yields no list
    // entry.
    store.writeValue(
        SettingsStore::application(), SettingsStore::section(), TitleSlots::slotKey(4), QString());
    FakeWindow window(store);
    window.setText(TextField::Text_Titel, QStringLiteral(" im Feld "));
    // Filling the list must leave the title box as typed, blanks included.
    TitleHistory::fillTitleList(store, window);
    // In the window's order, letter case aside.
    QCOMPARE(window.titleList(),
        (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
    QCOMPARE(window.text(TextField::Text_Titel), QStringLiteral(" im Feld "));
}

void TestTitleHistory::addTitle_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("written");

    // A new title lands in slot 20, with the nineteen slots before it empty.
    QStringList firstCopy(19, QString());
    firstCopy << QStringLiteral("Mein Titel");
    QTest::addRow("first copy") << QStringList() << "Mein Titel" << firstCopy << true;
    QTest::addRow("outer blanks trimmed") << QStringList() << "  Mein Titel   " << firstCopy << true;
    // Only blanks are trimmed, so a leading tab stays part of the title.
    QTest::addRow("tab is no blank") << QStringList() << "\tX"
                                     << withSlot(QStringList(20, QString()), 20, "\tX") << true;

    const QStringList one = withSlot(noSlots(), 20, QStringLiteral("Titel"));
    QTest::addRow("duplicate") << one << "Titel" << one << false;
    QTest::addRow("duplicate after trimming") << one << "  Titel  " << one << false;
    const QStringList middle = withSlot(noSlots(), 5, QStringLiteral("Mitte"));
    QTest::addRow("duplicate in an old slot") << middle << "Mitte" << middle << false;
    // Duplicates are compared with letter case, so titel is new; the existing Titel moves from
    // slot 20 to 19.
    QTest::addRow("case differs") << one << "titel" << withSlot(withSlot(noSlots(), 19, "Titel"), 20, "titel")
                                  << true;
    QTest::addRow("inner blanks count")
        << one << "Tit el" << withSlot(withSlot(noSlots(), 19, "Titel"), 20, "Tit el") << true;

    QStringList shifted = fullSlots().mid(1);
    // With all twenty full, T01 drops out, T02 to T20 move one slot down and the new title takes
    // slot 20.
    QTest::addRow("twenty full then new") << fullSlots() << "Neu" << (QStringList(shifted) << "Neu") << true;
    QTest::addRow("twenty full, duplicate of the oldest") << fullSlots() << " T01" << fullSlots() << false;

    // An empty or blank title writes nothing while slots are free, but with twenty full it still
    // shifts the list and stores an empty slot 20.
    QTest::addRow("empty title, fewer than twenty") << one << "" << one << false;
    QTest::addRow("blank title, fewer than twenty") << one << "   " << one << false;
    QTest::addRow("empty title, twenty full")
        << fullSlots() << "" << (QStringList(shifted) << QString()) << true;
    QTest::addRow("blank title, twenty full")
        << fullSlots() << "  " << (QStringList(shifted) << QString()) << true;
}

void TestTitleHistory::addTitle()
{
    QFETCH(QStringList, before);
    QFETCH(QString, boxText);
    QFETCH(QStringList, after);
    QFETCH(bool, written);

    TempHome home;
    SettingsStore store;
    // The file exists from the start, so that its identity can tell whether anything was written.
    store.writeValue(
        SettingsStore::application(), QStringLiteral("Anderes"), QStringLiteral("K"), QStringLiteral("v"));
    // With no slots given nothing is stored, so every slot key is absent before the call.
    if (!before.isEmpty())
        storeSlots(store, before);
    FakeWindow window(store);
    TitleHistory::fillTitleList(store, window);
    window.setText(TextField::Text_Titel, boxText);
    // Taken after filling the list and before the call, so only addTitle itself can change the
    // file.
    const quint64 identity = fileIdentity(home.settingsFile());

    TitleHistory::addTitle(store, window);

    if (written) {
        // Exact slot contents: absent keys would read as <missing>, so a write must store all
        // twenty keys, empty ones included.
        QCOMPARE(readSlots(store), after);
    } else {
        QCOMPARE(fileIdentity(home.settingsFile()), identity);
        // Without a write, only the set of titles is compared, since the slots stay as they were
        // stored.
        QCOMPARE(sortedTitles(readSlots(store)), sortedTitles(after));
    }
    QCOMPARE(window.titleList(), sortedTitles(after));
    QCOMPARE(window.text(TextField::Text_Titel), boxText);
}

QTEST_GUILESS_MAIN(TestTitleHistory)
#include "tst_titlehistory.moc"
