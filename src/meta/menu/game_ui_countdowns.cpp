#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/service_calls.h"
#include "meta/widgets/screen_helpers.h"

namespace orb {

TimeSpan GameUI::TimeUntil(const std::string& date) {
    const auto end = DateTime::Parse(date);
    return end ? std::max(*end - Time::Utc(), TimeSpan{}) : TimeSpan{};
}

void GameUI::Countdown(bool value) {
    showmenu.Stop();
    if (value) showmenu = StartRoutine(Time_Show());
}

Routine GameUI::Time_Show() {
    do {
        co_await Seconds{1};
    } while (--time_showads >= 0);
    Check_Showadsmenu();
}

// The buttons that open the spin, the pass, the shops, the store and the event stop the countdown; the daily bonus,
// the settings and the quit panel let it run, and the ad comes over them.
void GameUI::Check_Showadsmenu() {
    const bool isIdle = IsShown(pn_Menu) && !IsShown(pn_GamePlay) && !IsShown(pn_Spin) &&
                        !IsShown(pn_BattlePass.IfBuilt()) && !IsCovered();
    const bool isDue = std::exchange(time_showads, Remote().time_showadsmenu) < 0;
    if (!isIdle || !isDue || PlayerData().level < Remote().lv_adsmenu) return Countdown(true);

    ShowInterstitial("ads_menu", *this, [this] {
        Log::Info("show_menu");
        Countdown(true);
    });
}

void GameUI::RunTimeBonus() {
    const bool hasBonus = GameManager::Instance->HasTimeBonusLeft();
    bonusCountdown.Stop();
    readybonus = false;
    btn_bonus->SetActive(hasBonus);
    if (hasBonus) bonusCountdown = StartRoutine(CountToBonus());
}

// These two read the calendar at every tick, since game time stands still in a pause and in the background.

Routine GameUI::CountToBonus() {
    for (TimeSpan left; (left = TimeUntil(PlayerData().timeEnd)).ticks > 0;) {
        txt_timebonus->text = txt_timebonuspopup->text = fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
        co_await Seconds{1};
    }
    txt_timebonus->text = "FREE";
    readybonus = true;
}

void GameUI::Start_battlePass(Text& txt) {
    seasonCountdown.Stop();
    seasonCountdown = StartRoutine(CountToSeasonEnd(txt));
}

Routine GameUI::CountToSeasonEnd(Ref<Text> txt) {
    while (txt) {
        const TimeSpan left = TimeUntil(PlayerData().timeEndBattlepass);
        txt->text = fmt::format("{:02}d {:02}h ", left.Days(), left.Hours());
        if (left.ticks == 0) break;
        co_await Seconds{1};
    }
}

}  // namespace orb
