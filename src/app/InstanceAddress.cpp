#include "app/InstanceAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <sddl.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The user's security identifier ("S-1-5-21-…"), the same in every session of the user and never
// another user's, unlike the user's name; the name when the identifier cannot be read.
QString userIdentifier()
{
    QString identifier;
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        QByteArray buffer(qsizetype(size), '\0');
        wchar_t *text = nullptr;
        if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)
            && ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
            identifier = QString::fromWCharArray(text);
            LocalFree(text);
        }
        CloseHandle(token);
    }
    return identifier.isEmpty() ? qEnvironmentVariable("USERNAME") : identifier;
}
#endif

} // namespace

InstanceAddress InstanceAddress::forThisUser()
{
#ifdef Q_OS_UNIX
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()
        ? runtime + QStringLiteral("/parlanto")
        : QDir::tempPath() + QStringLiteral("/parlanto-") + QString::number(::geteuid());
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return {{}, {},
            tr("der Ordner %1 lässt sich nicht anlegen: %2")
                .arg(folder, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    // A folder someone else made, or opened to others, or a link in its place is not ours to trust.
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0) {
        return {{}, {}, tr("der Ordner %1 gehört nicht allein diesem Benutzer").arg(folder)};
    }
    return {folder + QStringLiteral("/instance"), folder + QStringLiteral("/instance.lock"), {}};
#else
    // A named pipe of the user's (QLocalServer::UserAccessOption lets no one else connect); the
    // temporary folder is the user's own here.
    return {QStringLiteral("Parlanto-") + userIdentifier(),
        QDir::tempPath() + QStringLiteral("/Parlanto-instance.lock"), {}};
#endif
}
