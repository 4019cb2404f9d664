#pragma once

#include "gen/BoxSettings.h"
#include "gen/VbConstants.h"

#include <optional>

// When a control of the condition tab takes input, from the controls it depends on. The window
// and the test window both ask here, so that each rule is written once.
namespace Enabling {

// Text_Bedinung: while the condition is on and Option_Norm compares with the typed value.
inline bool comparedValue(int checkIfThen, const std::optional<int> &norm)
{
    return isSet(checkIfThen) && norm == Vb::customComparedValue;
}

// Check_SelectCase: a way of writing the complete form, so only with the condition and the
// complete form.
inline bool selectCase(int checkIfThen, int checkKomplett)
{
    return isSet(checkIfThen) && isSet(checkKomplett);
}

} // namespace Enabling
