#pragma once

// Combo boxes as screen readers announce them: by their name (the accessible name or the text of
// the label whose buddy they are), with the chosen text as their value, the text part and the
// list as their children. Qt's own interface on Linux gives the chosen text as the name, so "Hallo
// Welt" would be read instead of "Überschrift / Titel".
namespace ComboBoxAccessible {

// Puts this interface in place for every combo box of the program; once is enough.
void install();

} // namespace ComboBoxAccessible
