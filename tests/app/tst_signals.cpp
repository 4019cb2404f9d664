// Ending Parlanto from outside (SIGTERM, SIGINT, SIGHUP) runs the same shut-down as closing its
// window: remembered settings are written and the notes file follows the notes list.

#include "TempHome.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>

class TestSignals : public QObject {
    Q_OBJECT

private:
    static QSettings storeFile(const TempHome &home)
    {
        return QSettings(home.settingsFile(), QSettings::IniFormat);
    }

    // Starts the real program and waits until its start-up has saved the button set, which its
    // load reaction does on every path. The caller returns when the test has failed here.
    static void startAndWaitForWindow(QProcess &process, const TempHome &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.configPath());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.dataPath());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PARLANTO_BINARY), {});
        QVERIFY(process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(storeFile(home).contains(QStringLiteral("Parlanto/Button")), 10000);
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void endingSignalRunsShutDown_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << int(SIGTERM);
        QTest::addRow("SIGINT") << int(SIGINT);
        QTest::addRow("SIGHUP") << int(SIGHUP);
    }

    void endingSignalRunsShutDown()
    {
        QFETCH(int, signalNumber);
        TempHome home;
        const QByteArray notes = "Notiz\r\nzweite Zeile \xe4\xf6\xfc";
        {
            QSettings store = storeFile(home);
            store.setValue(QStringLiteral("Parlanto/Option"), QStringLiteral("True"));
            store.setValue(QStringLiteral("Parlanto/BoxText"), QStringLiteral("Zeile 1\r\nZeile 2"));
            store.setValue(QStringLiteral("Parlanto/Title"), QStringLiteral("  Frage  "));
        }
        QFile notesFile(home.notesFile());
        QVERIFY(notesFile.open(QIODevice::WriteOnly));
        notesFile.write(notes);
        notesFile.close();

        QProcess process;
        startAndWaitForWindow(process, home);
        if (QTest::currentTestFailed())
            return;
        ::kill(pid_t(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);

        QSettings store = storeFile(home);
        QCOMPARE(store.value(QStringLiteral("Parlanto/Option")).toString(), QStringLiteral("True"));
        QCOMPARE(
            store.value(QStringLiteral("Parlanto/BoxText")).toString(), QStringLiteral("Zeile 1\r\nZeile 2"));
        QCOMPARE(store.value(QStringLiteral("Parlanto/Title")).toString(), QStringLiteral("  Frage  "));
        QCOMPARE(store.value(QStringLiteral("Parlanto/txt_Dim")).toString(), QStringLiteral("Ergebnis"));
        QCOMPARE(fileBytes(home.notesFile()), notes);
    }

    void unrememberedSettingsAreWipedOnSigterm()
    {
        TempHome home;
        QProcess process;
        startAndWaitForWindow(process, home);
        if (QTest::currentTestFailed())
            return;
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);

        QSettings store = storeFile(home);
        QVERIFY(store.childGroups().isEmpty());
        // Check_Memory is set by default, so the (empty) notes list is written.
        QVERIFY(QFile::exists(home.notesFile()));
        QCOMPARE(QFile(home.notesFile()).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
