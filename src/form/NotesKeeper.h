#pragma once

#include "store/NotesFile.h"
#include "store/Outcome.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class WindowControls;

// The notes file between start-up and shut-down. Start-up loads the file into the list and keeps
// what it read and what the window showed; shut-down writes the list back only when it changed,
// and then keeps every line the user did not touch as the file held it (NoteLines), so a close
// without an edit leaves the file byte for byte as it was. A file that could not be read
// completely, or that is larger than NotesFile::sizeLimit, is never written over or removed in
// this run: the list is read-only, and the user is told why at start.
class NotesKeeper {
    Q_DECLARE_TR_FUNCTIONS(NotesKeeper)

public:
    // Puts the file's text into the window's list. On Windows, while the file does not exist yet,
    // the notes of an earlier version's place are read instead, so they carry over.
    void load(WindowControls &window);

    // Writes the list into the file when Check_Memory is set, else removes the file; failed, and
    // why, when that did not succeed.
    Outcome save(WindowControls &window);

    // Whether save() would have to refuse the list `notes` for its size: the file it makes would
    // pass NotesFile::sizeLimit. Never for a list that is not kept in the file.
    bool wouldPassLimit(const WindowControls &window, const QString &notes) const;

private:
    void refuse(WindowControls &window, const QString &notice);

    bool m_readOnly = false;
    bool m_loaded = false; // the list started from a file
    QString m_source; // the file it was read from
    QByteArray m_bytes; // that file's bytes
    NotesFile::Content m_stored; // their text
    QString m_shown; // the list as the window showed it after loading
};
