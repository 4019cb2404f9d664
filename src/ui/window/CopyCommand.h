#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

class NotesKeeper;
class QWidget;
class SettingsStore;
class VbDialogs;
class WindowControls;

// The copy command behind cmd_Copy: the code goes to the clipboard, under a time-stamped header
// into the notes list when Check_VBCodeListe is set, the title into the history, and a notice
// confirms it unless NoMsgbox_Zwischenablage is checked. When the code holds a fault the form knows
// of, or when the code makes the notes list too large for the notes file, the notice names each
// one, whether a notice is wanted or not.
struct CopyContext {
    SettingsStore &store;
    WindowControls &window;
    VbDialogs &dialogs;
    QWidget *parent = nullptr;
    // What the notes file takes; nothing: the notes list is not checked against its size.
    const NotesKeeper *notes = nullptr;
};

void runCopyCommand(
    const CopyContext &context, const QString &code, const QDateTime &now, const QLocale &locale);

// The copy notice: "Code wurde kopiert." and each fault of the code on a line of its own.
QString copyNotice(const QStringList &faults);

// What a copy adds to the notes list: two CR LF pairs after a list that holds anything, the
// header line, CR LF and the code.
QString notesEntry(const QString &notes, const QString &code, const QDateTime &now, const QLocale &locale);
