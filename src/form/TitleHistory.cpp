#include "TitleHistory.h"

#include "WindowControls.h"
#include "gen/Blanks.h"
#include "store/SettingsBatch.h"
#include "store/SettingsStore.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>

namespace TitleHistory {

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

bool listedBefore(const QString &a, const QString &b)
{
    static const QCollator german = [] {
        QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        return collator;
    }();
    const int order = german.compare(a, b);
    return order != 0 ? order < 0 : a < b;
}

void fillTitleList(const SettingsStore &store, WindowControls &window)
{
    for (int n = 1; n <= slotCount; ++n) {
        const QString title = readSlot(store, n);
        if (!title.isEmpty())
            window.addTitleListItem(title);
    }
}

void addTitle(SettingsStore &store, WindowControls &window)
{
    const QString title = trimBlanks(window.text(TextField::Text_Titel)).toString();

    QStringList stored;
    for (int n = 1; n <= slotCount; ++n)
        stored.append(readSlot(store, n));
    if (stored.contains(title))
        return;

    // The shift reaches the disk as a whole or not at all, so no title ever stands in two slots.
    // A failure is passed over; the refill below shows whatever the store holds.
    const SettingsBatch batch;
    for (int n = 1; n < slotCount; ++n)
        store.writeValue(SettingsStore::application(), SettingsStore::section(), slotKey(n), stored.at(n));
    store.writeValue(SettingsStore::application(), SettingsStore::section(), slotKey(slotCount), title);

    const QString kept = window.text(TextField::Text_Titel);
    window.clearTitleList();
    fillTitleList(store, window);
    window.setText(TextField::Text_Titel, kept);
}

} // namespace TitleHistory
