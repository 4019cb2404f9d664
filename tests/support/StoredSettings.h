#pragma once

#include "TempHome.h"
#include "store/SettingsStore.h"
#include "store/StoreLocation.h"

#include <QFile>
#include <QSettings>
#include <QString>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// The settings store seen from outside, where the user's other programs find it: on Linux the INI
// file of the test's folder, read by QSettings; on Windows the test's registry key, read through
// the registry's own functions, where a value counts only as a REG_SZ text (any other kind reads
// as "<Typ n>", so a comparison names it). A value that is not there reads as "<fehlt>".
class StoredSettings {
public:
    explicit StoredSettings(const TempHome &home, const QString &application = SettingsStore::application())
        : m_file(home.configPath() + u'/' + application + QStringLiteral(".conf"))
        , m_key(StoreLocation::registryKey(application))
    {
    }

    bool exists() const
    {
#ifdef Q_OS_WIN
        return keyExists(m_key);
#else
        return QFile::exists(m_file);
#endif
    }

    bool hasSection(const QString &section) const
    {
#ifdef Q_OS_WIN
        return keyExists(m_key + u'\\' + section);
#else
        return QSettings(m_file, QSettings::IniFormat).childGroups().contains(section);
#endif
    }

    QString value(const QString &section, const QString &key) const
    {
#ifdef Q_OS_WIN
        HKEY handle = nullptr;
        const QString path = m_key + u'\\' + section;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
            return missing();
        DWORD type = 0;
        DWORD size = 0;
        QByteArray data;
        LSTATUS status = RegQueryValueExW(handle, wide(key), nullptr, &type, nullptr, &size);
        if (status == ERROR_SUCCESS) {
            data.resize(qsizetype(size));
            status = RegQueryValueExW(
                handle, wide(key), nullptr, &type, reinterpret_cast<BYTE *>(data.data()), &size);
        }
        RegCloseKey(handle);
        if (status != ERROR_SUCCESS)
            return missing();
        if (type != REG_SZ)
            return QStringLiteral("<Typ %1>").arg(type);
        // The stored text ends in exactly one NUL, as SaveSetting writes it.
        QString text(reinterpret_cast<const QChar *>(data.constData()), qsizetype(size) / 2);
        if (!text.endsWith(QChar(0)))
            return QStringLiteral("<ohne abschließende Null>");
        text.chop(1);
        return text;
#else
        const QVariant value = QSettings(m_file, QSettings::IniFormat).value(section + u'/' + key);
        return value.isValid() ? value.toString() : missing();
#endif
    }

    static QString missing()
    {
        return QStringLiteral("<fehlt>");
    }

private:
#ifdef Q_OS_WIN
    static const wchar_t *wide(const QString &text)
    {
        return reinterpret_cast<const wchar_t *>(text.utf16());
    }

    static bool keyExists(const QString &path)
    {
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, KEY_READ, &handle) != ERROR_SUCCESS)
            return false;
        RegCloseKey(handle);
        return true;
    }
#endif

    QString m_file;
    QString m_key;
};
