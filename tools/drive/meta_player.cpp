#include "drive/meta_player.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/autopilot/autopilot.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/pointer.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "play/run/game.h"

namespace orb::drive {
namespace {

/// The controls that lead on without taking an offer. Of those on the screen, the one listed first is tapped.
constexpr std::string_view kWaysOn[] = {
    "CloseAd", "NoThanks", "Drop", "Close", "Back", "Chest0", "Chest1", "Chest2",
};

constexpr double kLongestDetour = 180;
constexpr double kGlance = 0.2;
constexpr int kAttempts = 10;

/// Taps on until the goal is reached.
void PressOn(Driver& driver, std::string_view goal, const std::function<bool()>& isReached) {
    const double end = driver.Elapsed() + kLongestDetour;
    while (!driver.WaitUntil(isReached, kGlance)) {
        const auto controls = driver.Controls();
        if (driver.Elapsed() > end || driver.HasQuit()) {
            throw DriveError(fmt::format("found no way to {} among the controls: {}", goal, fmt::join(controls, ", ")));
        }
        const auto way = std::ranges::find_first_of(kWaysOn, controls);
        if (way != std::end(kWaysOn)) driver.Tap(*way);
    }
}

bool IsMenuReady() {
    if (Scene::Name() != "GamePlay" || Game::gameState != GameState::ReadyToStart) return false;
    const GameUI& ui = GameUI::Instance();
    return !ui.check_tap && ui.isready() && !UiInput::IsOverUi(Screen::Size() / 2.0f);
}

}  // namespace

void ReachMetaMenu(Driver& driver) {
    PressOn(driver, "the menu", IsMenuReady);
}

void WinMetaLevel(Driver& driver) {
    ReachMetaMenu(driver);
    const int level = PlayerData().level;
    for (int attempt = 1; !Autopilot(driver).RunToFinish(); ++attempt) {
        if (attempt == kAttempts) throw DriveError(fmt::format("the autopilot did not finish level {}", level));
        PressOn(driver, "the ball", Autopilot::CanSteer);
    }
    ReachMetaMenu(driver);
    if (PlayerData().level <= level) throw DriveError(fmt::format("the win of level {} was not booked", level));
}

}  // namespace orb::drive
