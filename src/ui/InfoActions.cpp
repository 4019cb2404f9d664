#include "InfoActions.h"

// Placeholder until the info window lands; keeps the libraries linkable.
void showAboutWindow(QWidget *) { }
void openMakerPage(int) { }
MsgBoxCall helpArgumentNote() { return {}; }
