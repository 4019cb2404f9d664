/*
 * Keeps the window's title list in step with the stored title history. fillTitleList adds each
 * stored title as the title box would hold it, and addTitle records the trimmed title, then
 * rebuilds the list from the store while keeping the box's text. listedBefore orders titles by
 * German collation, ignoring case.
 */
#include "TitleHistory.h"

#include "FormSteps.h"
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
    // Titles the collator ranks equal, such as "Abc" and "abc", fall back to plain string order,
    // so "Abc" comes first.
    return order != 0 ? order < 0 : a < b;
}

void fillTitleList(const SettingsStore &store, WindowControls &window)
{
    // A title edited into the store by hand may hold a line break, which the title box does not.
    for (const QString &title : TitleSlots::titles(store))
        window.addTitleListItem(FormSteps::heldToBox(TextField::Text_Titel, title));
}

void addTitle(SettingsStore &store, WindowControls &window)
{
    // When record returns false, the list and the box stay as they are.
    if (!TitleSlots::record(store, trimBlanks(window.text(TextField::Text_Titel)).toString()))
        return;
    const QString kept = window.text(TextField::Text_Titel);
    window.clearTitleList();
    fillTitleList(store, window);
    window.setText(TextField::Text_Titel, kept);
}

} // namespace TitleHistory
