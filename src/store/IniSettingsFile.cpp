#include "IniSettingsFile.h"

#include "LockPlace.h"
#include "StoreLog.h"
#include "StoreNotice.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>

namespace {

// The files that this run no longer writes; the empty path stands for "no place at all".
QSet<QString> &heldFiles()
{
    static QSet<QString> files;
    return files;
}

void hold(const QString &path, const QString &notice)
{
    if (heldFiles().contains(path))
        return;
    heldFiles().insert(path);
    StoreNotice::tell(lcStore(), notice);
}

QString unreadNotice(const QString &path, const QString &reason)
{
    return IniSettingsFile::tr(
        "Die Einstellungen in %1 konnten nicht vollständig gelesen werden (%2). Sie werden in "
        "dieser Sitzung nicht gespeichert.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

IniSettingsFile::IniSettingsFile(const QString &path)
    : m_path(path)
{
    if (path.isEmpty()) {
        hold(path,
            tr("Es ist kein Ordner für die Einstellungen bekannt (HOME ist nicht gesetzt). Sie werden in "
               "dieser Sitzung nicht gespeichert."));
        return;
    }
    const WholeFile read = WholeFile::read(path, sizeLimit);
    if (read.outcome == WholeFile::Outcome::Refused)
        hold(path, unreadNotice(path, read.reason));
    else
        m_file = IniFile(read.bytes);
}

std::optional<QString> IniSettingsFile::value(const QString &section, const QString &key) const
{
    return m_file.value(section, key);
}

bool IniSettingsFile::hasSection(const QString &section) const
{
    return m_file.hasSection(section);
}

bool IniSettingsFile::writable() const
{
    return !m_path.isEmpty() && !heldFiles().contains(m_path);
}

void IniSettingsFile::setValue(const QString &section, const QString &key, const QString &text)
{
    const Change change{section, key, text};
    apply(m_file, change);
    m_changes.append(change);
}

void IniSettingsFile::removeSection(const QString &section)
{
    const Change change{section, {}, {}};
    apply(m_file, change);
    m_changes.append(change);
}

void IniSettingsFile::apply(IniFile &file, const Change &change) const
{
    if (change.key.isEmpty())
        file.removeSection(change.section);
    else
        file.setValue(change.section, change.key, change.text);
}

bool IniSettingsFile::save()
{
    if (!writable())
        return false;
    if (m_changes.isEmpty())
        return true;

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // The lock other programs of the same maker take too. A lock that stays taken (a program that
    // hangs) ends the saving for this run instead of hanging it; so does a place that can hold no
    // lock at all (a folder, a FIFO, a device), at once.
    const QString lockFile = m_path + QStringLiteral(".lock");
    if (const QString problem = LockPlace::problem(lockFile); !problem.isEmpty()) {
        hold(m_path,
            tr("Die Einstellungsdatei %1 lässt sich nicht sperren (%2). Die Einstellungen werden in dieser "
               "Sitzung nicht gespeichert.")
                .arg(QDir::toNativeSeparators(m_path), problem));
        return false;
    }
    QLockFile lock(lockFile);
    if (!lock.tryLock(lockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError) {
            hold(m_path,
                tr("Die Einstellungsdatei %1 ist gesperrt (%2). Die Einstellungen werden in dieser Sitzung "
                   "nicht gespeichert.")
                    .arg(QDir::toNativeSeparators(m_path),
                        QDir::toNativeSeparators(m_path + QStringLiteral(".lock"))));
        } else {
            qCWarning(lcStore) << "Die Einstellungen konnten nicht gespeichert werden:" << m_path
                               << "(keine Sperre möglich)";
        }
        return false;
    }

    // Another program may have written the file since it was opened.
    const WholeFile current = WholeFile::read(m_path, sizeLimit);
    if (current.outcome == WholeFile::Outcome::Refused) {
        hold(m_path, unreadNotice(m_path, current.reason));
        return false;
    }
    IniFile file(current.bytes);
    for (const Change &change : std::as_const(m_changes))
        apply(file, change);
    const QByteArray bytes = file.bytes();
    if (bytes != current.bytes) {
        QSaveFile out(m_path);
        // commit() does not notice a write that fails while the buffer is flushed at closing
        // (full disk, size limit), so the flush is done and checked here.
        const bool written
            = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
        if (!written || !out.commit()) {
            qCWarning(lcStore) << "Die Einstellungen konnten nicht gespeichert werden:" << m_path
                               << out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    m_file = file;
    m_changes.clear();
    return true;
}
