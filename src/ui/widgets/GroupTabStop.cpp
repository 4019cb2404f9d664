/*
 * Lets a button group be reached by Tab at only one member: the checked one, or the first while
 * none is checked. follow places that stop at once and again each time a button becomes checked.
 */
#include "ui/widgets/GroupTabStop.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace GroupTabStop {

namespace {

void placeStop(const QButtonGroup *group)
{
    const QList<QAbstractButton *> members = group->buttons();
    if (members.isEmpty())
        return;
    const QAbstractButton *stop = group->checkedButton() ? group->checkedButton() : members.first();
    for (QAbstractButton *member : members) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        // Only the TabFocus bit changes, so clicks still focus every member.
        member->setFocusPolicy(member == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void follow(QButtonGroup *group)
{
    placeStop(group);
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [group](QAbstractButton *, bool checked) {
        // Unchecking the old button also emits the signal, but only the new check moves the stop.
        if (checked)
            placeStop(group);
    });
}

} // namespace GroupTabStop
