#pragma once

#include <QString>

class QWidget;

// The two boxes that tell the user about a save that does not happen: a notice at start (the
// notes or settings will not be saved in this run, and why), and the question when the window
// closes and the notes cannot be saved.
namespace SaveProblemBoxes {

// Shown without waiting for an answer, so the window stays usable and can be ended from outside.
void showNotice(QWidget *parent, const QString &text);

enum class CloseAnswer {
    Retry, // "Wiederholen": try to save again
    Cancel, // "Abbrechen": the window stays open
    QuitWithoutSaving, // "Ohne Speichern beenden"
};

CloseAnswer askOnClose(QWidget *parent, const QString &reason);

} // namespace SaveProblemBoxes
