/*
 * Writes the shortfall from kFullLives as a signed number, so three missing lives read +3, beside
 * the icon of the player's current ball.
 */
#include "meta/popups/lives_refill.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"

namespace orb {

void LivesRefill::Show(int look) const {
    const int missing = Data_User::kFullLives - PlayerData().live;
    obj_bonusball->SetActive(missing > 0);
    bonus_ball->text = "+" + std::to_string(missing);
    ball_bonus->sprite = GameManager::Instance->BallLook(PlayerData().id_ball, look).icon;
}

}  // namespace orb
