/*
 * Runs a popup that offers one reward for a watched ad. Enabling it chooses the offer, and both
 * claim buttons go through `Claim`, which pays once the ad has been watched. The level text is
 * hidden while the popup is open, so claiming and going back both pass through `Leave` to bring it
 * back.
 */
#include "meta/popups/shops/suggest_item.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/reward_effects.h"
#include "meta/popups/ticket_use.h"
#include "sdk/tracker/features.h"
#include "sdk/tracker/tracker_manager.h"

namespace orb {
namespace {

using Step = Feature_POP_UP::ACTION_NAME;

void Report(Step step) {
    TrackerManager::LogEvent(
        Feature_POP_UP{step, Feature_POP_UP::POP_UP_NAME::_panel_suggest_unlock, std::to_string(PlayerData().level)});
}

}  // namespace

void SuggestItem::OnEnable() {
    GameUI::Instance().obj_txtlevel->SetActive(false);
    Load();
    Report(Step::_open);
}

void SuggestItem::Load() {
    const std::vector<int>& themes = GameManager::Instance->Listid_suggestTheme;
    // The turn flips even when no theme is left. `isTheme` starts false, so the first opening
    // offers a ticket and the second a theme, or a ticket again if the list is empty.
    const bool offersTheme = std::exchange(isTheme, !isTheme) && !themes.empty();
    objtheme->SetActive(offersTheme);
    objticket->SetActive(!offersTheme);
    if (!offersTheme) return;
    idUnlock = Random::Shared().Pick(themes);
    imgTheme->sprite = spSkybox.at(idUnlock);
}

void SuggestItem::ClaimTheme() {
    // The id is copied at the press, so a later draw cannot change what is paid.
    Claim("suggestsTheme", [id = idUnlock] { GameManager::Instance->UnlockTheme(id); });
}

void SuggestItem::ClaimTicKet() {
    Claim("suggestsTicket", [] { EffectTicket::Instance().Startfree1(); });
}

void SuggestItem::Claim(const std::string& placement, Action pay) {
    Audio::PlaySoundButton();
    TicketUse::Instance().WatchAd(placement, WhileAlive(*this, [this, pay = std::move(pay)] {
                                      Leave();
                                      pay();
                                      Report(Step::_unlock);
                                  }));
}

void SuggestItem::Back() {
    Audio::PlaySoundButton();
    Leave();
    Report(Step::_open);
}

void SuggestItem::Leave() {
    GameUI::Instance().obj_txtlevel->SetActive(true);
    Object().SetActive(false);
}

}  // namespace orb
