#include "LockPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#endif

namespace LockPlace {

QString problem(const QString &lockFile)
{
    const QString notAFile
        = QCoreApplication::translate("LockPlace", "an der Stelle von %1 steht keine gewöhnliche Datei")
              .arg(QDir::toNativeSeparators(lockFile));
#ifdef Q_OS_UNIX
    // stat() looks at the place (through a link) without opening what is there.
    struct stat status = {};
    if (::stat(QFile::encodeName(lockFile).constData(), &status) != 0)
        return QString(); // nothing there, or nothing to look at: QLockFile says why it fails
    return S_ISREG(status.st_mode) ? QString() : notAFile;
#else
    const QFileInfo info(lockFile);
    return !info.exists() || info.isFile() ? QString() : notAFile;
#endif
}

} // namespace LockPlace
