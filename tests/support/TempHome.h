#pragma once

#include "store/StoreLocation.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// Removes a key below HKEY_CURRENT_USER with all it holds (only Windows has a registry).
inline void removeRegistryKey([[maybe_unused]] const QString &key)
{
#ifdef Q_OS_WIN
    const qsizetype parent = key.lastIndexOf(u'\\');
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\") + key.left(parent), QSettings::NativeFormat)
        .remove(key.mid(parent + 1));
#endif
}

// Points XDG_CONFIG_HOME and XDG_DATA_HOME at fresh, empty folders for as long as it lives, so a
// test sees a first start and leaves nothing behind; on Windows, where those variables mean
// nothing, the store's test root does the same (a registry key of the test's own, removed again at
// the end). Create one per test function (or per initTestCase) before anything reads the settings
// store or the notes file, and let it go before the next one is made.
class TempHome {
public:
    TempHome()
        : m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
        , m_oldData(qgetenv("XDG_DATA_HOME"))
    {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("config"));
        root.mkpath(QStringLiteral("data"));
        root.mkpath(QStringLiteral("runtime"));
        qputenv("XDG_CONFIG_HOME", configPath().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dataPath().toLocal8Bit());
        StoreLocation::setTestRoot(m_dir.path());
        m_registryRoot = StoreLocation::registryRoot();
    }
    ~TempHome()
    {
        removeRegistryKey(m_registryRoot);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
        StoreLocation::setTestRoot(QString());
    }
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    QString configPath() const { return m_dir.path() + QStringLiteral("/config"); }
    QString dataPath() const { return m_dir.path() + QStringLiteral("/data"); }
    // For programs the test starts (XDG_RUNTIME_DIR); the test's own process keeps its folder.
    QString runtimePath() const { return m_dir.path() + QStringLiteral("/runtime"); }
    QString settingsFile() const { return configPath() + QStringLiteral("/Made by Vaskel.conf"); }
    QString notesFile() const { return dataPath() + QStringLiteral("/Parlanto.txt"); }

    // A plain file takes the place of the data folder, so the notes file can be neither written
    // nor its folder created, not even by root; unblockDataFolder() makes room again.
    void blockDataFolder()
    {
        QDir(dataPath()).removeRecursively();
        QFile blocker(dataPath());
        blocker.open(QIODevice::WriteOnly);
    }
    void unblockDataFolder()
    {
        QFile::remove(dataPath());
        QDir().mkpath(dataPath());
    }

private:
    QTemporaryDir m_dir;
    QString m_registryRoot;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};
