/*
 * Gets the game past whatever stands between the player and a goal, by looking, tapping and
 * looking again. The autopilot's retries use the same loop to get back to a ball that can be
 * steered.
 */
#include "drive/press_on.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/autopilot/autopilot.h"

namespace orb::drive {
namespace {

constexpr double kLongestDetour = 180;
constexpr double kGlance = 0.2;
constexpr int kAttempts = 10;

}  // namespace

void PressOn(Driver& driver, std::span<const std::string_view> waysOn, std::string_view goal,
             const std::function<bool()>& isReached) {
    const double end = driver.Elapsed() + kLongestDetour;
    while (!driver.WaitUntil(isReached, kGlance)) {
        const auto controls = driver.Controls();
        if (driver.Elapsed() > end || driver.HasQuit()) {
            throw DriveError(fmt::format("found no way to {} among the controls: {}", goal, fmt::join(controls, ", ")));
        }
        // Searching the list for the controls, not the other way round, lets the list's order
        // decide, whatever lies foremost.
        const auto way = std::ranges::find_first_of(waysOn, controls);
        if (way != waysOn.end()) driver.Tap(*way);
    }
}

void PilotToFinish(Driver& driver, std::span<const std::string_view> waysOn, int level) {
    for (int attempt = 1; !Autopilot(driver).RunToFinish(); ++attempt) {
        // Checked before tapping on, so ten failed runs have nine detours between them.
        if (attempt == kAttempts) throw DriveError(fmt::format("the autopilot did not finish level {}", level));
        PressOn(driver, waysOn, "the ball", Autopilot::CanSteer);
    }
}

}  // namespace orb::drive
