/*
 * Keeps the magnet button in step with the player's record and handles its tap. The button is
 * redrawn after every frame, so a tap only has to change the record. A stored magnet is used
 * first; the offer comes up only when there is none.
 */
#include "meta/popups/game_play_screen_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/popups/ticket_use.h"
#include "play/ball/ball_rolv.h"
#include "services/analytics/app_tracking_event.h"

namespace orb {
namespace {

constexpr int kMagnetsOnOffer = 2;
constexpr const char* kPosition = "gameplay";

}  // namespace

void GamePlayScreenController::LoadBTN_Nitro() const {
    const GameManager& manager = *GameManager::Instance;
    const int stored = manager.data.coun_magnet;
    // Hidden only on a bonus map that is also a spin level; either one alone leaves it shown.
    btn_nitro->SetActive(!manager.mapbonus || !manager.level_spin);
    // At most one of the ticket and ad marks is shown, and neither while a magnet is stored.
    objtickkettbtn->SetActive(stored <= 0 && manager.data.ticket > 0);
    iconAds->SetActive(stored <= 0 && manager.data.ticket <= 0);
    txt_magnet->text = stored > 0 ? std::to_string(stored) : "+" + std::to_string(kMagnetsOnOffer);
}

void GamePlayScreenController::BTN_Nitro() {
    const Data_User& player = PlayerData();
    if (player.coun_magnet > 0) {
        BallRolv::Instance().Magnet();
        return AppTrackingEvent::Push_Event_Use_Magnet(kPosition, player.level);
    }
    // Decided before the offer, which may spend the ticket: `player` refers to the live record.
    const auto paidWith = player.ticket > 0 ? Feature_MAGNET::TYPE::NONE : Feature_MAGNET::TYPE::_ads;
    OfferForTicketOrAd("get_magnet", *this, [] { PlayerData().coun_magnet = kMagnetsOnOffer; });
    AppTrackingEvent::Push_Event_Get_Magnet(kPosition, player.level, paidWith, 0);
}

}  // namespace orb
