#pragma once

#include "SettingsStore.h"

#include <QString>
#include <memory>

class SettingsFile;

// Gathers the writes of one sequence into a single pass over the disk. While an object lives,
// every SettingsStore write and section deletion for its application changes the store in memory
// only, and every read sees those changes; commit() or the destructor then writes them out
// together, all or nothing. Inside a batch writeValue cannot know the outcome and returns true.
// A batch opened while another is active leaves the writing to the outer one.
class SettingsBatch {
public:
    explicit SettingsBatch(const QString &application = SettingsStore::application());
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch &) = delete;
    SettingsBatch &operator=(const SettingsBatch &) = delete;

    // False when the changes could not be written.
    bool commit();

private:
    std::unique_ptr<SettingsFile> m_file;
};
