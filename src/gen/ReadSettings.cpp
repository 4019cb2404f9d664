/*
 * Copies a statement's read-back values into the form's settings and compares two such readings.
 * Both methods expand PARLANTO_FORM_CONTROLS once per field, so a field added to that list is
 * handled by both without edits here.
 */
#include "ReadSettings.h"

namespace {

// For a plain field in BoxSettings; an unset value leaves the field as it is.
template <typename T> void applyField(const std::optional<T> &value, T &field)
{
    if (value)
        field = *value;
}

// For a field that BoxSettings itself keeps optional.
template <typename T> void applyField(const std::optional<T> &value, std::optional<T> &field)
{
    if (value)
        field = *value;
}

} // namespace

void ReadSettings::applyTo(BoxSettings &settings) const
{
    // The tab is always copied, unlike the fields.
    settings.SSTab = SSTab;
#define PARLANTO_APPLY_FIELD(kind, control, key, stored, saved, regenerates, step, initial)                  \
    applyField(PARLANTO_FIELD(control), settings.PARLANTO_FIELD(control));
    PARLANTO_FORM_CONTROLS(PARLANTO_APPLY_FIELD)
#undef PARLANTO_APPLY_FIELD
}

bool ReadSettings::operator==(const ReadSettings &other) const
{
    // Once one field differs, && skips comparing the rest.
    bool same = SSTab == other.SSTab;
#define PARLANTO_SAME_FIELD(kind, control, key, stored, saved, regenerates, step, initial)                   \
    same = same && PARLANTO_FIELD(control) == other.PARLANTO_FIELD(control);
    PARLANTO_FORM_CONTROLS(PARLANTO_SAME_FIELD)
#undef PARLANTO_SAME_FIELD
    return same;
}
