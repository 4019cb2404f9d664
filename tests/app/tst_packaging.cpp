#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Parlanto installs like a desktop program: the menu entry passes the desktop's own validator
// and an install into an empty folder puts each file where the desktop looks for it.
class TestPackaging : public QObject {
    Q_OBJECT
private slots:
    void desktopEntryIsValid();
    void desktopEntryStartsTheProgram_data();
    void desktopEntryStartsTheProgram();
    void installPutsEveryFileInPlace();

private:
    // The preprocessor joins the PARLANTO_SOURCE_DIR string macro and the literal into one path.
    static QString desktopEntry()
    {
        return QStringLiteral(PARLANTO_SOURCE_DIR "/resources/parlanto.desktop");
    }
    static QByteArray sha(const QString &path);
};

QByteArray TestPackaging::sha(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty hash, so two missing files would hash alike.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void TestPackaging::desktopEntryIsValid()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    QProcess process;
    // Merged so that one read collects both output streams for the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator, {desktopEntry()});
    QVERIFY(process.waitForFinished(30000));
    const QByteArray report = process.readAll();
    QVERIFY2(process.exitCode() == 0, report.constData());
    // Exit code 0 alone would still allow printed hints, so any output at all fails.
    QVERIFY2(report.trimmed().isEmpty(), report.constData()); // not even a hint
}

void TestPackaging::desktopEntryStartsTheProgram_data()
{
    QTest::addColumn<QString>("line");
    // Each row is a whole line as it must appear; the comparison is exact, so extra spaces or
    // another value fail.
    QTest::addRow("type") << "Type=Application";
    QTest::addRow("name") << "Name=Parlanto";
    QTest::addRow("command") << "Exec=parlanto";
    QTest::addRow("icon by theme name") << "Icon=parlanto";
    QTest::addRow("no terminal") << "Terminal=false";
    QTest::addRow("menu") << "Categories=Development;";
}

void TestPackaging::desktopEntryStartsTheProgram()
{
    QFETCH(QString, line);
    QFile file(desktopEntry());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Text mode turns CRLF into \n, so splitting on \n yields clean lines and contains() compares
    // whole lines.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(line));
}

void TestPackaging::installPutsEveryFileInPlace()
{
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (cmake.isEmpty())
        QSKIP("cmake is not on the PATH");
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Installs the already built tree into the temporary prefix, which is removed when prefix goes
    // out of scope.
    process.start(cmake,
        {QStringLiteral("--install"), QStringLiteral(PARLANTO_BINARY_DIR), QStringLiteral("--prefix"),
            prefix.path()});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray log = process.readAll();
    // On failure the install log becomes the message.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, log.constData());

    const QDir root(prefix.path());
    const QFileInfo program(root.filePath(QStringLiteral("bin/parlanto")));
    QVERIFY2(program.isFile() && program.isExecutable(), log.constData());
    QCOMPARE(sha(root.filePath(QStringLiteral("share/applications/parlanto.desktop"))), sha(desktopEntry()));
    QCOMPARE(sha(root.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/parlanto.svg"))),
        sha(QStringLiteral(PARLANTO_SOURCE_DIR "/resources/pictures/parlanto.svg")));
    QCOMPARE(sha(root.filePath(QStringLiteral("share/doc/parlanto/copyright"))),
        sha(QStringLiteral(PARLANTO_SOURCE_DIR "/resources/COPYRIGHT")));
    // The source entry must be readable; otherwise its hash is empty too, and the comparison above
    // could pass with both files missing.
    QVERIFY(!sha(desktopEntry()).isEmpty());
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
