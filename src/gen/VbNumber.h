#pragma once

#include <QStringView>
#include <QtGlobal>

// The value of a whole-number literal as Visual Basic takes it: decimal digits, or &H and &O
// numbers, each with an optional type suffix (% Integer, & Long). A hexadecimal or octal number of
// at most 16 bits without a suffix is an Integer, so &HFFFF is -1; up to 32 bits it is a Long.
struct VbNumber {
    enum Kind {
        Whole, // fits an Integer or a Long
        NotWhole, // a fraction, an exponent or a floating-point suffix
        TooBig, // beyond what its type holds
    };
    Kind kind = Whole;
    qint64 value = 0;

    static VbNumber parse(QStringView literal);
};
