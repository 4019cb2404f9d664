#pragma once

#include "BoxSettings.h"
#include "VbCalls.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <variant>

// What the test button passes to its dialogs, computed from the same snapshot as the code, and
// the conversions that raise Visual Basic's run-time errors on the way.

// A whole number as Visual Basic converts a text for a Long argument: blanks around it are
// allowed; anything else that is not a number (a lone "-", "1-2", blanks only) is error 13, a
// number outside the 32-bit signed range error 6.
std::variant<qint32, VbError> toVbLong(const QString &text);

// The text as a box of VB shows it on a system whose ANSI code page is Windows-1252: each
// character outside that code page as "?".
QString inCodePage(const QString &text);

// The message box of the test on tab 0, or the error that keeps it from being shown.
std::variant<MsgBoxCall, VbError> msgBoxTestCall(const BoxSettings &settings);

// The input box of the test on tab 1, or the error that keeps it from being shown. The default
// value is what the generated expression gives at `now` under `locale`.
std::variant<InputBoxCall, VbError> inputBoxTestCall(
    const BoxSettings &settings, const QDateTime &now, const QLocale &locale);

// The default value alone, for each kind of Option_Default.
QString inputBoxDefaultValue(const BoxSettings &settings, const QDateTime &now, const QLocale &locale);

// The error box shown at the end of a run with a pending error: "Error ID:13" and so on.
MsgBoxCall errorBoxCall(const VbError &error);

// The message shown when the test is started on a tab without code.
MsgBoxCall wrongTabCall();

// What the code would have received from the test's message box: "Rückgabe: vbNo (7)".
QString returnedByMsgBox(int result);

// What the code would have received from the test's input box: the entry as a VB text,
// "Rückgabe: \"Gast\"", or for Cancel the string without memory that StrPtr tells apart.
QString returnedByInputBox(const std::optional<QString> &entry);
