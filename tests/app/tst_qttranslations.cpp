// Qt's own texts, such as the entries of a text box's context menu, are German like the window;
// the program installs them once its window has shown the first frame.

#include "app/Application.h"
#include "app/QtTranslations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void installedAfterTheFirstFrame(); // first: nothing is installed yet
    void contextMenuOfATextBoxIsGerman();

private:
    static QStringList contextMenuEntries();
};

QStringList TestQtTranslations::contextMenuEntries()
{
    QLineEdit box;
    box.setText(QStringLiteral("Hallo Welt"));
    box.selectAll();
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    return entries;
}

void TestQtTranslations::contextMenuOfATextBoxIsGerman()
{
    QVERIFY(installQtGermanTranslations(*QCoreApplication::instance()));

    const QStringList entries = contextMenuEntries();
    QVERIFY2(entries.contains(QStringLiteral("Kopieren")), qPrintable(entries.join(QLatin1String(", "))));
    QVERIFY2(entries.contains(QStringLiteral("Einfügen")), qPrintable(entries.join(QLatin1String(", "))));
}

void TestQtTranslations::installedAfterTheFirstFrame()
{
    auto &application = *qobject_cast<QApplication *>(QCoreApplication::instance());
    setUpApplication(application);
    QWidget window;
    window.resize(200, 100);
    finishSetUpAfterFirstFrame(application, window);
    QVERIFY(contextMenuEntries().contains(QStringLiteral("Copy"))); // not yet

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY2(contextMenuEntries().contains(QStringLiteral("Kopieren")),
        qPrintable(contextMenuEntries().join(QLatin1String(", "))));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
