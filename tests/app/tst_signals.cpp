// Ending Parlanto from outside (SIGTERM, SIGINT, SIGHUP) runs the same shut-down as closing its
// window: remembered settings are written and the notes file follows the notes list.

#include "TempHome.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <csignal>
#include <unistd.h>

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

    // Waits until the program has written the text to standard error.
    static bool waitForError(QProcess &process, const QByteArray &text, int ms)
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray errors;
        while (!errors.contains(text)) {
            if (timer.elapsed() > ms || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(50);
            errors += process.readAllStandardError();
        }
        return true;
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

    // Hundreds of signals while start-up is busy reading the notes file, more than the handler's
    // socket holds: the program still ends of itself, once, and saves as for one signal.
    void burstOfSignalsDuringSlowStart()
    {
        TempHome home;
        const QByteArray notes = "Notiz\r\nvor dem Ansturm";
        {
            QSettings store = storeFile(home);
            store.setValue(QStringLiteral("Parlanto/Option"), QStringLiteral("True"));
            store.setValue(QStringLiteral("Parlanto/Title"), QStringLiteral("Gemerkt"));
        }
        QFile notesFile(home.notesFile());
        QVERIFY(notesFile.open(QIODevice::WriteOnly));
        notesFile.write(notes);
        notesFile.close();

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.configPath());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.dataPath());
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PARLANTO_SLOW_READ));
        env.insert(
            QStringLiteral("PARLANTO_SLOW_READ_PATH"), QFileInfo(home.notesFile()).canonicalFilePath());
        env.insert(QStringLiteral("PARLANTO_SLOW_READ_MS"), QStringLiteral("1500"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PARLANTO_BINARY), {});
        QVERIFY(process.waitForStarted(10000));
        QVERIFY2(waitForError(process, "slow read", 15000), "start-up never read the notes file");

        // Signals as fast as they can be delivered, for a second of the slow read.
        QElapsedTimer burst;
        burst.start();
        int sent = 0;
        while (burst.elapsed() < 1000) {
            ::kill(pid_t(process.processId()), SIGTERM);
            ++sent;
            ::usleep(100);
        }
        const bool ended = process.waitForFinished(20000);
        if (!ended) {
            process.kill();
            process.waitForFinished(5000);
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("hung after %1 signals").arg(sent)));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);

        QSettings store = storeFile(home);
        QCOMPARE(store.value(QStringLiteral("Parlanto/Option")).toString(), QStringLiteral("True"));
        QCOMPARE(store.value(QStringLiteral("Parlanto/Title")).toString(), QStringLiteral("Gemerkt"));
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

        // Only the window's place is kept, as at every close.
        QSettings store = storeFile(home);
        QCOMPARE(store.allKeys(), QStringList{QStringLiteral("Parlanto/Fenster")});
        // Check_Memory is set by default, so the (empty) notes list is written.
        QVERIFY(QFile::exists(home.notesFile()));
        QCOMPARE(QFile(home.notesFile()).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
