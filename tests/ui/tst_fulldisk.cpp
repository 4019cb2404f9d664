// Notes that do not fit on the disk any more. A preloaded library makes the data folder a disk
// with little room: the first write takes what fits, the next one fails with ENOSPC. The close
// question and the line on standard error name that cause, and the old file stays as it was.

#include "ModalAnswer.h"
#include "TestFiles.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

const QString fullDisk = QStringLiteral("Die Notizen konnten nicht gespeichert werden: auf dem Datenträger "
                                        "ist nicht genug Speicherplatz frei");

// Fills the test's data folder until the object goes.
class FullDataFolder {
public:
    FullDataFolder(const TempHome &home, int room)
    {
        qputenv(
            "PARLANTO_FULL_DISK_FOLDER", QFile::encodeName(QFileInfo(home.dataPath()).canonicalFilePath()));
        qputenv("PARLANTO_FULL_DISK_ROOM", QByteArray::number(room));
    }
    ~FullDataFolder() { qunsetenv("PARLANTO_FULL_DISK_FOLDER"); }
};

std::unique_ptr<MainWindow> windowWithNewNotes(const TempHome &home)
{
    writeFile(home.notesFile(), "alte Notiz\r\n");
    auto window = std::make_unique<MainWindow>(std::make_unique<RecordingDialogs>());
    window->setNotes(QStringLiteral("alte Notiz\r\n") + QString(300, u'x'));
    return window;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariable("LD_PRELOAD").contains(QStringLiteral("fulldisk")),
            "runs with the full-disk library preloaded (tests/CMakeLists.txt)");
    }
    void closeQuestionNamesFullDisk_data();
    void closeQuestionNamesFullDisk();
    void signalEndNamesFullDisk();
};

void TestFullDisk::closeQuestionNamesFullDisk_data()
{
    QTest::addColumn<int>("room");
    QTest::addRow("no room at all") << 0;
    QTest::addRow("room for a part") << 100;
}

void TestFullDisk::closeQuestionNamesFullDisk()
{
    QFETCH(int, room);
    TempHome home;
    std::unique_ptr<MainWindow> window = windowWithNewNotes(home);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const FullDataFolder full(home, room);
    QString asked;
    answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            asked = box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QStringLiteral("&Ohne Speichern beenden"))
                    button->click();
            }
        },
        [&] { return window->close(); });
    QVERIFY2(asked.startsWith(fullDisk), qPrintable(asked));
    QVERIFY(asked.endsWith(u'.'));
    QCOMPARE(fileBytes(home.notesFile()), QByteArray("alte Notiz\r\n"));
}

void TestFullDisk::signalEndNamesFullDisk()
{
    TempHome home;
    std::unique_ptr<MainWindow> window = windowWithNewNotes(home);
    const FullDataFolder full(home, 100);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^") + fullDisk));
    window->closeUnattended();
    QCOMPARE(fileBytes(home.notesFile()), QByteArray("alte Notiz\r\n"));
}

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
