#pragma once

#include "IniFile.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QList>

// The settings in an INI file. save() takes the file's lock, reads the file again and applies the
// changes of this object in their order, so another program's changes in the meantime survive.
class IniSettingsFile : public SettingsFile {
    Q_DECLARE_TR_FUNCTIONS(IniSettingsFile)

public:
    explicit IniSettingsFile(const QString &path);

    std::optional<QString> value(const QString &section, const QString &key) const override;
    bool hasSection(const QString &section) const override;
    bool writable() const override;
    void setValue(const QString &section, const QString &key, const QString &text) override;
    void removeSection(const QString &section) override;
    bool save() override;

    // The largest settings file that is read; a bigger one is refused like an unreadable one.
    static constexpr qint64 sizeLimit = qint64{64} * 1024 * 1024;
    // How long save() waits for the lock of another program.
    static constexpr int lockWaitMs = 2000;

private:
    struct Change {
        QString section;
        QString key; // empty: the section is removed
        QString text;
    };
    void apply(IniFile &file, const Change &change) const;

    QString m_path;
    IniFile m_file;
    QList<Change> m_changes;
};
