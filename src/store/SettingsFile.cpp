#include "SettingsFile.h"

#include "IniSettingsFile.h"
#include "RegistrySettingsFile.h"
#include "StoreLocation.h"

std::unique_ptr<SettingsFile> SettingsFile::open(const QString &application)
{
#ifdef Q_OS_WIN
    return std::make_unique<RegistrySettingsFile>(StoreLocation::registryKey(application));
#else
    return std::make_unique<IniSettingsFile>(StoreLocation::settingsFile(application));
#endif
}
