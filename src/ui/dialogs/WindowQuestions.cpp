/*
 * Holds two main-window boxes built on QMessageBox and run modally with exec. openAddress tries
 * the desktop first and shows addressNotOpened only when that fails.
 */
#include "ui/dialogs/WindowQuestions.h"

#include "ui/widgets/UrlOpener.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace WindowQuestions {

namespace {

// The boxes' texts, translated under the name of the namespace.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WindowQuestions)
};

} // namespace

bool confirmReset(QWidget *parent)
{
    // NoButton, so that only the two buttons added below appear.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Parlanto"),
        Texts::tr("Alle gespeicherten Einstellungen und die Titelliste zurücksetzen?"), QMessageBox::NoButton,
        parent);
    box.setObjectName(QStringLiteral("resetQuestion"));
    QPushButton *reset = box.addButton(Texts::tr("&Zurücksetzen"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(Texts::tr("&Abbrechen"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so neither Enter nor Escape nor the close
    // box resets anything.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // False whenever the box was closed without the reset button.
    return box.clickedButton() == reset;
}

void addressNotOpened(QWidget *parent, const QUrl &url)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Parlanto"),
        Texts::tr("Die Adresse konnte nicht geöffnet werden:\n%1").arg(url.toDisplayString()),
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("addressNotOpened"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool openAddress(QWidget *parent, const QUrl &url)
{
    if (openUrlOnDesktop(url))
        return true;
    addressNotOpened(parent, url);
    return false;
}

} // namespace WindowQuestions
