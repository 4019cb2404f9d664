#pragma once

class QWidget;

// The Tab key moves through the controls as they are read: from top to bottom, and from left to
// right within a row, container by container (a frame's controls before the next frame's, a tab
// control's tab row before its pages).
namespace VisualTabOrder {

// Orders every control below root that takes the focus by Tab.
void apply(QWidget *root);

} // namespace VisualTabOrder
