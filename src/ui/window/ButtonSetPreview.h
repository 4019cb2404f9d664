#pragma once

#include "gen/VbConstants.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <iterator>

class QWidget;

// The pictures of the button-set preview: a miniature message box, title bar, a short prompt and
// the row of buttons of one Option_Button set, drawn with the window's own style so the buttons
// look like the real ones, with the captions of the real message box. As "Test" shows it, the
// chosen default button is drawn as the default, "Hilfe" comes last when the Help button is on,
// and with right-to-left reading the row and the title bar are mirrored. Each picture is drawn on
// first use and kept.
class ButtonSetPreview {
    Q_DECLARE_TR_FUNCTIONS(ButtonSetPreview)

public:
    static constexpr int setCount = int(std::size(Vb::buttonSets));
    static QSize pictureSize() { return QSize(221, 47); }

    struct Choice {
        int set = 0; // the index of Vb::buttonSets
        int defaultButton = 0; // 0 for vbDefaultButton1, then the index of Vb::defaultButtons plus 1
        bool help = false;
        bool rightToLeft = false;
    };

    // The buttons as they stand on screen, from left to right, and which of them is the default.
    struct Row {
        QStringList captions;
        int defaultIndex = 0;
    };
    static Row row(const Choice &choice);

    // The picture of a choice for `look` (its style, palette and pixel ratio); a null pixmap for a
    // set that Vb::buttonSets does not have.
    QPixmap picture(const Choice &choice, const QWidget &look);

private:
    QHash<int, QPixmap> m_pictures;
};
