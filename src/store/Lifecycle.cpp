#include "Lifecycle.h"

#include "SettingsStore.h"
#include "WindowControls.h"

// Placeholder until the sequences land; keeps the libraries linkable.
namespace Lifecycle {
void startUp(SettingsStore &, WindowControls &) { }
void shutDown(SettingsStore &, WindowControls &) { }
void reset(SettingsStore &, WindowControls &) { }
void toggleRemember(SettingsStore &, WindowControls &) { }
void toggleNoCopyNotice(SettingsStore &, WindowControls &) { }
} // namespace Lifecycle
