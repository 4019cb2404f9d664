#include "TitleHistory.h"

#include "WindowControls.h"
#include "gen/Blanks.h"
#include "store/TitleSlots.h"

#include <QCollator>
#include <QLocale>

namespace TitleHistory {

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
    for (const QString &title : TitleSlots::titles(store))
        window.addTitleListItem(title);
}

void addTitle(SettingsStore &store, WindowControls &window)
{
    if (!TitleSlots::record(store, trimBlanks(window.text(TextField::Text_Titel)).toString()))
        return;
    const QString kept = window.text(TextField::Text_Titel);
    window.clearTitleList();
    fillTitleList(store, window);
    window.setText(TextField::Text_Titel, kept);
}

} // namespace TitleHistory
