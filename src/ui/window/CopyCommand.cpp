/*
 * Copies the generated code to the clipboard and, when Check_VBCodeListe is set, appends it to the
 * notes under a header stamped with the short date and long time. runCopyCommand collects the
 * code's faults from a snapshot of the form before it touches the notes. It then adds a size
 * warning if the notes keeper says the grown notes pass its limit, records the title in the
 * history, and shows one notice built by copyNotice. Any warning forces that notice, in the
 * warning style, even when the menu item that suppresses the copy notice is checked.
 */
#include "ui/window/CopyCommand.h"

#include "form/FormSteps.h"
#include "form/NotesKeeper.h"
#include "form/TitleHistory.h"
#include "form/WindowControls.h"
#include "gen/BoxSettings.h"
#include "gen/CodeFaults.h"
#include "gen/VbConstants.h"
#include "gen/VbDateTime.h"
#include "store/SettingsStore.h"
#include "ui/dialogs/VbDialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// Gives the file's texts a tr() under the CopyCommand translation context without needing a
// QObject.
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
    // An empty notes list gets no leading blank lines, so its first entry starts directly with the
    // header.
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

    // A fault of the code is a warning, not a confirmation: it is told also when no notice is
    // wanted. So is a list that the close could no longer keep.
    QStringList warnings = CodeFaults::of(FormSteps::snapshot(context.window), code);
    if (isSet(context.window.check(CheckBox::Check_VBCodeListe))) {
        context.window.appendNotes(notesEntry(context.window.notes(), code, now, locale));
        // This is checked after the entry is appended, so the size tested includes this code;
        // without a notes keeper no size warning is ever added.
        if (context.notes && context.notes->wouldPassLimit(context.window, context.window.notes()))
            warnings += CopyCommandTexts::tr(
                "Mit diesem Code werden die Notizen größer als %1, und eine so große Datei liest "
                "Parlanto beim nächsten Start nicht; kürzen Sie die Liste unter \"meine Codes\", sonst "
                "werden die Notizen beim Beenden nicht gespeichert.")
                            .arg(NotesFile::sizeLimitText());
    }

    TitleHistory::addTitle(context.store, context.window);

    if (!warnings.isEmpty() || !context.window.menuChecked(MenuItem::NoMsgbox_Zwischenablage)) {
        MsgBoxCall notice;
        notice.prompt = copyNotice(warnings);
        notice.style = warnings.isEmpty() ? Vb::noticeStyle : Vb::warningStyle;
        notice.title = QStringLiteral("Parlanto");
        context.dialogs.msgBox(context.parent, notice);
    }
}

QString copyNotice(const QStringList &faults)
{
    QStringList lines{CopyCommandTexts::tr("Code wurde kopiert.")};
    lines += faults;
    return lines.join(QLatin1String("\r\n"));
}
