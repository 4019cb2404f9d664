/*
 * Loads the notes file into the window and writes it back on save, keeping what was read so that
 * an unedited list is not rewritten. load() tries the current place first and turns to earlier
 * places only when nothing is there. A file that cannot be read completely makes the keeper
 * read-only, and after that save() leaves every file alone. Between the two calls the keeper holds
 * the read bytes, their decoded text and form, and the text as the window showed it, so that edits
 * can be merged and the stored form kept.
 */
#include "NotesKeeper.h"

#include "NoteLines.h"
#include "StoreLocation.h"
#include "StoreLog.h"
#include "StoreNotice.h"
#include "WholeFile.h"
#include "WindowControls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("NotesKeeper", text);
}

} // namespace

// Both the keeper and the window become read-only before the user is told, so every later save()
// returns at once.
void NotesKeeper::refuse(WindowControls &window, const QString &notice)
{
    m_readOnly = true;
    window.setNotesReadOnly(true);
    StoreNotice::tell(lcNotes(), notice);
}

void NotesKeeper::load(WindowControls &window)
{
    const QString path = NotesFile::path();
    if (path.isEmpty()) {
        refuse(window,
            tr("Es ist kein Ordner für die Notizen bekannt (HOME ist nicht gesetzt). Sie werden in dieser "
               "Sitzung nicht gespeichert."));
        return;
    }
    QString source = path;
    WholeFile file = WholeFile::read(path, NotesFile::sizeLimit);
    // The first earlier file that is read completely is taken; any later earlier places are not
    // read at all.
    for (const QString &earlier : StoreLocation::earlierNotesFiles()) {
        if (file.outcome != WholeFile::Outcome::Missing)
            break;
        // An earlier place that cannot be read is left to itself: the notes go to the new one.
        const WholeFile found = WholeFile::read(earlier, NotesFile::sizeLimit);
        if (found.outcome == WholeFile::Outcome::Complete) {
            file = found;
            source = earlier;
        }
    }
    switch (file.outcome) {
    case WholeFile::Outcome::Missing:
        return;
    case WholeFile::Outcome::Refused:
        // Only the current path can end up here, because an earlier file replaces `file` only when
        // it was read completely. The message therefore names `path`.
        refuse(window,
            tr("Die Notizen in %1 konnten nicht vollständig gelesen werden (%2). Sie werden in dieser "
               "Sitzung nicht gespeichert.")
                .arg(QDir::toNativeSeparators(path), file.reason));
        return;
    case WholeFile::Outcome::Complete:
        break;
    }
    m_loaded = true;
    // Where the text came from. When it is an earlier place, save() cannot take the shortcut below
    // and writes the notes to the current path.
    m_source = source;
    m_bytes = file.bytes;
    m_stored = NotesFile::decode(file.bytes);
    window.setNotes(m_stored.text);
    // The text is read back from the window, so a later comparison with window.notes() finds no
    // change when the user edited nothing.
    m_shown = window.notes();
}

bool NotesKeeper::save(WindowControls &window)
{
    m_failure.clear();
    // Read-only mode counts as a successful save, and nothing is touched.
    if (m_readOnly)
        return true;
    const QString path = NotesFile::path();
    // With the memory box unchecked the file is removed instead. m_loaded turns false, so a later
    // save encodes the window's text afresh.
    if (window.check(CheckBox::Check_Memory) == 0) {
        if (!NotesFile::remove(path, &m_failure))
            return false;
        m_loaded = false;
        return true;
    }

    const QString current = window.notes();
    QByteArray bytes;
    // There are three cases. If nothing was edited, the bytes as read are used unchanged. If the
    // text was edited, the stored, shown and current texts are merged and encoded in the stored
    // form. If nothing was loaded, the current text is encoded in the default form.
    if (m_loaded && current == m_shown)
        bytes = m_bytes;
    else if (m_loaded)
        bytes = NotesFile::encode(NoteLines::merge(m_stored.text, m_shown, current), m_stored.form);
    else
        bytes = NotesFile::encode(current);
    // Unchanged and still in its place: the file stays as it is, untouched.
    if (m_loaded && m_source == path && bytes == m_bytes && QFileInfo::exists(path))
        return true;
    if (!NotesFile::write(path, bytes, &m_failure))
        return false;
    // The state now describes the written file, so a second save without edits finds bytes ==
    // m_bytes and skips the write.
    m_loaded = true;
    m_source = path;
    m_bytes = bytes;
    m_stored = NotesFile::decode(bytes);
    m_shown = current;
    return true;
}
