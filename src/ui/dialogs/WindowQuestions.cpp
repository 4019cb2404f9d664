#include "ui/dialogs/WindowQuestions.h"

#include "ui/widgets/UrlOpener.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace WindowQuestions {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WindowQuestions", text);
}

} // namespace

bool confirmReset(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Parlanto"),
        tr("Alle gespeicherten Einstellungen und die Titelliste zurücksetzen?"), QMessageBox::NoButton,
        parent);
    box.setObjectName(QStringLiteral("resetQuestion"));
    QPushButton *reset = box.addButton(tr("Zurücksetzen"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == reset;
}

void addressNotOpened(QWidget *parent, const QUrl &url)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Parlanto"),
        tr("Die Adresse konnte nicht geöffnet werden:\n%1").arg(url.toDisplayString()), QMessageBox::Ok,
        parent);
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
