#pragma once

class QButtonGroup;

// Tab stops once in an option group, at its selected member (at its first while none is
// selected), as in every other dialog a keyboard user meets; the arrow keys move within the group.
namespace GroupTabStop {

// Keeps the group's tab stop on its selected member from now on. The members keep their places
// in the tab order.
void follow(QButtonGroup *group);

} // namespace GroupTabStop
