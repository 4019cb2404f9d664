#include "RegistrySettingsFile.h"

#include <QStringList>

RegistrySettingsFile::RegistrySettingsFile(const QString &key)
    : m_settings(key, QSettings::NativeFormat)
{
}

std::optional<QString> RegistrySettingsFile::value(const QString &section, const QString &key) const
{
    const QVariant value = m_settings.value(section + u'/' + key);
    if (!value.isValid())
        return std::nullopt;
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (value.canConvert<QString>())
        return value.toString();
    return std::nullopt;
}

bool RegistrySettingsFile::hasSection(const QString &section) const
{
    return m_settings.childGroups().contains(section, Qt::CaseInsensitive);
}

bool RegistrySettingsFile::writable() const
{
    return m_settings.status() == QSettings::NoError;
}

void RegistrySettingsFile::setValue(const QString &section, const QString &key, const QString &text)
{
    m_settings.setValue(section + u'/' + key, text);
}

void RegistrySettingsFile::removeSection(const QString &section)
{
    m_settings.remove(section);
}

bool RegistrySettingsFile::save()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
