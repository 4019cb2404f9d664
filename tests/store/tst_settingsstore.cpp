// The settings store as the program uses it, on every platform: texts come back exactly, defaults
// stand in for what is missing, a section goes as a whole, a batch writes once. Where the values
// land is looked at from outside (StoredSettings): the INI file on Linux, the registry on Windows.
// The INI file's own behaviour is tested in tst_settingsfile.

#include "StoredSettings.h"
#include "TempHome.h"
#include "store/SettingConversions.h"
#include "store/SettingForm.h"
#include "store/SettingsBatch.h"
#include "store/SettingsStore.h"

#include <QSet>
#include <QTest>

// Tests of SettingsStore through its public calls. Each test makes its own TempHome before it uses
// the store, except followsChangedConfigFolder.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void roundTripsTextExactly_data();
    void roundTripsTextExactly();
    void missingValueGivesDefault();
    void replacesValue();
    void deleteSectionRemovesOnlyThatSection();
    void deleteMissingSectionFails();
    void followsChangedConfigFolder();
    void keyTableIsComplete();
    void batchWritesTogether();
};

// Each text looks like INI syntax in some way: commas, quotes, a section header, comment markers,
// the @Variant, @ByteArray and @Invalid prefixes, backslash escapes, line breaks and outer blanks.
// Every one must come back unchanged, and must be stored as the plain text under Parlanto.
void TestSettingsStore::roundTripsTextExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << QStringLiteral("0");
    QTest::addRow("index") << QStringLiteral("768");
    QTest::addRow("boolean") << QStringLiteral("True");
    // An empty value must come back as empty and not as the default "fehlt", so an empty value
    // that was written counts as present.
    QTest::addRow("empty") << QString();
    QTest::addRow("commas") << QStringLiteral("Hallo, Welt, wie geht's");
    QTest::addRow("only a comma") << QStringLiteral(",");
    QTest::addRow("quotes") << QStringLiteral("Sag \"\"Hallo\"\" \"");
    QTest::addRow("CR LF lines") << QStringLiteral("Zeile 1\r\nZeile 2\r\n\r\nZeile 4\r\n");
    QTest::addRow("lone CR and LF") << QStringLiteral("a\rb\nc");
    QTest::addRow("outer blanks") << QStringLiteral("   Titel mit Rand  ");
    QTest::addRow("blanks only") << QStringLiteral("   ");
    QTest::addRow("tab") << QStringLiteral("\tvorne\t");
    QTest::addRow("equals semicolon hash") << QStringLiteral("a=b; c # d ;e");
    QTest::addRow("leading hash") << QStringLiteral("# kein Kommentar");
    QTest::addRow("leading semicolon") << QStringLiteral("; auch keiner");
    QTest::addRow("section lookalike") << QStringLiteral("[Parlanto]\r\nOption=True");
    QTest::addRow("umlauts") << QStringLiteral("Größe Übermaß äöü ÄÖÜ ß");
    QTest::addRow("euro and beyond") << QStringLiteral("€ Ω ✓ 😀");
    QTest::addRow("variant lookalike") << QStringLiteral("@Variant(\\0\\0\\0\\x7f)");
    QTest::addRow("byte array lookalike") << QStringLiteral("@ByteArray(abc)");
    QTest::addRow("invalid lookalike") << QStringLiteral("@Invalid()");
    QTest::addRow("at signs") << QStringLiteral("@@x@");
    QTest::addRow("backslashes") << QStringLiteral("C:\\Hilfe\\datei.chm \\n \\x41");
    QTest::addRow("control characters") << QString::fromUtf16(u"a\u0001b\u001fc");
}

void TestSettingsStore::roundTripsTextExactly()
{
    QFETCH(QString, text);
    TempHome home;
    SettingsStore store;
    QVERIFY(store.writeValue(
        SettingsStore::application(), SettingsStore::section(), QStringLiteral("Wert"), text));
    const QString back = store.readValue(SettingsStore::application(), SettingsStore::section(),
        QStringLiteral("Wert"), QStringLiteral("fehlt"));
    QCOMPARE(back, text);

    // The value is where the user's other tools expect it, under the section "Parlanto".
    QCOMPARE(StoredSettings(home).value(QStringLiteral("Parlanto"), QStringLiteral("Wert")), text);
}

// Defaults stand in for a missing key, a missing section and an unknown application alike.
// read(SettingKey) without a stored value gives the key's table default, for example "6" for
// Option_Norm and "Hallo Welt" for BoxText.
void TestSettingsStore::missingValueGivesDefault()
{
    TempHome home;
    SettingsStore store;
    const QString app = SettingsStore::application();
    QCOMPARE(store.readValue(app, QStringLiteral("Parlanto"), QStringLiteral("Top1"), QString()), QString());
    QCOMPARE(store.readValue(QStringLiteral("Niemand"), QStringLiteral("X"), QStringLiteral("Y"),
                 QStringLiteral("Hallo Welt")),
        QStringLiteral("Hallo Welt"));
    QVERIFY(store.writeValue(app, QStringLiteral("Parlanto"), QStringLiteral("Title"), QStringLiteral("da")));
    QCOMPARE(store.readValue(app, QStringLiteral("Parlanto"), QStringLiteral("Other"), QStringLiteral("d")),
        QStringLiteral("d"));
    QCOMPARE(store.readValue(app, QStringLiteral("Anders"), QStringLiteral("Title"), QStringLiteral("d")),
        QStringLiteral("d"));
    QCOMPARE(store.read(SettingKey::Option_Norm), QStringLiteral("6"));
    QCOMPARE(store.read(SettingKey::BoxText), QStringLiteral("Hallo Welt"));
}

// Writing the same value again still reports success. writeBool stores the words "True" and
// "False", not numbers.
void TestSettingsStore::replacesValue()
{
    TempHome home;
    SettingsStore store;
    QVERIFY(store.write(SettingKey::Button, QStringLiteral("3")));
    QVERIFY(store.write(SettingKey::Button, QStringLiteral("3")));
    QVERIFY(store.write(SettingKey::Button, QStringLiteral("5")));
    QCOMPARE(store.read(SettingKey::Button), QStringLiteral("5"));
    QVERIFY(store.writeBool(SettingKey::Option, true));
    QCOMPARE(store.read(SettingKey::Option), QStringLiteral("True"));
    QVERIFY(store.writeBool(SettingKey::Option, false));
    QCOMPARE(store.read(SettingKey::Option), QStringLiteral("False"));
}

// Three values are written in two sections, and only the store's own section is deleted. After
// that, the Boolean key Option reads as its default "False", and the other section's value
// survives as it was.
void TestSettingsStore::deleteSectionRemovesOnlyThatSection()
{
    TempHome home;
    SettingsStore store;
    const QString app = SettingsStore::application();
    QVERIFY(
        store.writeValue(app, QStringLiteral("Anderes"), QStringLiteral("Key"), QStringLiteral("bleibt")));
    QVERIFY(store.write(SettingKey::Option, QStringLiteral("True")));
    QVERIFY(store.writeValue(app, SettingsStore::section(), QStringLiteral("Top20"), QStringLiteral("T")));

    QVERIFY(store.deleteSection(app, SettingsStore::section()));
    QCOMPARE(store.read(SettingKey::Option), QStringLiteral("False"));
    QCOMPARE(store.readValue(app, SettingsStore::section(), QStringLiteral("Top20"), QString()), QString());
    QCOMPARE(store.readValue(app, QStringLiteral("Anderes"), QStringLiteral("Key"), QString()),
        QStringLiteral("bleibt"));
    QVERIFY(!StoredSettings(home).hasSection(QStringLiteral("Parlanto")));
    QVERIFY(StoredSettings(home).hasSection(QStringLiteral("Anderes")));
}

// deleteSection reports false whenever the section is absent. That covers a store with nothing
// written, a store holding only another section, and a second delete after a first one that
// succeeded.
void TestSettingsStore::deleteMissingSectionFails()
{
    TempHome home;
    SettingsStore store;
    QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QVERIFY(store.writeValue(
        SettingsStore::application(), QStringLiteral("Anderes"), QStringLiteral("K"), QStringLiteral("v")));
    QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
    QVERIFY(store.deleteSection(SettingsStore::application(), QStringLiteral("Anderes")));
    QVERIFY(!store.deleteSection(SettingsStore::application(), QStringLiteral("Anderes")));
}

// The store is built before either home exists, so the test passes only if the location is looked
// up on each read and write rather than fixed at construction. After the first home is gone, Title
// reads as its default again.
void TestSettingsStore::followsChangedConfigFolder()
{
    SettingsStore store;
    {
        TempHome first;
        QVERIFY(store.write(SettingKey::Title, QStringLiteral("erste")));
        QVERIFY(StoredSettings(first).exists());
    }
    TempHome second;
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("Hallo Welt"));
    QVERIFY(store.write(SettingKey::Title, QStringLiteral("zweite")));
    QVERIFY(StoredSettings(second).exists());
    QCOMPARE(store.read(SettingKey::Title), QStringLiteral("zweite"));
}

// This loop assumes the keys are numbered from 0 to settingKeyCount - 1 without gaps. Names must
// be non-empty and unique. Index defaults must parse with toIndex, Check defaults must be "0" or
// "1", and Boolean defaults must be "False". FreeText defaults are not checked.
void TestSettingsStore::keyTableIsComplete()
{
    // Every key has its own name, and its default reads back under its form.
    QSet<QString> names;
    const SettingsStore store;
    for (int k = 0; k < settingKeyCount; ++k) {
        const auto key = SettingKey(k);
        const QString name = store.keyName(key);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(k)));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        const QString text = settingDefault(key);
        switch (settingForm(key)) {
        case SettingForm::Index:
            QVERIFY2(SettingConversions::toIndex(text).has_value(), qPrintable(name));
            break;
        case SettingForm::Check:
            QVERIFY2(text == u"0" || text == u"1", qPrintable(name));
            break;
        case SettingForm::Boolean:
            QVERIFY2(text == u"False", qPrintable(name));
            break;
        case SettingForm::FreeText:
            break;
        }
    }
    QCOMPARE(names.size(), settingKeyCount);
}

// Inside a batch, reads see pending writes and deletes at once, but nothing is stored yet. The
// batch is left without an outer commit, and its end state is written when the scope closes.
void TestSettingsStore::batchWritesTogether()
{
    TempHome home;
    SettingsStore store;
    {
        SettingsBatch batch;
        QVERIFY(store.write(SettingKey::Button, QStringLiteral("3")));
        QCOMPARE(store.read(SettingKey::Button), QStringLiteral("3"));
        QVERIFY(!StoredSettings(home).exists());
        // The delete acts on the pending state: it drops the pending Button write, so Button reads
        // as its default "0", and a second delete of the same section finds nothing.
        QVERIFY(store.deleteSection(SettingsStore::application(), SettingsStore::section()));
        QVERIFY(!store.deleteSection(SettingsStore::application(), SettingsStore::section()));
        QCOMPARE(store.read(SettingKey::Button), QStringLiteral("0"));
        QVERIFY(store.write(SettingKey::Symbol, QStringLiteral("16")));
        {
            SettingsBatch inner;
            QVERIFY(store.write(SettingKey::Default, QStringLiteral("512")));
            // The inner batch's commit succeeds, yet the check after it shows that nothing is
            // stored while the outer batch is still open.
            QVERIFY(inner.commit());
        }
        QVERIFY(!StoredSettings(home).exists());
        // Another application is not part of the batch.
        QVERIFY(store.writeValue(QStringLiteral("Anderer Hersteller"), QStringLiteral("S"),
            QStringLiteral("K"), QStringLiteral("v")));
        QVERIFY(StoredSettings(home, QStringLiteral("Anderer Hersteller")).exists());
    }
    const StoredSettings direct(home);
    QCOMPARE(direct.value(QStringLiteral("Parlanto"), QStringLiteral("Symbol")), QStringLiteral("16"));
    QCOMPARE(direct.value(QStringLiteral("Parlanto"), QStringLiteral("Default")), QStringLiteral("512"));
    // Button was written and then deleted inside the batch, so the stored result has only Symbol
    // and Default.
    QCOMPARE(direct.value(QStringLiteral("Parlanto"), QStringLiteral("Button")), StoredSettings::missing());
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
