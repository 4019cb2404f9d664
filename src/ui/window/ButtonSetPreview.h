#pragma once

#include "gen/VbConstants.h"

#include <QPixmap>
#include <iterator>

class QWidget;

// The pictures of the button-set preview: a miniature message box, title bar, a short prompt and
// the row of buttons of one Option_Button set, drawn with the window's own style so the buttons
// look like the real ones, with the captions of the real message box. Each picture is drawn on
// first use and kept.
class ButtonSetPreview {
public:
    static constexpr int setCount = int(std::size(Vb::buttonSets));
    static QSize pictureSize() { return QSize(221, 47); }

    // The picture of set 0 to 5 for `look` (its style, palette and pixel ratio); a null pixmap for
    // any other index.
    QPixmap picture(int set, const QWidget &look);

private:
    QPixmap m_pictures[setCount];
};
