/*
 * Picks the backend when compiling: a registry key on Windows and an INI file elsewhere, both
 * placed by StoreLocation.
 */
#include "SettingsFile.h"

#include "StoreLocation.h"

#ifdef Q_OS_WIN
#include "RegistrySettingsFile.h"
#else
#include "IniSettingsFile.h"
#endif

std::unique_ptr<SettingsFile> SettingsFile::open(const QString &application)
{
#ifdef Q_OS_WIN
    return std::make_unique<RegistrySettingsFile>(StoreLocation::registryKey(application));
#else
    return std::make_unique<IniSettingsFile>(StoreLocation::settingsFile(application));
#endif
}
