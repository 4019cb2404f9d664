#pragma once

#include <functional>

class QWidget;

// Runs work once, right after the window has shown its first frame: the window's first paint posts
// it, so it runs when that frame is painted and on its way to the screen. For what the first frame
// does not need, so that the window appears sooner and lighter.
void afterFirstFrame(QWidget &window, std::function<void()> work);
