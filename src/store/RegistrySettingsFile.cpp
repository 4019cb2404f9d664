/*
 * A settings store in the Windows registry under HKEY_CURRENT_USER\<m_key>\<section>. setValue()
 * and removeSection() only queue changes in m_changes. value() and hasSection() consult that queue
 * newest first before the registry, so reads already see pending changes. save() applies the queue
 * in order and then empties it. A change with an empty key stands for removing a whole section.
 */
#include "RegistrySettingsFile.h"

#include "StoreLog.h"

#include <qt_windows.h>

namespace {

// On Windows, QString's UTF-16 units match wchar_t. The pointer lives only as long as the QString,
// so it is passed straight into each call.
const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Registry names are compared without regard to letter case.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value as text: REG_SZ as SaveSetting writes it, and what other programs may have left in its
// place, REG_EXPAND_SZ unexpanded and numbers in decimal. Any other kind reads as missing.
std::optional<QString> textOf(DWORD type, const QByteArray &data)
{
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        // Two bytes per UTF-16 unit; an odd final byte is dropped.
        QString text(reinterpret_cast<const QChar *>(data.constData()), data.size() / 2);
        // The terminating NUL belongs to the storage, not to the text; a value may lack it.
        if (text.endsWith(QChar(0)))
            text.chop(1);
        return text;
    }
    case REG_DWORD:
        if (data.size() == sizeof(DWORD))
            return QString::number(*reinterpret_cast<const DWORD *>(data.constData()));
        return std::nullopt;
    case REG_QWORD:
        if (data.size() == sizeof(quint64))
            return QString::number(*reinterpret_cast<const quint64 *>(data.constData()));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

RegistrySettingsFile::RegistrySettingsFile(const QString &key)
    : m_key(key)
{
}

const RegistrySettingsFile::Change *RegistrySettingsFile::lastChange(
    const QString &section, const QString &key) const
{
    // The newest change wins. A section removal (empty key) matches every key of its section, so
    // it hides an earlier setValue, while a setValue made after it shows again.
    for (auto change = m_changes.crbegin(); change != m_changes.crend(); ++change) {
        if (sameName(change->section, section) && (change->key.isEmpty() || sameName(change->key, key)))
            return &*change;
    }
    return nullptr;
}

QString RegistrySettingsFile::sectionKey(const QString &section) const
{
    return m_key + u'\\' + section;
}

std::optional<QString> RegistrySettingsFile::value(const QString &section, const QString &key) const
{
    // A pending removal answers "missing" without asking the registry.
    if (const Change *change = lastChange(section, key))
        return change->key.isEmpty() ? std::nullopt : std::optional<QString>(change->text);

    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(sectionKey(section)), 0, KEY_QUERY_VALUE, &handle)
        != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    // This first call passes no buffer and only learns the type and the needed size.
    LSTATUS status = RegQueryValueExW(handle, wide(key), nullptr, &type, nullptr, &size);
    QByteArray data;
    // Another program may change the value between the two calls.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        data.resize(qsizetype(size));
        status = RegQueryValueExW(
            handle, wide(key), nullptr, &type, reinterpret_cast<BYTE *>(data.data()), &size);
        if (status == ERROR_SUCCESS) {
            // The buffer is trimmed to the bytes actually returned.
            data.resize(qsizetype(size));
            break;
        }
    }
    RegCloseKey(handle);
    return status == ERROR_SUCCESS ? textOf(type, data) : std::nullopt;
}

bool RegistrySettingsFile::hasSection(const QString &section) const
{
    // The latest change of the section decides: a removal means false, a setValue means true.
    for (auto change = m_changes.crbegin(); change != m_changes.crend(); ++change) {
        if (sameName(change->section, section))
            return !change->key.isEmpty();
    }
    HKEY handle = nullptr;
    // Only whether the key opens is checked, so an empty section counts as present.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(sectionKey(section)), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool RegistrySettingsFile::writable() const
{
    return true;
}

void RegistrySettingsFile::setValue(const QString &section, const QString &key, const QString &text)
{
    m_changes.append({section, key, text});
}

void RegistrySettingsFile::removeSection(const QString &section)
{
    m_changes.append({section, {}, {}});
}

bool RegistrySettingsFile::save()
{
    bool saved = true;
    for (const Change &change : std::as_const(m_changes)) {
        const QString path = sectionKey(change.section);
        if (change.key.isEmpty()) {
            // RegDeleteTreeW removes the key with all its subkeys and values. A key that is
            // already missing counts as removed.
            const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, wide(path));
            if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND)
                continue;
            qCWarning(lcStore) << "Die Einstellungen konnten nicht gelöscht werden:" << path << "Fehler"
                               << status;
            // A failure does not stop the remaining changes; it only makes save() return false.
            saved = false;
            continue;
        }
        HKEY handle = nullptr;
        LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE,
            KEY_SET_VALUE, nullptr, &handle, nullptr);
        if (status == ERROR_SUCCESS) {
            // The text with its terminating NUL, as SaveSetting stores it.
            const DWORD bytes = DWORD((change.text.size() + 1) * sizeof(wchar_t));
            status = RegSetValueExW(handle, wide(change.key), 0, REG_SZ,
                reinterpret_cast<const BYTE *>(wide(change.text)), bytes);
            RegCloseKey(handle);
        }
        if (status != ERROR_SUCCESS) {
            qCWarning(lcStore) << "Die Einstellungen konnten nicht gespeichert werden:" << path << change.key
                               << "Fehler" << status;
            saved = false;
        }
    }
    // The queue is cleared even when some changes failed, so failed changes are not retried and
    // later reads go to the registry again.
    m_changes.clear();
    return saved;
}
