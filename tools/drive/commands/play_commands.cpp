#include "drive/autopilot/autopilot.h"
#include "drive/command.h"

namespace orb::drive {
namespace {

Step Autoplay(Arguments&) {
    return [](Driver& driver, std::ostream&) {
        if (!Autopilot(driver).RunToFinish()) throw DriveError("the autopilot did not reach the finish");
    };
}

}  // namespace

std::vector<Command> PlayCommands() {
    return {{"autoplay", "", Autoplay}};
}

}  // namespace orb::drive
