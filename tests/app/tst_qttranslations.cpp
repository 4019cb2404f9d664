// Qt's own texts, such as the entries of a text box's context menu, are German like the window.

#include "app/QtTranslations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void contextMenuOfATextBoxIsGerman()
    {
        QVERIFY(installQtGermanTranslations(*QCoreApplication::instance()));

        QLineEdit box;
        box.setText(QStringLiteral("Hallo Welt"));
        box.selectAll();
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList entries;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(entries.contains(QStringLiteral("Kopieren")), qPrintable(entries.join(QLatin1String(", "))));
        QVERIFY2(entries.contains(QStringLiteral("Einfügen")), qPrintable(entries.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
