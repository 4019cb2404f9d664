#include "SettingsStore.h"

#include "SettingForm.h"
#include "SettingsBatch.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <array>
#include <memory>

namespace {

struct KeyEntry {
    SettingKey key;
    const char *name;
    SettingForm form;
    const char *defaultText;
};

// Every key of the section "Parlanto" except the title history, in the order start-up reads them,
// which is the order of SettingKey: a key's entry is found by its number.
constexpr std::array<KeyEntry, size_t(SettingKey::YPos) + 1> keyTable{{
    {SettingKey::MsgBox_Codelaenge, "MsgBox_Codelaenge", SettingForm::Index, "1"},
    {SettingKey::Option, "Option", SettingForm::Boolean, "False"},
    {SettingKey::NoMsgbox_Zwischenablage, "NoMsgbox_Zwischenablage", SettingForm::Boolean, "False"},
    {SettingKey::Check_Memory, "Check_Memory", SettingForm::Check, "1"},
    {SettingKey::Check_VBCodeListe, "Check_VBCodeListe", SettingForm::Check, "1"},
    {SettingKey::Combo_Enter, "Combo_Enter", SettingForm::Index, "0"},
    {SettingKey::txt_Dim, "txt_Dim", SettingForm::FreeText, "Ergebnis"},
    {SettingKey::Check_vbMsgBoxRight, "Check_vbMsgBoxRight", SettingForm::Check, "0"},
    {SettingKey::Check_RightToLeft, "Check_RightToLeft", SettingForm::Check, "0"},
    {SettingKey::Check_Komplett, "Check_Komplett", SettingForm::Check, "0"},
    {SettingKey::Option_Default, "Option_Default", SettingForm::Index, "2"},
    {SettingKey::txt_Context, "txt_Context", SettingForm::FreeText, ""},
    {SettingKey::txt_Helpfile, "txt_Helpfile", SettingForm::FreeText, ""},
    {SettingKey::Title, "Title", SettingForm::FreeText, "Hallo Welt"},
    {SettingKey::NoTitle, "NoTitle", SettingForm::Check, "0"},
    {SettingKey::BoxText, "BoxText", SettingForm::FreeText, "Hallo Welt"},
    {SettingKey::Button, "Button", SettingForm::Index, "0"},
    {SettingKey::Default, "Default", SettingForm::Index, "0"},
    {SettingKey::Symbol, "Symbol", SettingForm::Index, "0"},
    {SettingKey::Text_Vorgabe, "Text_Vorgabe", SettingForm::FreeText, ""},
    {SettingKey::Text_Bedinung, "Text_Bedinung", SettingForm::FreeText, ""},
    {SettingKey::Option_Norm, "Option_Norm", SettingForm::Index, "6"},
    {SettingKey::Check_IfThen, "Check_IfThen", SettingForm::Check, "0"},
    {SettingKey::Option_InputBoxBedingung, "Option_InputBoxBedingung", SettingForm::Index, "0"},
    {SettingKey::HelpButton, "HelpButton", SettingForm::Check, "0"},
    {SettingKey::XPos, "XPos", SettingForm::FreeText, ""},
    {SettingKey::YPos, "YPos", SettingForm::FreeText, ""},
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

// A fresh QSettings per operation: nothing is cached between calls, and the location follows the
// environment of the moment. QSettings remembers its default user folder after first use, so the
// file is named here rather than through the organisation constructor.
std::unique_ptr<QSettings> openStore(const QString &application)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + application,
        QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + u'/' + application + QStringLiteral(".conf"),
        QSettings::NativeFormat);
#endif
}

// The open store of the active SettingsBatch, if any.
QSettings *batchSettings = nullptr;
QString batchApplication;

// Runs use(settings, batched) on the batch's store for that application, else on a fresh one.
template <typename Use> auto withStore(const QString &application, Use use)
{
    if (batchSettings && batchApplication == application)
        return use(*batchSettings, true);
    const std::unique_ptr<QSettings> settings = openStore(application);
    return use(*settings, false);
}

bool synced(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool hasSection(const QSettings &settings, const QString &section)
{
#ifdef Q_OS_WIN
    return settings.childGroups().contains(section, Qt::CaseInsensitive);
#else
    return settings.childGroups().contains(section);
#endif
}

// The INI reader splits an unquoted value at its commas; a value typed by hand such as
// Title=Hallo, Welt comes back as a list and is put together again.
QString asText(const QVariant &value, const QString &defaultText)
{
    if (!value.isValid())
        return defaultText;
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (value.canConvert<QString>())
        return value.toString();
    return defaultText;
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
    return withStore(application, [&](const QSettings &settings, bool) {
        return asText(settings.value(section + u'/' + key), defaultText);
    });
}

bool SettingsStore::writeValue(
    const QString &application, const QString &section, const QString &key, const QString &text)
{
    return withStore(application, [&](QSettings &settings, bool batched) {
        if (settings.status() != QSettings::NoError)
            return false;
        const QString path = section + u'/' + key;
        const QVariant old = settings.value(path);
        // The same text again needs no trip to the disk: reactions write back what start-up read.
        if (old.metaType().id() == QMetaType::QString && old.toString() == text)
            return true;
        settings.setValue(path, text);
        return batched || synced(settings);
    });
}

bool SettingsStore::deleteSection(const QString &application, const QString &section)
{
    return withStore(application, [&](QSettings &settings, bool batched) {
        if (settings.status() != QSettings::NoError || !hasSection(settings, section))
            return false;
        settings.remove(section);
        return batched || synced(settings);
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
    if (batchSettings)
        return;
    m_settings = openStore(application);
    batchSettings = m_settings.get();
    batchApplication = application;
}

SettingsBatch::~SettingsBatch()
{
    commit();
}

bool SettingsBatch::commit()
{
    if (!m_settings)
        return true;
    batchSettings = nullptr;
    const bool ok = synced(*m_settings);
    m_settings.reset();
    return ok;
}
