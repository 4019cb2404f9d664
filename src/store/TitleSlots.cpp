#include "TitleSlots.h"

#include "SettingsBatch.h"
#include "SettingsStore.h"

namespace TitleSlots {

namespace {

QString readSlot(const SettingsStore &store, int n)
{
    return store.readValue(SettingsStore::application(), SettingsStore::section(), slotKey(n), QString());
}

} // namespace

QString slotKey(int n)
{
    return QStringLiteral("Top") + QString::number(n);
}

QStringList titles(const SettingsStore &store)
{
    QStringList found;
    for (int n = 1; n <= slotCount; ++n) {
        const QString title = readSlot(store, n);
        if (!title.isEmpty())
            found.append(title);
    }
    return found;
}

bool record(SettingsStore &store, const QString &title)
{
    QStringList stored;
    for (int n = 1; n <= slotCount; ++n)
        stored.append(readSlot(store, n));
    if (stored.contains(title))
        return false;

    // The shift reaches the disk as a whole or not at all, so no title ever stands in two slots.
    // A failure is passed over; whoever looks next sees whatever the store holds.
    const SettingsBatch batch;
    for (int n = 1; n < slotCount; ++n)
        store.writeValue(SettingsStore::application(), SettingsStore::section(), slotKey(n), stored.at(n));
    store.writeValue(SettingsStore::application(), SettingsStore::section(), slotKey(slotCount), title);
    return true;
}

} // namespace TitleSlots
