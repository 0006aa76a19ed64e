/*
 * Takes the player from the menu to the store, the two shops and the overview of the map, and
 * back. Entering the store or a shop stops the idle countdown and leaves the menu; a shop also
 * ends the camera's drift. The way back from a shop runs through LeaveShop, where an ad may come
 * first, to Complete_BackBall, which starts the countdown again.
 */
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/popup_store.h"
#include "meta/popups/shops/popup_shop_ball.h"
#include "meta/service_calls.h"
#include "meta/widgets/screen_helpers.h"

namespace orb {
namespace {

constexpr int kLastLevelWithoutShopAds = 3;
constexpr float kOverviewReturnDelay = 0.3f;
constexpr int kLevelsPerSuggestion = 10;

}  // namespace

void GameUI::BTN_Store() {
    Countdown(false);
    LeaveMenuFor(nullptr);
    popupStore->Show(TypeRequestOpen::Menu);
    ReportClick("store");
}

void GameUI::BTN_ShopTheme() {
    EnterShop();
    Pn_SHopTheme.Get()->SetActive(true);
    ReportClick("theme_shop");
}

void GameUI::BTN_SHopBall() {
    EnterShop();
    popupShopBall.Get()->Show();
    ReportClick("ball_shop");
}

void GameUI::EnterShop() {
    AnimCamera(true);
    Countdown(false);
    LeaveMenuFor(nullptr);
}

void GameUI::BTN_BackSHopTheme() {
    LeaveShop(false);
    Audio::PlaySoundButton();
}

void GameUI::BTN_BackSHopBall() {
    LeaveShop(true);
}

void GameUI::LeaveShop(bool isShopBall) {
    AnimCamera(false);
    const auto leave = [this, isShopBall] { Complete_BackBall(isShopBall); };
    // With the limit at 3, a player of level 3 goes straight back, and one of level 4 gets the ad
    // if backads_enable is 1.
    const bool showsAd = Remote().backads_enable == 1 && PlayerData().level > kLastLevelWithoutShopAds;
    showsAd ? ShowInterstitial("BackShop", *this, leave) : leave();
}

void GameUI::Complete_BackBall(bool isShopBall) {
    if (isShopBall) {
        GamePlay::Instance().LoadBallBackShop();
        GamePlay::Instance().LoadTrailBackShop();
        popupShopBall.Get()->Close();
    } else {
        // Puts back the road and sky of the player's record, whatever the theme shop had on show.
        LoadOwnLook();
        Pn_SHopTheme.Get()->SetActive(false);
    }
    Countdown(true);
    ReopenMenu();
    LeaveShopView();
    Load_UILive();
}

void GameUI::Btn_Theme() {
    pn_Menu->SetActive(false);
    SetShown(pn_View, true);
    obj_txtlevel->SetActive(false);
    EnterOverview();
    Audio::PlaySoundButton();
}

void GameUI::Back_Theme() {
    if (Remote().backads_enable == 1) {
        // The return is handed to both the timer and the ad, so it need not wait for the ad.
        // Complete_Backtheme can thus run twice for one tap, and whatever is added to it has to
        // bear that.
        CallAfter(kOverviewReturnDelay, &GameUI::Complete_Backtheme);
        ShowInterstitial("BackShopTheme", *this, &GameUI::Complete_Backtheme);
    } else {
        Complete_Backtheme();
    }
    Audio::PlaySoundButton();
}

void GameUI::Complete_Backtheme() {
    SetShown(pn_View, false);
    ReopenMenu();
    LeaveOverview();
}

void GameUI::SuggestTheme() {
    const bool isDue = PlayerData().level % kLevelsPerSuggestion == 0;
    if (isDue && !GameManager::Instance->Listid_suggestTheme.empty()) obj_txtlevel->SetActive(false);
}

int GameUI::Get_PriceUPgrade(int lv) {
    struct Step {
        int upToLevel;
        int price;
    };
    constexpr Step kSteps[] = {{0, 500}, {1, 70},   {2, 150},  {3, 250}, {4, 350},
                               {5, 450}, {10, 550}, {15, 750}, {20, 800}};
    constexpr int kTopPrice = 1000;
    // The first row that reaches lv wins, so the rows must stay in ascending order: level 7 passes
    // {5, 450} and pays 550, and level 21 passes them all and pays 1000.
    for (const Step& step : kSteps) {
        if (lv <= step.upToLevel) return step.price;
    }
    return kTopPrice;
}

}  // namespace orb
