#include "SettingsStore.h"

// Placeholder until the store lands; keeps the libraries linkable.
QString SettingsStore::application() { return QStringLiteral("Made by Vaskel"); }
QString SettingsStore::section() { return QStringLiteral("Parlanto"); }
QString SettingsStore::readValue(const QString &, const QString &, const QString &, const QString &d) const
{
    return d;
}
bool SettingsStore::writeValue(const QString &, const QString &, const QString &, const QString &) { return false; }
bool SettingsStore::deleteSection(const QString &, const QString &) { return false; }
QString SettingsStore::keyName(SettingKey) const { return {}; }
QString SettingsStore::read(SettingKey) const { return {}; }
bool SettingsStore::write(SettingKey, const QString &) { return false; }
