#pragma once

#include "game_support/game_test.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"

namespace orb {

/// Steers with the autopilot until the offer that stands on the map can be tapped, then lifts the finger. False when
/// the level has none.
[[nodiscard]] bool SteerToMapOffer(drive::Driver& game);

/// The meta game, launched and brought to its menu.
class MetaTest : public GameTest {
protected:
    /// `save` is the saved text of the player's record, in which a few fields are enough; empty is a new player.
    void LaunchToMenu(const std::string& save = {}, const Action& prepare = {});
    /// Swipes on the menu.
    void StartPlay();
    /// Swipes the ball off the side of the road, a little backwards to miss any gate post, and waits until it has died.
    void Fall();
    /// Waits until that text is on the screen.
    [[nodiscard]] bool Sees(const std::string& text);

    static GameUI& Ui() { return GameUI::Instance(); }
};

}  // namespace orb
