/*
 * Shows the result of a race, pays the prize once and returns to the menu. Enabling it works out
 * the prize; the plain claim pays it after an interstitial, the double claim pays twice that for a
 * ticket or an ad, and both end in `Pay`.
 */
#include "meta/race/level_race_complete.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/ticket_use.h"
#include "play/recording/game_recorder_player.h"

namespace orb {

void LevelRace_Complete::Loaddata() {
    lives.Show(PlayerData().Upgrade.LevelOf(PlayerData().id_ball));

    GameUI::Instance().pn_GamePlay->SetActive(false);
    GameUI::Instance().barUI->SetActive(true);

    const GameRecorderPlayer& player = *GamePlay::Instance().Player;
    // First place earns 400, third 300 and ninth, the last, 0.
    coin = 450 - 50 * player.number_racing;
    txt_place->text = std::to_string(player.number_racing);
    txt_coinbonus->text = fmt::format("{}{} = {}", player.number_racing, player.txt_stt->text, coin);

    show = false;
    btn_x2claim->SetActive(true);
    btn_nothank->SetActive(false);
    CallAfter(1.5, &LevelRace_Complete::Setactive_nothank);
}

void LevelRace_Complete::Setactive_nothank() {
    // The double claim may have been paid within the delay, and then this button stays hidden.
    btn_nothank->SetActive(!show);
}

void LevelRace_Complete::btn_Nothank() {
    Audio::PlaySoundButton();
    ShowInterstitial("no_thankComPleteRace", *this, [this] { Pay(coin); });
}

void LevelRace_Complete::Btn_X2Claim() {
    Audio::PlaySoundButton();
    OfferForTicketOrAd("x2_coinrace", *this, &LevelRace_Complete::Complete);
}

void LevelRace_Complete::Complete() {
    GameUI::Instance().Add_liveFull();
    txt_coinbonus->text = fmt::format("+{}", 2 * coin);
    Pay(2 * coin);
}

void LevelRace_Complete::Pay(int amount) {
    // Whichever claim arrives first sets `show`, so a second one pays nothing.
    if (std::exchange(show, true)) return;
    btn_x2claim->SetActive(false);
    btn_nothank->SetActive(false);
    DiamondEffect::Instance().Startfreecoin(amount);
    CallAfter(2, &LevelRace_Complete::Next);
}

void LevelRace_Complete::Next() {
    Object().SetActive(false);
    GameManager::Instance->ClearCurrentMapRace();
    GameUI::Instance().BackToMenu();
}

}  // namespace orb
