#pragma once

#include <QString>

// Keeps the notes file's own line breaks through an edit of the list. The list box turns every
// kind of line break (CR LF, a lone CR or LF, U+2028, U+2029) into its own, and the window hands
// the list out with CR LF; so the lines are compared as the window showed them right after
// loading and as it shows them now. A line the user left alone is written back as the file held
// it, with its own line break; a changed line keeps the line break of the line it replaces; a new
// line ends in CR LF.
namespace NoteLines {

// stored: the file's text; shown: the window's list right after loading it; current: the list now.
QString merge(const QString &stored, const QString &shown, const QString &current);

// When another program changed the file since it was loaded: base is the text both started from,
// ours the text this run would write, theirs what the file holds now. Every line of theirs stays
// where it is, with its own line break, except a line of base that ours removed and theirs left
// alone; every line that ours added or changed is put in after the line of base it followed, and
// after the lines that theirs added there. No line of either side is lost.
QString mergeWithOutside(const QString &base, const QString &ours, const QString &theirs);

} // namespace NoteLines
