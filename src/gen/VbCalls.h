#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What a Visual Basic MsgBox or InputBox call passes to its dialog, and the run-time errors that
// keep a call from being made. The test button, the program's own notices and the error box all
// describe their dialogs this way; the dialogs take nothing else.

struct VbError {
    int number = 0;
    QString description;

    static VbError typeMismatch(); // 13 "Typen unverträglich"
    static VbError overflow(); // 6 "Überlauf"
    bool operator==(const VbError &other) const
    {
        return number == other.number && description == other.description;
    }
};

// A VB-style message box: also used for the program's own notices and the error box.
struct MsgBoxCall {
    QString prompt; // with real line breaks (CR LF, or a lone CR in the program's own notices)
    qint32 style = 0; // buttons + icon + default button + help + right-to-left + right alignment
    QString title; // empty: an empty title bar text
    std::optional<QString> helpFile; // passed only together with helpContext
    std::optional<double> helpContext;
    // For the program's own notes: the width in pixels at which the prompt's lines wrap, so that
    // prose stays readable. 0, as for Visual Basic's box: the box grows up to two thirds of the
    // screen's width before it wraps.
    int wrapWidth = 0;
};

struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
    std::optional<qint32> xTwips; // from the left edge of the screen; none: centred horizontally
    std::optional<qint32> yTwips; // from the top edge; none: about a third down the screen
};
