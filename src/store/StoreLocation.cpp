/*
 * Works out where settings and notes live from environment variables, a test root that takes
 * precedence over the defaults, and fixed places on each platform. Every function builds its path
 * afresh on each call, so a changed environment or test root takes effect at once. An empty result
 * means there is no place, and the paths built on a folder (settingsFile, notesFile) pass that
 * emptiness on.
 */
#include "StoreLocation.h"

#include <QCryptographicHash>
#include <QDir>

namespace StoreLocation {

namespace {

// It is kept as a function-local static so it exists on first use; while it is empty, no test
// redirects the places.
QString &testRoot()
{
    static QString root;
    return root;
}

// A relative or unset variable counts as absent and gives an empty string.
QString absoluteVariable(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// An XDG folder: the variable when it holds an absolute path, else the test root's sub-folder,
// else the folder below HOME.
[[maybe_unused]] QString xdgFolder(const char *variable, const QString &testFolder, const QString &belowHome)
{
    if (QString folder = absoluteVariable(variable); !folder.isEmpty())
        return folder;
    if (!testRoot().isEmpty())
        return testRoot() + u'/' + testFolder;
    if (const QString home = absoluteVariable("HOME"); !home.isEmpty())
        return home + u'/' + belowHome;
    return QString();
}

} // namespace

QString configFolder()
{
#ifdef Q_OS_WIN
    // Windows keeps the settings in the registry, so without a test root there is no config
    // folder.
    return testRoot().isEmpty() ? QString() : testRoot() + QStringLiteral("/config");
#else
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral("config"), QStringLiteral(".config"));
#endif
}

QString dataFolder()
{
#ifdef Q_OS_WIN
    if (!testRoot().isEmpty())
        return testRoot() + QStringLiteral("/data");
    const QString appData = qEnvironmentVariable("APPDATA");
    return appData.isEmpty() ? QString()
                             : QDir::fromNativeSeparators(appData) + QStringLiteral("/Made by Vaskel");
#else
    return xdgFolder("XDG_DATA_HOME", QStringLiteral("data"), QStringLiteral(".local/share"));
#endif
}

QString settingsFile(const QString &application)
{
    const QString folder = configFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + application + QStringLiteral(".conf");
}

QString registryRoot()
{
    if (testRoot().isEmpty())
        return QStringLiteral("Software\\VB and VBA Program Settings");
    // A key of the test's own, named after its folder.
    const QByteArray name = QCryptographicHash::hash(testRoot().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("Software\\Parlanto Tests\\") + QString::fromLatin1(name);
}

QString registryKey(const QString &application)
{
    return registryRoot() + u'\\' + application;
}

QString notesFile()
{
    const QString folder = dataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Parlanto.txt");
}

QStringList earlierNotesFiles()
{
#ifdef Q_OS_WIN
    // Under a test root, both earlier places are fixed paths below it, in the same newest-first
    // order.
    if (!testRoot().isEmpty())
        return {testRoot() + QStringLiteral("/VirtualStore/Parlanto.txt"),
            testRoot() + QStringLiteral("/C/Parlanto.txt")};
    QStringList files;
    if (const QString local = qEnvironmentVariable("LOCALAPPDATA"); !local.isEmpty())
        files << QDir::fromNativeSeparators(local) + QStringLiteral("/VirtualStore/Parlanto.txt");
    // This is added even without LOCALAPPDATA, so the list is never empty on Windows.
    files << QStringLiteral("C:/Parlanto.txt");
    return files;
#else
    return {};
#endif
}

void setTestRoot(const QString &root)
{
    testRoot() = root;
}

} // namespace StoreLocation
