#pragma once

#include "SettingsFile.h"

#include <QList>

// The settings in the registry key where Visual Basic's SaveSetting keeps them (Windows only):
// below the application's key one key per section, every value a REG_SZ text exactly as given, so
// that a VB program's GetSetting reads what Parlanto wrote and the other way round. Changes are
// kept in memory until save() writes them in their order.
class RegistrySettingsFile : public SettingsFile {
public:
    // key: the application's key below HKEY_CURRENT_USER.
    explicit RegistrySettingsFile(const QString &key);

    std::optional<QString> value(const QString &section, const QString &key) const override;
    bool hasSection(const QString &section) const override;
    bool writable() const override;
    void setValue(const QString &section, const QString &key, const QString &text) override;
    void removeSection(const QString &section) override;
    bool save() override;

private:
    struct Change {
        QString section;
        QString key; // empty: the section is removed
        QString text;
    };
    // The last change to the section, or to the key in it; null when there is none.
    const Change *lastChange(const QString &section, const QString &key) const;
    QString sectionKey(const QString &section) const;

    QString m_key;
    QList<Change> m_changes;
};
