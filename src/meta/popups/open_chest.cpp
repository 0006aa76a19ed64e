/*
 * Runs a room of chests in which opening one costs a key or, without keys, a rewarded ad. OnEnable
 * draws the place of the best prize and resets the counters, Tap_chest settles the price, and Tap
 * does the opening and pays. The tap flag then blocks further chests until EndAnim, and Next
 * decides whether the room stays open. NextPopup closes it and hands over to the level-complete
 * popup.
 */
#include "meta/popups/open_chest.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/service_calls.h"
#include "sdk/tracker/features.h"
#include "sdk/tracker/tracker_manager.h"

namespace orb {
namespace {

constexpr float kDeclineDelay = 1.5f;
constexpr float kStayAfterLastChest = 1.5f;

void ReportUnlock(Feature_CHEST::TYPE_UNLOCK paidWith) {
    TrackerManager::LogEvent(Feature_CHEST{.action_name = Feature_CHEST::ACTION_NAME::_unlock,
                                           .level = std::to_string(PlayerData().level),
                                           .type_unlock = paidWith});
}

}  // namespace

void Open_Chest::OnEnable() {
    GameUI& ui = GameUI::Instance();
    ui.barUI->SetActive(true);
    // The level's label too: as the room faded in, it showed through the room's own title.
    for (const auto& hidden : {ui.objbarlevel, ui.key_bar, ui.obj_txtlevel, ui.pn_GamePlay, btn_get3ky})
        hidden->SetActive(false);

    btn_collection->SetActive(true);
    tap = true;
    count_chest = kChestCount;
    // Drawn before Get_textDimond, which labels the chests by it through CoinsIn.
    count_best = Random::Shared().Range(0, kChestCount);
    for (const auto& chest : itemchest) chest->ShowClosed();
    Load_bonus();
    Load_IMGkey();
    Get_textDimond();
    Chest::ShowanimChest(itemchest);
    TrackerManager::LogEvent(Feature_CHEST{.level = std::to_string(PlayerData().level)});
}

void Open_Chest::randorm_Coin() {
    Random::Shared().Shuffle(coin_bonus);
}

void Open_Chest::Load_bonus() const {
    lives.Show(PlayerData().Upgrade.LevelOf(PlayerData().id_ball));
}

void Open_Chest::Load_IMGkey() const {
    const int keys = PlayerData().key_cur;
    txtkey->text = std::to_string(keys) + " KEYS";
    // Icons light from the end of the row: with one key, 3 - 2 <= 1 holds for the last icon alone.
    for (int i = 0; i < std::ssize(img_key); ++i)
        img_key[i]->sprite = std::ssize(img_key) - i <= keys ? key_on : key_off;
    for (const auto& chest : itemchest) chest->ShowAdBadge(keys <= 0);
}

void Open_Chest::Get_textDimond() {
    for (int id = 0; id < kChestCount; ++id) itemchest[id]->SetPrize(coin, std::to_string(CoinsIn(id)));

    const GameManager& manager = *GameManager::Instance;
    best_rw->sprite = manager.best_rwNone ? coin : manager.BallLook(manager.id_rwbest).icon;
    if (!manager.best_rwNone) itemchest[count_best]->SetPrize(best_rw->sprite, "New Ball");
}

int Open_Chest::CoinsIn(int id) const {
    // The list skips the best chest, so the ones after it look one place back: with the best at 4,
    // chest 3 reads entry 3 and chest 5 reads entry 4. Nine chests thus need eight entries, and
    // at() throws on a shorter list.
    return id == count_best ? GameManager::kCoinsInPlaceOfBall : coin_bonus.at(id < count_best ? id : id - 1);
}

void Open_Chest::Tap_chest(int id) {
    if (!tap) return;
    int& keys = PlayerData().key_cur;
    if (keys <= 0) {
        return ShowRewardedAd("rw_OpenChest", *this, [this, id] {
            Tap(id);
            ReportUnlock(Feature_CHEST::TYPE_UNLOCK::_ads);
        });
    }
    // Spent before Tap, which redraws the key icons and ad badges from the new count.
    --keys;
    Tap(id);
    if (keys <= 0 || kChestCount - count_chest >= Data_User::kMaxKeys) btn_nothank->ShowAfter(kDeclineDelay);
    ReportUnlock(Feature_CHEST::TYPE_UNLOCK::_free);
}

void Open_Chest::Tap(int id) {
    btn_collection->SetActive(false);
    tap = false;
    --count_chest;
    itemchest[id]->Open();
    Load_IMGkey();

    GameManager& manager = *GameManager::Instance;
    if (id == count_best && !manager.best_rwNone) return manager.UnlockBall(manager.id_rwbest);
    DiamondEffect::Instance().Startfreecoin(CoinsIn(id));
}

void Open_Chest::Next() {
    btn_get3ky->SetActive(PlayerData().key_cur <= 0 && count_chest > 1);
    Load_bonus();
    // While the last chest is still opening, count_chest is already 0 but tap is false, so the
    // Next of an earlier chest leaves the room open.
    if (count_chest > 0 || !tap) return;
    btn_nothank->Hide();
    CallAfter(kStayAfterLastChest, &Open_Chest::NextPopup);
}

void Open_Chest::Wath_3keyads() {
    ShowRewardedAd("reward_chest", *this, &Open_Chest::Complete);
}

void Open_Chest::Complete() {
    GameUI::Instance().Add_liveFull();
    PlayerData().key_cur = Data_User::kMaxKeys;
    btn_nothank->Hide();
    btn_get3ky->SetActive(false);
    Load_IMGkey();
}

void Open_Chest::GoToCollection() {
    Object().SetActive(false);
    collectionRoom->SetActive(true);
}

void Open_Chest::NextPopup() {
    // Leaving the best chest closed gives up its prize: the index moves on before GetRWBest is
    // called.
    if (itemchest[count_best]->IsClosed()) {
        ++PlayerData().index_best_rw;
        GameManager::Instance->GetRWBest();
    }
    Object().SetActive(false);
    GameUI::Instance().ShowLevelComplete();
}

}  // namespace orb
