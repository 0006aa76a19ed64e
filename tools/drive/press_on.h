#pragma once

#include <span>

#include "drive/driver.h"

namespace orb::drive {

/// Taps on until the goal is reached. Of the `waysOn` that are on the screen, the one listed first is tapped.
void PressOn(Driver& driver, std::span<const std::string_view> waysOn, std::string_view goal,
             const std::function<bool()>& isReached);

/// Lets the autopilot finish the level in play, tapping past whatever comes up between its attempts.
void PilotToFinish(Driver& driver, std::span<const std::string_view> waysOn, int level);

}  // namespace orb::drive
