#include "drive/arena_player.h"
#include "drive/autopilot/autopilot.h"
#include "drive/command.h"
#include "drive/meta_player.h"

namespace orb::drive {
namespace {

/// With a time, it steers only that long, so that a script can look at a place on the way.
Step Autoplay(Arguments& arguments) {
    if (!arguments.IsEmpty()) {
        return [seconds = arguments.Seconds()](Driver& driver, std::ostream&) { Autopilot(driver).SteerFor(seconds); };
    }
    return [](Driver& driver, std::ostream&) {
        if (!Autopilot(driver).RunToFinish()) throw DriveError("the autopilot did not reach the finish");
    };
}

Step Play(Arguments& arguments) {
    return [levels = arguments.Count()](Driver& driver, std::ostream&) {
        for (int i = 0; i < levels; ++i) driver.Options().arena ? WinArenaLevel(driver) : WinMetaLevel(driver);
    };
}

}  // namespace

std::vector<Command> PlayCommands() {
    return {{"autoplay", "[SECONDS]", Autoplay}, {"play", "N", Play}};
}

}  // namespace orb::drive
