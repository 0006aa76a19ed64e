/*
 * Runs a calendar of rewards from three values in the player's record: the day reached, the ready
 * flag and the end of the wait. Every frame the buttons and the countdown are set again from that
 * record. A free claim and an early one both end in Claim_ImgRw, which pays the present day, moves
 * to the next and redraws. Only the free claim clears the flag and starts a new wait.
 */
#include "meta/popups/bonuses/popup_daily_bonus.h"

#include <fmt/core.h>

#include "engine/anim/object_tweens.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/bonuses/reward_item.h"
#include "meta/popups/ticket_use.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {
namespace {

constexpr float carFrameDelay = 0.5f;
constexpr float carFrameDuration = 0.25f;
constexpr float carFrameInterval = 0.1f;
constexpr float carFrameScale = 1.15f;

bool IsCollectible(const Item& reward) {
    return reward.rw == Type_RW::ball || reward.rw == Type_RW::bg;
}

/// "coin", or "ball_12".
std::string RewardName(const Item& reward) {
    // Indexed by the numeric value of Type_RW, so the names must keep the enum's order, and a new
    // kind needs its name here.
    constexpr const char* kNames[] = {"coin", "ball", "bg", "key", "magnet", "ticket"};
    const std::string name = kNames[static_cast<int>(reward.rw)];
    return IsCollectible(reward) ? fmt::format("{}_{}", name, reward.id_rw) : name;
}

// Must run while `reward` is still the one just paid. Magnets, balls and themes get an event of
// their own here; coins, keys and tickets add none.
void ReportPayment(const Item& reward) {
    using Unlock = Feature_UNLOCK_ITEM;
    const int level = PlayerData().level;
    if (reward.rw == Type_RW::magnet)
        AppTrackingEvent::Push_Event_Get_Magnet("daily_bonus", level, Feature_MAGNET::TYPE::NONE, 0);
    if (!IsCollectible(reward)) return;
    AppTrackingEvent::Push_Event_Unlock_Item(
        reward.rw == Type_RW::ball ? Unlock::ITEM_TYPE::_ball : Unlock::ITEM_TYPE::_theme, std::to_string(reward.id_rw),
        Unlock::UNLOCK_TYPE::_daily_bonus, 0, level);
}

}  // namespace

void item_dailyBonus::Get_ImgRw() {
    ShowReward(PopupDailyBonus::GetItemDaily(id), *img_rw, *txt_rw);
}

void item_dailyBonus::Load_Data() {
    // With DayPlayGame at 3, cells 0 to 2 carry the claimed mark, cell 3 has the open background
    // and the later ones the locked one. Once the day wraps to 0, no cell is marked.
    img_claim->SetActive(id < PlayerData().DayPlayGame);
    bg->sprite = id == PlayerData().DayPlayGame ? bg_unlock : bg_lock;
}

// `at` throws for a day outside the table, so the table needs an entry for each cell of the
// calendar.
const Item& PopupDailyBonus::GetItemDaily(int day) {
    return GameManager::Instance->Data_DailyBonus.data_Itembatlepass.at(day);
}

void PopupDailyBonus::OnEnable() {
    GameUI::Instance().barUI->SetActive(true);
    GameUI::Instance().objbarlevel->SetActive(false);
    Load_Data();
    Load_Btn();
    Showanim();
}

void PopupDailyBonus::Load_Data() {
    for (const auto& cell : ListItem) cell->Load_Data();
}

// Once the flag is set the clock is not read again until a claim clears it. It is set only when
// the time left equals exactly zero.
void PopupDailyBonus::Check_Ready() {
    Data_User& player = PlayerData();
    if (player.ready_dailybonus) return;
    const TimeSpan left = GameUI::TimeUntil(player.timeEndDailyBonus);
    txt_time->text = fmt::format("{:02}h {:02}m {:02}s ", left.Hours(), left.Minutes(), left.Seconds());
    player.ready_dailybonus = left == TimeSpan{};
}

void PopupDailyBonus::Load_Btn() {
    // Comes first, so that the buttons change in the same frame in which the wait ends.
    Check_Ready();
    const bool ready = PlayerData().ready_dailybonus;
    BTN_Claim->SetActive(ready);
    BTN_Next->SetActive(!ready);
    objtime->SetActive(!ready);
    objtickkettbtn->SetActive(PlayerData().ticket > 0);
}

void PopupDailyBonus::Claim() {
    Audio::PlaySoundButton();
    if (!PlayerData().ready_dailybonus) return;
    // Reads the present day, so it has to come before the payment moves the day on.
    ReportClaim(Feature_DAILY_BONUS::TYPE_BONUS::_free);

    const auto pay = [this] {
        // A second tap may have come before the first was paid.
        if (!std::exchange(PlayerData().ready_dailybonus, false)) return;
        // The new wait counts from the payment and not from the end of the last one, so a late
        // claim moves the following ones later too.
        PlayerData().timeEndDailyBonus = (Time::Utc() + TimeSpan::FromDays(1)).ToString();
        Claim_ImgRw();
    };
    // At level 1 the reward is paid straight away, with no interstitial.
    PlayerData().level > 1 ? ShowInterstitial("Claim_dailybonus", *this, pay) : pay();
}

// Leaves the ready flag and the wait alone, so taking a day early does not delay the next free
// claim.
void PopupDailyBonus::Next_Day() {
    using enum Feature_DAILY_BONUS::TYPE_BONUS;
    Audio::PlaySoundButton();
    // The ticket count is read before the offer is made, since the offer may use one up.
    ReportClaim(PlayerData().ticket < 1 ? _ads : _free);
    OfferForTicketOrAd("Next_dailybonus", *this, &PopupDailyBonus::Claim_ImgRw);
}

void PopupDailyBonus::ReportClaim(Feature_DAILY_BONUS::TYPE_BONUS type) const {
    const Item& reward = GetItemDaily(PlayerData().DayPlayGame);
    AppTrackingEvent::Push_Event_Daily_Bonus(RewardName(reward), reward.value, type);
}

void PopupDailyBonus::Claim_ImgRw() {
    // A reference into the record: both lookups below must come before the increment, or they
    // would pay or report the following day.
    int& day = PlayerData().DayPlayGame;
    PayReward(GetItemDaily(day));
    ReportPayment(GetItemDaily(day));
    // Starts over after the last cell: with 7 cells, day 6 gives 7 % 7 = 0. There must be at least
    // one cell.
    day = (day + 1) % static_cast<int>(ListItem.size());
    Load_Data();
    Load_Btn();
}

void PopupDailyBonus::Showanim() {
    if (std::exchange(show, true)) return;
    for (const auto& cell : ListItem) {
        // Cell 3 waits 0.5 + 0.1 * 3 = 0.8 seconds, then takes 0.25 to appear.
        const float delay = carFrameDelay + carFrameInterval * cell->id;
        auto& group = cell->Object().GetOrAdd<CanvasGroup>();
        group.alpha = 0;
        tween::Fade(group, 1, carFrameDuration).SetDelay(delay);
        const Vector3 size =
            cell->id == 0 ? Vector3(item_dailyBonus::selectedScaleX, item_dailyBonus::selectedScaleY, 1) : kOne;
        // The enlarged scale is set at once, while the cell is still transparent, and the tween
        // then shrinks it to its final size.
        tween::Scale(cell->Object().SetLocalScale(Vector3(carFrameScale)), size, carFrameDuration).SetDelay(delay);
    }
}

}  // namespace orb
