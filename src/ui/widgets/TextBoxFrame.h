#pragma once

class QAbstractScrollArea;

// Keeps the frame of a text box whole where Qt draws the window 1.25 or 1.5 times as large (at 120
// or 144 dots per inch). There the box's edges fall between the screen's pixels; the text area and
// the scroll bars, which are widgets of their own inside the frame, are rounded outwards and
// would paint over one side or another of the frame's line. One pixel of the box's own colour
// between the line and what lies inside keeps the line clear at any size.
namespace TextBoxFrame {

void keepWhole(QAbstractScrollArea *box);

} // namespace TextBoxFrame
