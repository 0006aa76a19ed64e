#include "drive/arena_player.h"
#include "drive/autopilot/autopilot.h"
#include "drive/command.h"
#include "drive/meta_player.h"

namespace orb::drive {
namespace {

Step Autoplay(Arguments&) {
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
    return {{"autoplay", "", Autoplay}, {"play", "N", Play}};
}

}  // namespace orb::drive
