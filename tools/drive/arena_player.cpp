#include "drive/arena_player.h"

#include "drive/autopilot/autopilot.h"
#include "drive/press_on.h"
#include "economy/economy.h"
#include "foundation/globals.h"
#include "ui/level_select/scroll_levels.h"
#include "ui/user_interface.h"

namespace orb::drive {
namespace {

/// The controls that lead to the menu without taking an offer.
constexpr std::string_view kWaysToMenu[] = {"Accept", "ConfirmAge", "Next", "Ok", "Later", "Outside", "Menu"};
constexpr std::string_view kWaysToBall[] = {"Play", "Resume"};

bool IsMenuReady() {
    return Globals::appState == AppState::menu && UserInterface::touchActive() &&
           !UserInterface::GetInstance()->TopModalDialog();
}

/// Drags the level select along until the control is in view, first one way and then the other.
void ScrollTo(Driver& driver, const std::string& control) {
    constexpr int kDragsEachWay = 25;
    constexpr double kDragSeconds = 0.4, kRestSeconds = 2;
    for (int drag = 0; drag < 2 * kDragsEachWay && !driver.CanTap(control); ++drag) {
        const Vector2 half{drag < kDragsEachWay ? 0.15f : -0.15f, 0};
        driver.Drag(0.5f + half, 0.5f - half, kDragSeconds);
        driver.Wait(kRestSeconds);
    }
}

}  // namespace

void ReachArenaMenu(Driver& driver) {
    PressOn(driver, kWaysToMenu, "the menu", IsMenuReady);
}

bool OpenNextArenaLevel(Driver& driver) {
    constexpr int kTaps = 3;
    constexpr double kPopupSeconds = 2;
    const auto level = ScrollLevels::GetHighlightLevel();
    if (!IsMenuReady() || !level) return false;
    const std::string cell = fmt::format("button level {}", *level);
    // A notice that comes up late, such as that of a newly opened arena, takes the first tap and closes.
    for (int tap = 1; tap <= kTaps; ++tap) {
        ScrollTo(driver, cell);
        driver.Tap(cell);
        if (tap == kTaps || driver.WaitUntil([&driver] { return driver.CanTap("Play"); }, kPopupSeconds)) break;
        ReachArenaMenu(driver);
    }
    return true;
}

void WinArenaLevel(Driver& driver) {
    ReachArenaMenu(driver);
    if (!OpenNextArenaLevel(driver)) throw DriveError("every level of the open arenas is finished");
    const int level = *ScrollLevels::GetHighlightLevel();
    PressOn(driver, kWaysToBall, "the ball", Autopilot::CanSteer);
    PilotToFinish(driver, kWaysToBall, level);
    ReachArenaMenu(driver);
    if (!Economy::GetLevelData(level)->IsFinished()) {
        throw DriveError(fmt::format("the win of level {} was not booked", level));
    }
}

}  // namespace orb::drive
