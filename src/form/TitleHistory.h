#pragma once

#include <QString>

class SettingsStore;
class WindowControls;

// The titles of earlier copies, offered in the drop-down list of Text_Titel. They live in twenty
// slots "Top1" (oldest) to "Top20" (newest) of the section "Parlanto"; nothing is held in memory,
// every look and every refill reads the store.
namespace TitleHistory {

constexpr int slotCount = 20;

// Adds the title of every non-empty slot to the list; the box's text stays as it is.
void fillTitleList(const SettingsStore &store, WindowControls &window);
// Records the box's title, blanks trimmed, unless a slot already holds exactly that text.
void addTitle(SettingsStore &store, WindowControls &window);
// "Top" followed by n, for n from 1 to 20.
QString slotKey(int n);
// The order of the title list, as a German reader expects it: letter case aside, "ä" beside "a"
// and "ß" beside "ss". Titles that compare equal that way ("Affe", "affe") stand in the order of
// their characters' codes, so the list never depends on the order of adding.
bool listedBefore(const QString &a, const QString &b);

} // namespace TitleHistory
