/*
 * Shows the tiers of the battle pass and hands out their rewards. Opening the popup first settles
 * the player's level, then lets each item work out its state from it, and only then draws the bar
 * and scrolls, since these steps build on the earlier ones. A tap on an item goes through Claim
 * and an ad to Complete, which marks the reward as claimed in the player's record.
 */
#include "meta/popups/bonuses/popup_battle_pass.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/bonuses/reward_item.h"
#include "meta/service_calls.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {
namespace {

ItemBattlePass& Pass() {
    return PlayerData().batlePass;
}

/// The experience that it takes to leave the present tier; nothing at the top.
std::optional<int> ExperienceNeeded() {
    const std::vector<int>& needs = GameManager::Instance->expBattlepass;
    // The table has one entry for each tier that can be left, so a level equal to its size is the
    // top.
    if (Pass().level_batlepass >= std::ssize(needs)) return std::nullopt;
    return needs[Pass().level_batlepass];
}

}  // namespace

const Item& Item_BattlePass::Reward() const {
    const GameManager& tables = *GameManager::Instance;
    return (is_vip ? tables.Data_BatleVip : tables.Data_BatleFree).data_Itembatlepass.at(id);
}

std::vector<bool>& Item_BattlePass::Claims() const {
    // A reference into the record, so what Complete writes here changes the player's data itself.
    return is_vip ? Pass().unlock_itemvip : Pass().unlock_itemfree;
}

void Item_BattlePass::Load_Rw() {
    ShowReward(Reward(), *img_rw, *txt_rw);
}

void Item_BattlePass::Load_Data() {
    // A tier opens once the level has passed its id: at level 3, tiers 0 to 2 are open and tier 3
    // is locked. The lock is tested first, so a locked tier never looks up its claim.
    type = id >= Pass().level_batlepass ? Type_Item::lock_ : Claims().at(id) ? Type_Item::claim_ : Type_Item::unlock_;
    lockMark->SetActive(type == Type_Item::lock_);
    openMark->SetActive(type == Type_Item::unlock_);
    claimMark->SetActive(type == Type_Item::claim_);
}

void Item_BattlePass::Claim() {
    Audio::PlaySoundButton();
    if (type != Type_Item::unlock_) return;
    // Goes out at the tap, before the ad and the payment.
    ReportClaim();
    // The two placement names are crossed, and reports rely on that.
    ShowInterstitial(is_vip ? "Claim_Freebattlepass" : "Claim_Vipbattlepass", *this, &Item_BattlePass::Complete);
}

void Item_BattlePass::ReportClaim() const {
    using Unlock = Feature_UNLOCK_ITEM;
    const Type_RW kind = Reward().rw;
    const int level = PlayerData().level;
    if (kind == Type_RW::magnet) {
        AppTrackingEvent::Push_Event_Get_Magnet("battle_pass", level,
                                                is_vip ? Feature_MAGNET::TYPE::_ads : Feature_MAGNET::TYPE::NONE, 0);
    } else if (kind == Type_RW::ball || kind == Type_RW::bg) {
        AppTrackingEvent::Push_Event_Unlock_Item(
            kind == Type_RW::ball ? Unlock::ITEM_TYPE::_ball : Unlock::ITEM_TYPE::_theme, std::to_string(id),
            is_vip ? Unlock::UNLOCK_TYPE::_ads : Unlock::UNLOCK_TYPE::NONE, 0, level);
    }
}

void Item_BattlePass::Complete() {
    if (Claims().at(id)) return;  // A second tap came before the first was paid.
    // Set ahead of the payment and the redraw, so that Load_Data finds the reward claimed.
    Claims()[id] = true;
    if (Reward().rw != Type_RW::key) PayReward(Reward());
    Load_Data();
}

void PopupBattlePass::OnEnable() {
    LoadLv_BattlePass();
    LoadData();
    Load_bar();
    StartRoutine(ScrollToFirstOpenTier());
}

void PopupBattlePass::OnFirstFrame() {
    // The countdown runs on GameUI, not on this popup, and ends by itself when the text is gone.
    GameUI::Instance().Start_battlePass(*txt_time);
}

void PopupBattlePass::LoadLv_BattlePass() {
    const auto needed = ExperienceNeeded();
    // Each opening gains one tier at most, and the surplus is not carried over: with 100 needed
    // and 130 held, the level rises by one and the experience starts from 0.
    if (!needed || Pass().exp_batlepass < *needed) return;
    ++Pass().level_batlepass;
    Pass().exp_batlepass = 0;
}

void PopupBattlePass::LoadData() {
    for (int i = 0; i < std::ssize(BG_Unlock); ++i) LoadData(i);
}

void PopupBattlePass::LoadData(int i) {
    // One index serves all three lists, so both item lists must be at least as long as BG_Unlock.
    BG_Unlock[i]->SetActive(i < Pass().level_batlepass);
    List_Itemvip[i]->Load_Data();
    List_ItemFree[i]->Load_Data();
}

void PopupBattlePass::Load_bar() {
    const auto needed = ExperienceNeeded();
    txt_levelbar->text = needed ? std::to_string(Pass().level_batlepass) : "Max";
    txt_expbar->text = needed ? fmt::format("{}/{}", Pass().exp_batlepass, *needed) : "Max";
    // The cast keeps the fraction: 30 of 120 fills 0.25 of the bar, where whole numbers would give
    // 0.
    img_bar->fillAmount = needed ? Clamp01(static_cast<float>(Pass().exp_batlepass) / *needed) : 1;
}

Routine PopupBattlePass::ScrollToFirstOpenTier() {
    const int last = static_cast<int>(BG_Unlock.size()) - 1;
    int tier = 0;
    // Passes tiers with both rewards claimed and stops at the last one at the latest. It reads the
    // states that LoadData has just set.
    while (tier < last && List_Itemvip[tier]->type == Type_Item::claim_ &&
           List_ItemFree[tier]->type == Type_Item::claim_)
        ++tier;
    co_await NextFrame{};  // The track has no length until it has been laid out.
    // The position runs from 0 to 1: with 11 tiers, tier 4 lies at 4 / 10, or 0.4.
    track->SetNormalizedPosition(static_cast<float>(tier) / last);
}

}  // namespace orb
