#include "ui/window/CopyCommand.h"

#include "form/TitleHistory.h"
#include "form/WindowControls.h"
#include "gen/BoxSettings.h"
#include "gen/VbConstants.h"
#include "gen/VbDateTime.h"
#include "store/SettingsStore.h"
#include "ui/dialogs/VbDialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

struct CopyCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(CopyCommand)
};

} // namespace

QString notesEntry(const QString &notes, const QString &code, const QDateTime &now, const QLocale &locale)
{
    const QString header = QLatin1String("--- Erzeugt am ") + vbShortDate(now.date(), locale)
        + QLatin1Char(' ') + vbLongTime(now.time(), locale) + QLatin1Char(' ')
        + QString(64, QLatin1Char('-'));
    QString entry;
    if (!notes.isEmpty())
        entry += QLatin1String("\r\n\r\n");
    entry += header + QLatin1String("\r\n") + code;
    return entry;
}

void runCopyCommand(
    const CopyContext &context, const QString &code, const QDateTime &now, const QLocale &locale)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(code);
    }

    if (isSet(context.window.check(CheckBox::Check_VBCodeListe)))
        context.window.appendNotes(notesEntry(context.window.notes(), code, now, locale));

    TitleHistory::addTitle(context.store, context.window);

    if (!context.window.menuChecked(MenuItem::NoMsgbox_Zwischenablage)) {
        MsgBoxCall notice;
        notice.prompt = CopyCommandTexts::tr("Code wurde kopiert.");
        notice.style = Vb::noticeStyle;
        notice.title = QStringLiteral("Parlanto");
        context.dialogs.msgBox(context.parent, notice);
    }
}
