#pragma once

#include <QString>

class SettingsStore;
class WindowControls;

// The window's side of the titles of earlier copies (store/TitleSlots): the drop-down list of
// Text_Titel that offers them, and the copy command's recording of the box's title.
namespace TitleHistory {

// Adds the title of every non-empty slot to the list; the box's text stays as it is.
void fillTitleList(const SettingsStore &store, WindowControls &window);
// Records the box's title, blanks trimmed, unless a slot already holds exactly that text, and
// then shows the slots anew.
void addTitle(SettingsStore &store, WindowControls &window);
// The order of the title list, as a German reader expects it: letter case aside, "ä" beside "a"
// and "ß" beside "ss". Titles that compare equal that way ("Affe", "affe") stand in the order of
// their characters' codes, so the list never depends on the order of adding.
bool listedBefore(const QString &a, const QString &b);

} // namespace TitleHistory
