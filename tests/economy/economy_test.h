/*
 * Launches a scene that holds only an Economy, on top of preferences that a test chooses, and lets
 * tests leave the game and return at another hour.
 */
#pragma once

#include <map>
#include <variant>

#include "economy/economy.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "game_support/game_test.h"

namespace orb {

/// The economy alone in a scene.
class EconomyTest : public GameTest {
protected:
    using Store = std::map<std::string, std::variant<int, std::string>>;

    void Start(const Store& store = {}) {
        LaunchScene([&] {
            // The preferences must be in place before the Economy is added, or it could start
            // without them.
            for (const auto& [key, value] : store) {
                const int* number = std::get_if<int>(&value);
                number ? Preferences::SetInt(key, *number) : Preferences::SetString(key, std::get<std::string>(value));
            }
            Scene::Create("Economy").Add<Economy>();
        });
        game->Wait(0.1);
    }

    // The clock moves while the game is in the background; negative hours set it back.
    void LeaveAndReturn(double hoursAway = 0) {
        game->Background();
        game->MoveClock(hoursAway);
        game->Foreground();
    }
};

}  // namespace orb
