#pragma once

#include <QString>
#include <Qt>

class QFont;
class QLabel;
class QScreen;
class QWidget;

// Parts shared by the message box and the input box.
//
// The prompt of a message box or input box as the dialogs show it. A prompt arrives with the
// line breaks a Visual Basic program uses (CR LF, a lone CR or a lone LF); a label breaks lines
// only at LF (TextBoxBreaks::toWidget makes every break one), and breaks long lines only between
// words. These helpers turn the prompt into the lines the label shows, so that nothing is cut off
// however long a word or a line is.

// Breaks each line that is wider than maxWidth pixels in font: between words where it can,
// inside a word that alone is too wide. The blanks at a break point are dropped.
QString vbWrapLines(const QString &text, const QFont &font, int maxWidth, Qt::LayoutDirection direction);

// The screen a dialog shown over parent belongs to: the parent's screen, else the primary one.
QScreen *vbDialogScreen(const QWidget *parent);

// A plain-text label named "prompt" that shows prompt with its line breaks, wrapped at maxWidth.
QLabel *vbCreatePromptLabel(const QString &prompt, int maxWidth, QWidget *parent);

// The label itself, or, when it is taller than maxHeight, a frameless scroll area holding it.
QWidget *vbFitPromptHeight(QLabel *label, int maxHeight, QWidget *parent);

// Qt's X11 and Wayland backends put the application's name into a title bar whose text is
// empty; a dialog whose title is empty shows an empty title bar all the same. Call when the
// dialog is about to be shown (its window exists then); windowTitle() stays empty.
void vbShowEmptyTitle(QWidget *dialog);
