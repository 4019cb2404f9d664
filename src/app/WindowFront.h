#pragma once

class QWidget;

// Brings the window to the front for another start of the program: out of the taskbar if it was
// minimised, raised and made active, together with a modal dialog that is open on it. Where the
// window manager refuses to hand over the focus (as X11 window managers may, against focus
// stealing), the window asks for attention in the taskbar instead.
void bringToFront(QWidget &window);
