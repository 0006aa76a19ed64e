/*
 * Runs a board of twelve chests that are opened with keys or ads. A tap goes through `Tap_chest`
 * to `Tap`, which queues the prize kind, and a second later `AddMark` takes it from the queue to
 * its bar; a full bar pays out in `checkDone`. When the last key is spent, a delayed offer of new
 * keys appears. `resetChest` in the game manager and `count_chest` here together decide whether
 * the next visit keeps the board or deals a new one.
 */
#include "meta/popups/prizes/popup_chest.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/ticket_use.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {
namespace {

constexpr float kMarkDelay = 1;
constexpr float kOfferDelay = 2;
constexpr float kDeclineDelay = 3;
constexpr float kStayAfterLastChest = 2;

void ReportChest(bool useKey) {
    const int ball = GameManager::Instance->id_rwbest;
    AppTrackingEvent::Push_Event_Chest_EndGame(std::to_string(ball), PlayerData().listBall.Owns(ball), useKey);
}

void UnlockBestBall() {
    GameManager& manager = *GameManager::Instance;
    if (manager.best_rwNone) return;
    const int ball = manager.id_rwbest;
    manager.UnlockBall(ball);
    AppTrackingEvent::Push_Event_Unlock_Item(Feature_UNLOCK_ITEM::ITEM_TYPE::_ball, std::to_string(ball),
                                             Feature_UNLOCK_ITEM::UNLOCK_TYPE::NONE, 0, manager.data.level);
}

}  // namespace

void PopupChest::OnEnable() {
    GameManager& manager = *GameManager::Instance;
    imgRewardBall->sprite = manager.best_rwNone ? bars[kBall].picture : manager.BallLook(manager.id_rwbest).icon;
    Load_IMGkey();
    btnGet3key->SetActive(false);
    BG->Play("BG_ChestIdle");
    // The game manager outlives the scene, and with it the board.
    const bool isUnderWay = std::exchange(manager.resetChest, true) && count_chest > 0;
    // The flag is false after a completed bar, and `count_chest` is 0 in a freshly made popup or
    // once all chests are open, so either case deals anew.
    if (!isUnderWay) return ResetReward();
    for (const auto& chest : itemchest) chest->IsClosed() ? chest->ShowClosed() : chest->ShowOpened();
}

void PopupChest::ResetReward() {
    RandomRw();
    count_chest = kChestCount;
    for (const auto& chest : itemchest) chest->ShowClosed();
    Chest::ShowanimChest(itemchest);
    for (Bar& bar : bars) {
        bar.count = 0;
        bar.checkVfx->SetActive(false);
        for (const auto& mark : bar.marks) mark->SetActive(false);
    }
}

void PopupChest::RandomRw() {
    // Shuffling in place keeps how many chests each kind has; only the places change.
    Random::Shared().Shuffle(reward);
    for (int id = 0; id < kChestCount; ++id) itemchest[id]->SetPrize(bars[reward[id]].picture, "");
}

void PopupChest::Load_IMGkey() const {
    // Counts down from 3 along the row, so keys light from the far end: with 2 keys the tests are
    // 2 >= 3, 2 >= 2 and 2 >= 1, and the first stays dark.
    int keysToLight = std::ssize(imgChest);
    for (const auto& key : imgChest) key->sprite = PlayerData().key_cur >= keysToLight-- ? keyOn : keyOff;
}

void PopupChest::LoadAdsChest(bool shown) const {
    for (const auto& chest : itemchest) chest->ShowAdBadge(shown);
}

void PopupChest::Tap_chest(int id) {
    int& keys = PlayerData().key_cur;
    ReportChest(keys > 0);
    if (keys <= 0) {
        Log::Info("---xemads----");
        return ShowRewardedAd("openChest", *this, [this, id] { Tap(id); });
    }
    --keys;
    Load_IMGkey();
    Tap(id);
    // `Tap` has already lowered `count_chest`, so no offer is made when the last key opened the
    // last chest.
    if (keys == 0 && count_chest > 0) keyOffer = StartRoutine(ShowBGBuy());
}

void PopupChest::Tap(int id) {
    itemchest[id]->Open();
    unmarked.push_back(reward[id]);
    StartRoutine(LoadBar());
    if (--count_chest > 0) return;
    WithdrawOffer();
    // The two seconds outlast the one-second wait for a mark, so the last mark lands before the
    // popup moves on.
    CallAfter(kStayAfterLastChest, &PopupChest::Nothank);
}

Routine PopupChest::LoadBar() {
    co_await Seconds{kMarkDelay};
    AddMark();
}

void PopupChest::AddMark() {
    const Kind kind = unmarked.front();
    unmarked.pop_front();
    Bar& bar = bars[kind];
    // A further find for a full bar is dropped, which also keeps its prize from being paid twice.
    if (bar.count == std::ssize(bar.marks)) return;
    bar.marks[bar.count++]->SetActive(true);
    if (bar.count == std::ssize(bar.marks)) checkDone(kind);
}

void PopupChest::checkDone(Kind kind) {
    bars[kind].checkVfx->SetActive(true);
    Audio::PlaySoundLevelFinish();
    // The board stays up for the rest of this visit; the next `OnEnable` deals a new one.
    GameManager::Instance->resetChest = false;
    if (kind == kBall) return UnlockBestBall();
    if (kind == kCoin) return DiamondEffect::Instance().Startfreecoin(kCoinPrize);
    EffectMagnet::Instance().Startfree(kMagnetPrize);
    AppTrackingEvent::Push_Event_Get_Magnet("chest", PlayerData().level, Feature_MAGNET::TYPE::NONE, 0);
}

Routine PopupChest::ShowBGBuy() {
    co_await Seconds{kOfferDelay};
    BG->Play("BG_ChestBuyKey");
    btnGet3key->SetActive(true);
    LoadAdsChest(true);
    btnNothank->ShowAfter(kDeclineDelay);
}

void PopupChest::WithdrawOffer() {
    keyOffer.Stop();
    btnGet3key->SetActive(false);
    btnNothank->Hide();
    LoadAdsChest(false);
    BG->Play("BG_ChestIdle");
}

void PopupChest::Wath_3keyads() {
    OfferForTicketOrAd("reward_chest", *this, &PopupChest::Complete);
}

void PopupChest::Complete() {
    PlayerData().key_cur = Data_User::kMaxKeys;
    Load_IMGkey();
    keyUI->Play();
    WithdrawOffer();
    // Must follow `WithdrawOffer`, which sets the light to idle.
    BG->Play("BG_ChestBuyDone");
}

void PopupChest::Nothank() {
    Audio::PlaySoundButton();
    NextPopup();
    AppTrackingEvent::Push_Event_Click_Button("no_thanks", "chest", PlayerData().level - 1);
}

void PopupChest::NextPopup() {
    // Closing stops the routines that would have brought these.
    while (!unmarked.empty()) AddMark();
    Object().SetActive(false);
    GameUI::Instance().ShowLevelComplete();
}

}  // namespace orb
