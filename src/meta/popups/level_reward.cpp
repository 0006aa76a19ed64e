/*
 * Presents the coins won with a level and pays them once the player has chosen. Present shows the
 * plain amount and the claim button, with the decline button following later; Pay removes both
 * before the coins fly.
 */
#include "meta/popups/level_reward.h"

#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"

namespace orb {
namespace {

constexpr float kDeclineDelay = 1.5f;
constexpr int kLevelsPerRewardStep = 4;

}  // namespace

void LevelReward::Present(int plainAmount) {
    Data_User& player = PlayerData();
    // Climbs at most one step each time: at level 12 with indexlv 1 the target is 12 / 4 = 3, so
    // this call gives 2 and the next 3.
    if (player.indexlv < player.level / kLevelsPerRewardStep) ++player.indexlv;

    GameUI::Instance().pn_GamePlay->SetActive(false);
    GameUI::Instance().barUI->SetActive(true);
    txt_coinbonus->text = "+" + std::to_string(plainAmount);
    lives.Show();
    btn_x2claim->SetActive(true);
    btn_nothank->ShowAfter(kDeclineDelay);
}

void LevelReward::HideButtons() {
    btn_x2claim->SetActive(false);
    btn_nothank->Hide();
}

void LevelReward::Pay(int amount) {
    // Comes first, so that no further tap can pay again; it also calls off a decline button still
    // on its way.
    HideButtons();
    txt_coinbonus->text = "+" + std::to_string(amount);
    DiamondEffect::Instance().StartFlyCoin(amount);
}

// Refills the lives as well, which Pay alone does not.
void LevelReward::PayClaim(int amount) {
    GameUI::Instance().Add_liveFull();
    GameUI::Instance().Load_UILive();
    Pay(amount);
}

}  // namespace orb
