#pragma once

#include "BoxSettings.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <variant>

// What the test button passes to its dialogs, computed from the same snapshot as the code, and
// the run-time errors that the conversions raise. Error numbers and descriptions are those a
// Visual Basic programmer knows.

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
};

struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
    std::optional<qint32> xTwips; // from the left edge of the screen; none: centred horizontally
    std::optional<qint32> yTwips; // from the top edge; none: about a third down the screen
};

// A whole number as Visual Basic converts a text for a Long argument: blanks around it are
// allowed; anything else that is not a number (a lone "-", "1-2", blanks only) is error 13, a
// number outside the 32-bit signed range error 6.
std::variant<qint32, VbError> toVbLong(const QString &text);

// The message box of the test on tab 0, or the error that keeps it from being shown.
std::variant<MsgBoxCall, VbError> msgBoxTestCall(const BoxSettings &settings);

// The input box of the test on tab 1, or the error that keeps it from being shown. The default
// value is what the generated expression gives at `now` under `locale`.
std::variant<InputBoxCall, VbError> inputBoxTestCall(
    const BoxSettings &settings, const QDateTime &now, const QLocale &locale);

// The default value alone, for each of the eleven kinds of Option_Default.
QString inputBoxDefaultValue(const BoxSettings &settings, const QDateTime &now, const QLocale &locale);

// The error box shown at the end of a run with a pending error: "Error ID:13" and so on.
MsgBoxCall errorBoxCall(const VbError &error);

// The message shown when the test is started on a tab without code.
MsgBoxCall wrongTabCall();
