#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// Where a window stands is where its frame stands: the title bar and border that the window
// manager puts around it. The manager adds the frame only when the window is shown, so a window
// is placed by its frame with the margins it is expected to get, and placed once more as soon as
// the real margins are known, when they differ.
namespace FramePlacement {

// The top left corner of a frame of frameSize at topLeft, moved back inside area where it sticks
// out. A frame larger than area stands at its top or left edge, so that the title bar stays in
// reach.
QPoint keptInside(QPoint topLeft, const QSize &frameSize, const QRect &area);

// The top left corner of a frame of frameSize centred on area and kept inside it.
QPoint centred(const QSize &frameSize, const QRect &area);

// The frame margins window is expected to get: its own once it has a frame, else those of its
// parent's window, else those of another shown window of the program, else none.
QMargins expectedMargins(const QWidget *window);

// Puts the frame of window, which is not shown yet, at the corner that framePosition gives for
// the frame's margins, and again once the window is shown and its real margins differ.
void place(QWidget *window, const std::function<QPoint(const QMargins &)> &framePosition);

} // namespace FramePlacement
