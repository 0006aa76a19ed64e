/*
 * Draws the player's record into the widgets of play. The record is the only source, so code that
 * changes coins, keys or lives has to call the matching method afterwards.
 */
#include "meta/menu/hud_view.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/widgets/screen_helpers.h"

namespace orb {

void HudView::LoadCoin_Key() const {
    UpdateCurrentCoin();
    const int held = PlayerData().key_cur;
    // A count out of range leaves the icons as they were. With 2 held, the first two light up and
    // the third goes dark.
    if (held < 0 || held > Data_User::kMaxKeys) return;
    for (int i = 0; i < Data_User::kMaxKeys; ++i) key[i]->SetActive(i < held);
}

void HudView::UpdateCurrentCoin() const {
    txt_coin->text = std::to_string(PlayerData().coin);
}

void HudView::Load_UILive() const {
    const Sprite& ball = GameManager::Instance->OwnLook(PlayerData().id_ball).icon;
    for (int i = 0; i < std::ssize(lives); ++i) lives[i]->sprite = i < PlayerData().live ? ball : live_none;
}

void HudView::addLive() const {
    ++PlayerData().live;
    Load_UILive();
}

void HudView::Add_liveFull() const {
    // Only ever raises the count, so extra lives are kept. Unlike addLive, it does not redraw the
    // icons.
    PlayerData().live = std::max(PlayerData().live, Data_User::kFullLives);
}

void HudView::Init_text(std::string_view txt) const {
    Replay(txt == "coin" ? *Templates_txtcoin : txt == "key" ? *Templates_txtkey : *Templates_txtcheckpoint);
}

void HudView::Load_Btn_Skip() const {
    const Data_User& player = PlayerData();
    btn_skip->SetActive(true);
    // A ticket goes before an ad; without free_skippoint neither icon shows.
    objtickkettbtn->SetActive(player.free_skippoint && player.ticket > 0);
    iconAds->SetActive(player.free_skippoint && player.ticket <= 0);
}

}  // namespace orb
