#include "NotesKeeper.h"

#include "WindowControls.h"
#include "store/NoteLines.h"
#include "store/StoreLocation.h"
#include "store/StoreLog.h"
#include "store/StoreNotice.h"
#include "store/WholeFile.h"

#include <QDir>
#include <QFileInfo>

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
        refuse(window,
            tr("Die Notizen in %1 konnten nicht vollständig gelesen werden (%2). Sie werden in dieser "
               "Sitzung nicht gespeichert.")
                .arg(QDir::toNativeSeparators(path), file.reason));
        return;
    case WholeFile::Outcome::Complete:
        break;
    }
    m_loaded = true;
    m_source = source;
    m_bytes = file.bytes;
    m_stored = NotesFile::decode(file.bytes);
    window.setNotes(m_stored.text);
    m_shown = window.notes();
}

Outcome NotesKeeper::save(WindowControls &window)
{
    if (m_readOnly)
        return Outcome::done();
    const QString path = NotesFile::path();
    if (window.check(CheckBox::Check_Memory) == 0) {
        // Into the trash, where the user can take the deletion back.
        Outcome removed = NotesFile::remove(path, NotesFile::Previous::PutAside);
        if (removed)
            m_loaded = false;
        return removed;
    }

    const QString current = window.notes();
    // Unchanged: the file stays as it is, untouched, also when another program changed or
    // removed it in the meantime.
    if (m_loaded && m_source == path && current == m_shown)
        return Outcome::done();
    const QString ours = m_loaded ? NoteLines::merge(m_stored.text, m_shown, current) : current;
    const NotesFile::Form form = m_loaded ? m_stored.form : NotesFile::Form::CodePage;
    const QByteArray ourBytes = NotesFile::encode(ours, form);

    // Another program may have written the file since it was loaded or last saved.
    const bool fromHere = m_loaded && m_source == path;
    Outcome written = NotesFile::update(path, [&](const std::optional<QByteArray> &now) {
        std::optional<QByteArray> bytes = ourBytes;
        if (now && (!fromHere || *now != m_bytes)) {
            const NotesFile::Content theirs = NotesFile::decode(*now);
            const QString base = fromHere ? m_stored.text : QString();
            bytes = NotesFile::encode(NoteLines::mergeWithOutside(base, ours, theirs.text), theirs.form);
            qCInfo(lcNotes).noquote()
                << tr("%1 wurde von einem anderen Programm geändert; die Notizen werden "
                      "mit dieser Fassung zusammengeführt.")
                       .arg(QDir::toNativeSeparators(path));
        }
        if (now && bytes == *now)
            bytes.reset();
        return bytes;
    });
    if (!written)
        return written;
    // What the list holds now, as the base of the next save; a file that holds more than that (the
    // lines of another program) is merged with again.
    m_loaded = true;
    m_source = path;
    m_bytes = ourBytes;
    m_stored = NotesFile::decode(ourBytes);
    m_shown = current;
    return Outcome::done();
}

bool NotesKeeper::wouldPassLimit(const WindowControls &window, const QString &notes) const
{
    if (m_readOnly || window.check(CheckBox::Check_Memory) == 0)
        return false;
    const NotesFile::Form form = m_loaded ? m_stored.form : NotesFile::Form::CodePage;
    return NotesFile::encode(notes, form).size() > NotesFile::sizeLimit;
}
