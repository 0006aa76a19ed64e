/*
 * Dresses a cell by comparing its id with the menu's index.
 */
#include "meta/widgets/level_ui.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/menu/game_ui.h"
#include "play/run/game.h"

namespace orb {

void LevelUI::Loadata() {
    const int index = GameUI::Instance().index;
    const bool isReady = Game::gameState == GameState::ReadyToStart;
    level->Object().SetActive(isReady && id == index);
    if (isReady) imglevel->sprite = id < index ? sp_lock : sp_Curent;
    // Once the game has left ReadyToStart, the cell at the index hides its text; the others keep
    // theirs as it was.
    if (isReady || id == index) txtlevel->Object().SetActive(isReady);
}

}  // namespace orb
