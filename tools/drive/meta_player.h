#pragma once

#include "drive/driver.h"

/// Plays the meta game as someone would who wants nothing but the next level.
namespace orb::drive {

/// Taps its way past consent, ads and offers until the menu waits for a swipe.
void ReachMetaMenu(Driver& driver);
/// From the menu, wins a level and comes back.
void WinMetaLevel(Driver& driver);

}  // namespace orb::drive
