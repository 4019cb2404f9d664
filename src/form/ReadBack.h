#pragma once

struct ReadSettings;
class WindowControls;

// Puts a statement read back from code into the window the way start-up puts the remembered
// settings there: control by control, in start-up's order, each setter running the control's
// reaction as if the user had made the change, so the at-once keys are written by those
// reactions and nothing else. Fields the statement leaves alone keep their values. Then the
// statement's tab is selected and the code regenerated.
namespace ReadBack {

void apply(WindowControls &window, const ReadSettings &read);

} // namespace ReadBack
