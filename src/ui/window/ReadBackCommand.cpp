/*
 * Runs the read-code dialog; once it is accepted, ReadBack::apply sets the window's controls from
 * the statement read. A message box follows only when the statement left notes, listing them below
 * the confirmation line.
 */
#include "ui/window/ReadBackCommand.h"

#include "form/ReadBack.h"
#include "gen/VbConstants.h"
#include "ui/dialogs/ReadCodeDialog.h"
#include "ui/dialogs/VbDialogs.h"

#include <QCoreApplication>

void runReadBackCommand(WindowControls &window, VbDialogs &dialogs, QWidget *parent)
{
    ReadCodeDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const StatementRead &read = dialog.statement();
    ReadBack::apply(window, read.settings);
    // An accepted statement without notes changes the controls and shows no message.
    if (read.notes.isEmpty())
        return;
    MsgBoxCall notice;
    notice.prompt = QCoreApplication::translate("ReadBackCommand", "Der Code wurde eingelesen.")
        + QLatin1String("\r\n\r\n") + read.notes.join(QLatin1String("\r\n"));
    notice.style = Vb::noticeStyle;
    notice.title = QCoreApplication::translate("ReadBackCommand", "Code einlesen");
    dialogs.msgBox(parent, notice);
}
