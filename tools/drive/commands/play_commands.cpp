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
        if (driver.Options().arena) throw DriveError("only the meta game can be played through");
        for (int i = 0; i < levels; ++i) WinMetaLevel(driver);
    };
}

}  // namespace

std::vector<Command> PlayCommands() {
    return {{"autoplay", "", Autoplay}, {"play", "N", Play}};
}

}  // namespace orb::drive
