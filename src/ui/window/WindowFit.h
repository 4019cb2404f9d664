#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QMainWindow;

namespace Ui {
class MainWindow;
}

// The window on every screen. The controls above and on the tabs stand in a scroll area and the
// bottom row of buttons in a bar of its own below it, so on a screen too small for the window the
// form scrolls while Test, copy and close stay in sight. Given more room than its base size, the
// form grows: the tabs, the result boxes, the notes list and the reference text take the room, the
// controls at the right edge move along with it, and the bottom row's buttons keep their widths.
// At the base size everything stands where the form puts it.
namespace WindowFit {

// The client area below the menu bar at the base size, 7470 x 7620 twips.
constexpr QSize clientSize(498, 508);

// Builds the scroll area and the button bar from the form's central widget.
void arrange(Ui::MainWindow &ui, QMainWindow &window);

// The window's size at which the form shows whole, as the window's layout gives it: the client
// size and the menu bar above it.
QSize baseSize(QMainWindow &window);

// The window's size for a screen's free area: the base size where the window fits with its frame,
// else as much as fits, and wider by a scroll bar when the height had to give way.
QSize fitted(const QSize &base, const QMargins &frame, const QRect &available, int scrollBarExtent);

// Gives the window the size that fits its screen (with the frame margins it has or is expected
// to get).
void fitToScreen(QMainWindow &window, const QMargins &frame);

} // namespace WindowFit
