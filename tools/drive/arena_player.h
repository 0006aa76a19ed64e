#pragma once

#include "drive/driver.h"

/// Plays the arena layer as someone would who wants nothing but the next level.
namespace orb::drive {

/// Taps its way past consent, help and notices until the level select takes taps.
void ReachArenaMenu(Driver& driver);
/// Scrolls to the level that the menu points at, and taps it. False when the menu is not up or points at none.
bool OpenNextArenaLevel(Driver& driver);
/// From the menu, wins the level that it points at and comes back.
void WinArenaLevel(Driver& driver);

}  // namespace orb::drive
