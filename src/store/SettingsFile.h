#pragma once

#include <QString>
#include <memory>
#include <optional>

// One application's settings as SettingsStore reads and changes them: loaded when opened, changed
// in memory, written back by save(). On Windows the registry; elsewhere the INI file of
// StoreLocation, which is written only when it was read completely, under its lock (never waiting
// for it for ever), and atomically. When a file cannot be read completely or its lock stays taken,
// the store writes nothing more in this run and tells the user once (StoreNotice).
class SettingsFile {
public:
    static std::unique_ptr<SettingsFile> open(const QString &application);
    virtual ~SettingsFile() = default;

    virtual std::optional<QString> value(const QString &section, const QString &key) const = 0;
    virtual bool hasSection(const QString &section) const = 0;
    // False when this run may not write the store.
    virtual bool writable() const = 0;
    virtual void setValue(const QString &section, const QString &key, const QString &text) = 0;
    virtual void removeSection(const QString &section) = 0;
    // Writes the changes made since opening; false when they could not be written.
    virtual bool save() = 0;
};
