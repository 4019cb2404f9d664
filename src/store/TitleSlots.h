#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// The titles of earlier copies, kept in twenty slots "Top1" (oldest) to "Top20" (newest) of the
// section "Parlanto". Nothing is held in memory: every look reads the store.
namespace TitleSlots {

constexpr int slotCount = 20;

// "Top" followed by n, for n from 1 to 20.
QString slotKey(int n);
// The titles of the slots that hold one, oldest first.
QStringList titles(const SettingsStore &store);
// Records the title as the newest, unless a slot already holds exactly that text; the others move
// one slot towards the oldest, and the oldest falls out. False when it was there already.
bool record(SettingsStore &store, const QString &title);

} // namespace TitleSlots
