#pragma once

#include <QStringView>

// The Visual Basic constants and code fragments that Parlanto writes and reads: the flags of a
// message box, its results, the comparison operators and the default-value expressions of an
// input box. The generator, the code reader, the dialogs and the button-set preview all take them
// from here, so a value is written down once.
namespace Vb {

struct Constant {
    int value;
    QStringView name;
};

// Option_Button: the index is the value.
inline constexpr Constant buttonSets[] = {{0, u"vbOKOnly"}, {1, u"vbOKCancel"}, {2, u"vbAbortRetryIgnore"},
    {3, u"vbYesNoCancel"}, {4, u"vbYesNo"}, {5, u"vbRetryCancel"}};
inline constexpr int buttonSetMask = 0x7;

// Option_Symbol: member 0 ("kein Symbol") adds nothing.
inline constexpr Constant icons[]
    = {{16, u"vbCritical"}, {32, u"vbQuestion"}, {48, u"vbExclamation"}, {64, u"vbInformation"}};
inline constexpr int iconMask = 0x70;
inline constexpr int vbCritical = 16;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

// Option_Standartfläche: member 0 would be vbDefaultButton1, which the generator never writes.
inline constexpr Constant defaultButton1 = {0, u"vbDefaultButton1"};
inline constexpr Constant defaultButtons[]
    = {{256, u"vbDefaultButton2"}, {512, u"vbDefaultButton3"}, {768, u"vbDefaultButton4"}};
inline constexpr int defaultButtonMask = 0x300;

inline constexpr Constant helpButton = {16384, u"vbMsgBoxHelpButton"};
inline constexpr Constant rightToLeftReading = {1048576, u"vbMsgBoxRtlReading"};
inline constexpr Constant rightAligned = {524288, u"vbMsgBoxRight"};

// Flags of a message box that the form has no control for.
inline constexpr Constant applicationModal = {0, u"vbApplicationModal"};
inline constexpr Constant systemModal = {4096, u"vbSystemModal"};
inline constexpr Constant setForeground = {65536, u"vbMsgBoxSetForeground"};

// The styles of the program's own boxes: the error box (stop icon), the notices (information
// icon) and the warnings (exclamation icon), each with the OK button alone.
inline constexpr int errorBoxStyle = vbCritical;
inline constexpr int noticeStyle = vbInformation;
inline constexpr int warningStyle = vbExclamation;

// What a message box returns.
enum Result : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
inline constexpr Constant results[] = {{vbOK, u"vbOK"}, {vbCancel, u"vbCancel"}, {vbAbort, u"vbAbort"},
    {vbRetry, u"vbRetry"}, {vbIgnore, u"vbIgnore"}, {vbYes, u"vbYes"}, {vbNo, u"vbNo"}};

// Option_InputBoxBedingung, by index.
inline constexpr QStringView operators[] = {u"=", u"<", u">", u"<>", u">=", u"<="};

// Option_Norm, by index; member 6 compares with the text of Text_Bedinung and has no constant.
// vbOK came last, so that the indices older versions stored keep their meaning.
inline constexpr QStringView comparedConstants[]
    = {u"vbYes", u"vbNo", u"vbCancel", u"vbRetry", u"vbIgnore", u"vbAbort", {}, u"vbOK"};
inline constexpr int customComparedValue = 6;

// Option_Default, by index: the default-value argument of the input box with its comma. Member 2
// is the literal text of Text_Vorgabe between double quotes.
inline constexpr QStringView defaultArguments[] = {u", Date", u", Time", {}, u", Now",
    u", Format(Date, \"dddd\")", u", Year(Date)", u", Format(Date, \"mmmm\")", u", Format(Date, \"Ddd\")",
    u", Format(Date, \"Long Date\")", u", Format(Time, \"hh:mm\")", u", Format(Date, \"mmm\")"};
inline constexpr int literalDefault = 2;

// Combo_Enter, by list index: what stands for one line break of the prompt. Each separator closes
// the string literal, joins the line-break expression and opens the next literal.
inline constexpr QStringView lineBreakSeparators[]
    = {u"\" & vbCr & \"", u"\" & vbCrLf & \"", u"\" & Chr(13) & \""};
inline constexpr int chr13Separator = 2; // also for a list without a selected line

// Whether two texts are spelt exactly alike, for static_asserts that tie another table to these.
constexpr bool sameSpelling(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].unicode() != b[i].unicode())
            return false;
    }
    return true;
}

} // namespace Vb
