// The end of the desktop session. When the session manager asks for the data, the window saves
// the remembered settings and the notes and stays open — the user may still cancel the logout —
// and a later close neither loses what changed since nor writes the notes again for nothing. When
// the session does end, the window closes without asking anything.

#include "FileState.h"
#include "RecordingDialogs.h"
#include "StoredSettings.h"
#include "TempHome.h"
#include "app/SessionEnd.h"
#include "store/SettingsStore.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSessionManager>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// A start with remembered settings.
void remember()
{
    SettingsStore store;
    QVERIFY(store.writeBool(SettingKey::Option, true));
}

QString storedTitle(const TempHome &home)
{
    return StoredSettings(home).value(QStringLiteral("Parlanto"), QStringLiteral("Title"));
}

// A window as the program has it, with the session's end wired to it.
struct SessionWindow {
    SessionWindow()
        : window(std::make_unique<RecordingDialogs>())
        , sessionEnd(*qApp, window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    MainWindow window;
    SessionEnd sessionEnd;
};

// Any modal dialog that shows up while it lives is noted and closed: there is no one to answer.
class ModalWatch {
public:
    ModalWatch()
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                m_seen = true;
                dialog->done(-1);
            }
        });
        m_poll.start(10);
    }
    bool seen() const { return m_seen; }

private:
    QTimer m_poll;
    bool m_seen = false;
};

// Runs an event loop in which the session manager asks for the data; what the loop returned: 42
// unless something ended it early.
int commitDataInEventLoop()
{
    auto *manager = qApp->findChild<QSessionManager *>();
    if (!manager)
        return -1;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [manager] { emit qApp->commitDataRequest(*manager); });
    QTimer::singleShot(300, &loop, [&loop] { loop.exit(42); });
    return loop.exec();
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void commitDataSavesAndKeepsRunning();
    void closeAfterCommitData_data();
    void closeAfterCommitData();
    void unsavableNotesOnCommitDataAskNothing();
    void sessionEndClosesWithoutAsking();
};

void TestSessionEnd::commitDataSavesAndKeepsRunning()
{
    TempHome home;
    remember();
    SessionWindow session;
    session.window.setText(TextField::Text_Titel, QStringLiteral("Vor dem Abmelden"));
    session.window.setNotes(QStringLiteral("Notiz vor dem Abmelden"));

    QCOMPARE(commitDataInEventLoop(), 42); // nothing ended the program
    QVERIFY(session.window.isVisible());
    QCOMPARE(storedTitle(home), QStringLiteral("Vor dem Abmelden"));
    QCOMPARE(FileState(home.notesFile()).bytes, QByteArray("Notiz vor dem Abmelden"));
}

void TestSessionEnd::closeAfterCommitData_data()
{
    // What changes after the data were saved, because the logout was cancelled; "" for nothing.
    QTest::addColumn<QString>("notesLater");
    QTest::addColumn<QString>("titleLater");
    QTest::addRow("nothing changed") << ""
                                     << "";
    QTest::addRow("notes changed") << "Notiz\r\nnach dem Abbruch"
                                   << "";
    QTest::addRow("title changed") << ""
                                   << "Nach dem Abbruch";
}

void TestSessionEnd::closeAfterCommitData()
{
    QFETCH(QString, notesLater);
    QFETCH(QString, titleLater);
    TempHome home;
    remember();
    SessionWindow session;
    session.window.setText(TextField::Text_Titel, QStringLiteral("Vor dem Abmelden"));
    session.window.setNotes(QStringLiteral("Notiz vor dem Abmelden"));
    QCOMPARE(commitDataInEventLoop(), 42);
    const FileState committed(home.notesFile());

    if (!notesLater.isEmpty())
        session.window.setNotes(notesLater);
    if (!titleLater.isEmpty())
        session.window.setText(TextField::Text_Titel, titleLater);
    QVERIFY(session.window.close());

    if (notesLater.isEmpty())
        QVERIFY(FileState(home.notesFile()) == committed); // not written a second time
    else
        QCOMPARE(FileState(home.notesFile()).bytes, notesLater.toLatin1());
    QCOMPARE(storedTitle(home), titleLater.isEmpty() ? QStringLiteral("Vor dem Abmelden") : titleLater);
}

void TestSessionEnd::unsavableNotesOnCommitDataAskNothing()
{
    TempHome home;
    home.blockDataFolder();
    SessionWindow session;
    session.window.setNotes(QStringLiteral("Notiz"));

    ModalWatch watch;
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression(QStringLiteral("^Die Notizen konnten nicht gespeichert werden: ")));
    QCOMPARE(commitDataInEventLoop(), 42);
    QVERIFY(!watch.seen());
    QVERIFY(session.window.isVisible());
    session.window.hide(); // no close: that would ask, as the user is there
}

void TestSessionEnd::sessionEndClosesWithoutAsking()
{
    // The session manager's "die" reaches Qt as a request to quit from the platform, which
    // QCoreApplication::quit() makes too.
    TempHome home;
    home.blockDataFolder();
    SessionWindow session;
    session.window.setNotes(QStringLiteral("Notiz"));

    ModalWatch watch;
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression(QStringLiteral("^Die Notizen konnten nicht gespeichert werden: ")));
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QTimer patience; // a fault must not hang the test
    patience.setSingleShot(true);
    connect(&patience, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    patience.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!watch.seen());
    QVERIFY(!session.window.isVisible());
}

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
