#pragma once

#include "SettingsFile.h"

#include <QSettings>

// The settings in the registry key where Visual Basic's SaveSetting keeps them, every value a
// REG_SZ text.
class RegistrySettingsFile : public SettingsFile {
public:
    explicit RegistrySettingsFile(const QString &key);

    std::optional<QString> value(const QString &section, const QString &key) const override;
    bool hasSection(const QString &section) const override;
    bool writable() const override;
    void setValue(const QString &section, const QString &key, const QString &text) override;
    void removeSection(const QString &section) override;
    bool save() override;

private:
    QSettings m_settings;
};
