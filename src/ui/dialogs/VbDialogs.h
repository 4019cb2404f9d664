#pragma once

#include "gen/VbCalls.h"

#include <QString>
#include <memory>
#include <optional>

class QWidget;

// The modal dialogs of the program: message boxes and input boxes that behave like Visual Basic's
// MsgBox and InputBox. The window shows every dialog through this seam, so tests can put a
// recording double in its place.
class VbDialogs {
public:
    virtual ~VbDialogs() = default;

    // Shows a modal message box and returns the Visual Basic result of the button the user chose
    // (Vb::Result: vbOK 1 to vbNo 7).
    virtual int msgBox(QWidget *parent, const MsgBoxCall &call) = 0;

    // Shows a modal input box; the entered text, or nothing when the user cancelled.
    virtual std::optional<QString> inputBox(QWidget *parent, const InputBoxCall &call) = 0;
};

// The real dialogs, on Qt Widgets.
std::unique_ptr<VbDialogs> makeVbDialogs();
