#include "SettingsStore.h"

#include "SettingForm.h"
#include "SettingsBatch.h"
#include "SettingsFile.h"

#include <array>
#include <memory>

namespace {

struct KeyEntry {
    SettingKey key;
    const char *name;
    SettingForm form;
    const char *defaultText;
};

// The form of a control's key follows from the kind of control.
#define PARLANTO_FORM_OF_Option SettingForm::Index
#define PARLANTO_FORM_OF_Enter SettingForm::Index
#define PARLANTO_FORM_OF_Check SettingForm::Check
#define PARLANTO_FORM_OF_Text SettingForm::FreeText

// Every key of the section "Parlanto" except the title history, in the order of SettingKey: a
// key's entry is found by its number.
constexpr std::array<KeyEntry, size_t(settingKeyCount)> keyTable{
    {{SettingKey::Option, "Option", SettingForm::Boolean, "False"},
        {SettingKey::NoMsgbox_Zwischenablage, "NoMsgbox_Zwischenablage", SettingForm::Boolean, "False"},
        {SettingKey::Fenster, "Fenster", SettingForm::FreeText, ""},
#define PARLANTO_SWITCH_ENTRY(kind, control, key, stored, saved, regenerates)                                \
    {SettingKey::key, #key, PARLANTO_FORM_OF_##kind, stored},
        PARLANTO_FORM_SWITCHES(PARLANTO_SWITCH_ENTRY)
#undef PARLANTO_SWITCH_ENTRY
#define PARLANTO_CONTROL_ENTRY(kind, control, key, stored, saved, regenerates, step, initial)                \
    {SettingKey::key, #key, PARLANTO_FORM_OF_##kind, stored},
            PARLANTO_FORM_CONTROLS(PARLANTO_CONTROL_ENTRY)
#undef PARLANTO_CONTROL_ENTRY
    }};

constexpr bool inEnumOrder()
{
    for (size_t i = 0; i < keyTable.size(); ++i) {
        if (keyTable[i].key != SettingKey(i))
            return false;
    }
    return true;
}
static_assert(inEnumOrder(), "the key table lists the keys in the order of SettingKey");

const KeyEntry &entry(SettingKey key)
{
    return keyTable[size_t(key)];
}

// The open store of the active SettingsBatch, if any. Outside a batch each operation opens the
// store afresh: nothing is cached between calls, and the location follows the environment of the
// moment.
SettingsFile *batchFile = nullptr;
QString batchApplication;

// Runs use(file, batched) on the batch's store for that application, else on a fresh one.
template <typename Use> auto withStore(const QString &application, Use use)
{
    if (batchFile && batchApplication == application)
        return use(*batchFile, true);
    const std::unique_ptr<SettingsFile> file = SettingsFile::open(application);
    return use(*file, false);
}

} // namespace

QString SettingsStore::application()
{
    return QStringLiteral("Made by Vaskel");
}
QString SettingsStore::section()
{
    return QStringLiteral("Parlanto");
}

QString SettingsStore::readValue(
    const QString &application, const QString &section, const QString &key, const QString &defaultText) const
{
    return withStore(application,
        [&](const SettingsFile &file, bool) { return file.value(section, key).value_or(defaultText); });
}

bool SettingsStore::writeValue(
    const QString &application, const QString &section, const QString &key, const QString &text)
{
    return withStore(application, [&](SettingsFile &file, bool batched) {
        if (!file.writable())
            return false;
        // The same text again needs no trip to the disk: reactions write back what start-up read.
        if (file.value(section, key) == text)
            return true;
        file.setValue(section, key, text);
        return batched || file.save();
    });
}

bool SettingsStore::deleteSection(const QString &application, const QString &section)
{
    return withStore(application, [&](SettingsFile &file, bool batched) {
        if (!file.writable() || !file.hasSection(section))
            return false;
        file.removeSection(section);
        return batched || file.save();
    });
}

QString SettingsStore::keyName(SettingKey key) const
{
    return QString::fromLatin1(entry(key).name);
}

QString SettingsStore::read(SettingKey key) const
{
    return readValue(application(), section(), keyName(key), settingDefault(key));
}

bool SettingsStore::write(SettingKey key, const QString &text)
{
    return writeValue(application(), section(), keyName(key), text);
}

SettingForm settingForm(SettingKey key)
{
    return entry(key).form;
}

QString settingDefault(SettingKey key)
{
    return QString::fromLatin1(entry(key).defaultText);
}

SettingsBatch::SettingsBatch(const QString &application)
{
    if (batchFile)
        return;
    m_file = SettingsFile::open(application);
    batchFile = m_file.get();
    batchApplication = application;
}

SettingsBatch::~SettingsBatch()
{
    commit();
}

bool SettingsBatch::commit()
{
    if (!m_file)
        return true;
    batchFile = nullptr;
    const bool ok = m_file->save();
    m_file.reset();
    return ok;
}
