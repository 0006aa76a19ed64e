#pragma once

#include "drive/driver.h"

/// Plays the arena layer as someone would who wants nothing but the next level.
namespace orb::drive {

/// Taps its way past consent, help and notices until the level select takes taps.
void ReachArenaMenu(Driver& driver);
/// From the menu, wins the level that it points at and comes back.
void WinArenaLevel(Driver& driver);

}  // namespace orb::drive
