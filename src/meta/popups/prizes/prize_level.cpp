/*
 * Picks prize levels by number and starts them. Choosing only returns a value; Start sets the game
 * manager's flags first, then swaps the menu for the loading overlay and calls the loader for the
 * level's kind.
 */
#include "meta/popups/prizes/prize_level.h"

#include "engine/core/random.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"

namespace orb {

PrizeLevel PrizeLevel::Challenge(int lowest) {
    return {.number = Random::Shared().Range(lowest, GameManager::Instance->level_loop)};
}

PrizeLevel PrizeLevel::Any() {
    constexpr int kLoopStart = 20;
    const int loop = GameManager::Instance->level_loop;
    const int level = PlayerData().level;
    if (level <= loop) return {.number = Random::Shared().Range(1, loop)};
    // Folds levels past the loop back to 20 and up. With the loop at 100 the divisor is 81: a draw
    // of 101 gives 81 % 81 + 20 = 20. A draw of 5 gives -15 % 81 + 20 = 5, since the remainder
    // keeps its sign.
    return {.number = (Random::Shared().Range(1, level) - kLoopStart) % (loop - kLoopStart + 1) + kLoopStart};
}

void PrizeLevel::Start() const {
    GameManager& manager = *GameManager::Instance;
    manager.mapbonus = true;
    manager.level_spin = kind != Kind::Bonus;
    // Only a card's bonus level is played for lives.
    manager.finish_spin = manager.level_spin || !manager.Cardlevel;

    GameUI& ui = GameUI::Instance();
    ui.Loading->SetActive(true);
    ui.obj_txtlevel->SetActive(false);
    // A race waits for its opponents, and no drag may start it meanwhile.
    ui.MenuUI->SetActive(false);
    switch (kind) {
        case Kind::Bonus: return ui.Level_Bonus();
        case Kind::Numbered: manager.level_bonus = number; return ui.Level_Spin();
        case Kind::Race: ui.Btn_exit->SetActive(true); return GamePlay::Instance().Race_Map();
    }
}

}  // namespace orb
