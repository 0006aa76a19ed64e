#include "drive/meta_player.h"

#include <fmt/format.h>

#include "drive/press_on.h"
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

bool IsMenuReady() {
    if (Scene::Name() != "GamePlay" || Game::gameState != GameState::ReadyToStart) return false;
    const GameUI& ui = GameUI::Instance();
    return !ui.check_tap && ui.isready() && !UiInput::IsOverUi(Screen::Size() / 2.0f);
}

}  // namespace

void ReachMetaMenu(Driver& driver) {
    PressOn(driver, kWaysOn, "the menu", IsMenuReady);
}

void WinMetaLevel(Driver& driver) {
    ReachMetaMenu(driver);
    const int level = PlayerData().level;
    PilotToFinish(driver, kWaysOn, level);
    ReachMetaMenu(driver);
    if (PlayerData().level <= level) throw DriveError(fmt::format("the win of level {} was not booked", level));
}

}  // namespace orb::drive
