/*
 * Turns script lines about time and about leaving the game into steps that call the driver, with
 * any argument read beforehand.
 */
#include "drive/command.h"

namespace orb::drive {
namespace {

// 876,000 hours, a hundred years of 365 days, in either direction.
constexpr float kFarthestJumpHours = 100 * 365 * 24;

Step Wait(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Driver& driver, std::ostream&) { driver.Wait(seconds); };
}

Step MoveClock(Arguments& arguments) {
    // The limits are applied while reading, before the step exists.
    const float hours = arguments.Number(-kFarthestJumpHours, kFarthestJumpHours);
    return [hours](Driver& driver, std::ostream&) { driver.MoveClock(hours); };
}

Step Background(Arguments&) {
    return [](Driver& driver, std::ostream&) { driver.Background(); };
}

Step Foreground(Arguments&) {
    return [](Driver& driver, std::ostream&) { driver.Foreground(); };
}

}  // namespace

std::vector<Command> TimeCommands() {
    return {{"wait", "SECONDS", Wait},
            {"clock", "HOURS", MoveClock},
            {"background", "", Background},
            {"foreground", "", Foreground}};
}

}  // namespace orb::drive
