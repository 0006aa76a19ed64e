#pragma once

#include "economy/economy.h"
#include "engine/platform/preferences.h"
#include "engine/ui/inspection.h"
#include "foundation/globals.h"
#include "game_support/game_test.h"
#include "play/run/game.h"
#include "ui/user_interface.h"

namespace orb {

/// The arena, played through its dialogs.
class DialogTest : public GameTest {
protected:
    /// Level 1 with five points and a record of 100 s.
    static constexpr const char* kMasteredLevel = "0;100;5;0,0,0,0,0,1;True";

    DialogTest() { options.arena = true; }

    void LaunchToMenu(int lives = 100, int wildcards = 5, const std::string& levels = "") {
        Launch([&] {
            Preferences::SetInt("HelpDialogWasViewed", 1);
            Preferences::SetInt("kLives", lives);
            Preferences::SetInt("kWildcards", wildcards);
            Preferences::SetString("kLevelData_", levels);
        });
        Script("tap ConfirmAge\ntap Accept\nwait 1");
    }

    void EnterLevel() {
        Script("tap button level 1\ntap Play");
        ASSERT_TRUE(Reaches(GameState::ReadyToStart));
        game->Wait(1);
    }

    void StartRolling() {
        game->Drag({0.5f, 0.4f}, {0.5f, 0.42f}, 0.1);
        ASSERT_TRUE(Game::IsPlaying());
    }

    /// The reset button costs the try just as a fall does.
    void LoseATry() {
        StartRolling();
        game->Tap("Reset");
    }

    bool Reaches(GameState state) {
        return game->WaitUntil([&] { return Game::gameState == state; });
    }

    /// Also checks that every text then on the screen fits its place.
    bool Sees(const std::string& text) {
        if (!game->WaitUntil([&] { return std::ranges::count(game->Texts(), text) > 0; })) return false;
        game->Wait(0.4);
        for (const TextOverflow& overflow : OverflowingTexts()) ADD_FAILURE() << overflow.path << " overflows";
        return true;
    }

    static UserInterface& Shell() { return *UserInterface::GetInstance(); }
};

}  // namespace orb
