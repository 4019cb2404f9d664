/*
 * Builds the two warning boxes under the title Parlanto: the notice opens without blocking and
 * deletes itself when closed, while the close question runs modally and maps the button that was
 * clicked to a CloseAnswer.
 */
#include "ui/dialogs/SaveProblemBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace SaveProblemBoxes {

namespace {

// The boxes' texts, translated under the name of the namespace.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SaveProblemBoxes)
};

} // namespace

void showNotice(QWidget *parent, const QString &text)
{
    auto *box
        = new QMessageBox(QMessageBox::Warning, QStringLiteral("Parlanto"), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("saveNotice"));
    // open() returns at once and nothing else keeps the box, so it must free itself when the user
    // closes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

CloseAnswer askOnClose(QWidget *parent, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Parlanto"),
        Texts::tr("Die Notizen konnten nicht gespeichert werden: %1.").arg(reason), QMessageBox::NoButton,
        parent);
    box.setObjectName(QStringLiteral("notesCloseQuestion"));
    QPushButton *retry = box.addButton(Texts::tr("&Wiederholen"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(Texts::tr("&Abbrechen"), QMessageBox::RejectRole);
    QPushButton *quit = box.addButton(Texts::tr("&Ohne Speichern beenden"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == retry)
        return CloseAnswer::Retry;
    if (box.clickedButton() == quit)
        return CloseAnswer::QuitWithoutSaving;
    // Any way out that is neither retry nor quit counts as Cancel, including Escape, which set on
    // cancel clicks it.
    return CloseAnswer::Cancel;
}

} // namespace SaveProblemBoxes
